// The account of a scene file that content authors read (hollowmere-tool scene N).
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_wide.h"
#include "scene_test_support.h"
#include "scenes/scene_report.h"

namespace {

// Each test starts from reset game-wide state and a fresh working folder already holding the
// pictures these scene files name; a test adds its own level file, then zip() packs graphics
// before describeScene reads it.
class SceneReportTest : public testing::Test {
protected:
    void SetUp() override {
        // Clears game-wide state first so that what one test leaves behind cannot change the next
        // test's report.
        resetGameWide();
        data_.picture("graphics/levels/hall.jpg", 16, 16);
        data_.picture("graphics/items/all/rope.png", 8, 8);
        // A strip of 60 cells, each 196x196, matching the Frames 60 of the first test's
        // SceneAnimation.
        data_.strip("graphics/anim/fireflies_gate.png", 196, 196, 60);
        for (const char* file : {"vines1_626x293.png", "vines2_637x506.png", "vines3_647x435.png"})
            data_.picture(std::string("graphics/levels/additional/") + file, 8, 8);
    }

    scenetest::SceneDataFolder data_;
};

// The Id matches the file number and the hotspot leads to scene 17; the quest object names
// rope.png, which the fixture put under graphics/items/all.
TEST_F(SceneReportTest, ASoundSceneHasNoProblems) {
    data_.level(18, scenetest::sceneFile(18, 0,
                                         "<SceneAnimation><AnimID>0</AnimID><Frames>60</Frames></SceneAnimation>"
                                         "<Hotspot><PosX>1</PosX><PosY>2</PosY><Width>30</Width><Height>40</Height>"
                                         "<Type>2</Type><MoveTo>17</MoveTo><LogicID>null</LogicID><Text>null</Text></Hotspot>"
                                         "<QuestObject><ID>3</ID><InvetoryID>12</InvetoryID><FileName>rope.png</FileName></QuestObject>",
                                         "hall.jpg"));
    data_.zip();
    const scenereport::SceneReport report = scenereport::describeScene(18);
    // The streamed front() is evaluated only when the expectation fails, that is when problems is
    // non-empty, so it never reads an empty vector.
    EXPECT_TRUE(report.problems.empty()) << report.problems.front();
    ASSERT_FALSE(report.lines.empty());
    // The empty FolderItems shows as "" and the BackInTime null as none.
    EXPECT_EQ(report.lines.front(),
              "levels/level18.xml: scene 18, adventure scene, background \"hall.jpg\", items folder \"\", back in time none");
    // A hotspot line is indented and starts with its index; LogicID null reads as "none", but Text
    // keeps the literal "null".
    EXPECT_NE(std::find(report.lines.begin(), report.lines.end(),
                        "  0 1,2 30x40, way to scene 17, logic none, cursor 0, text \"null\""),
              report.lines.end());
}

// One file with a fault in each kind of entry: Id 19 inside level18, type 2 with one hidden object
// and no kitchen picture, strip slot 4 with one frame, MoveTo null, quest ID 500 and a misspelt
// Hospot tag.
TEST_F(SceneReportTest, ListsWhatTheGameWouldTripOver) {
    data_.level(18, scenetest::sceneFile(19, 2,
                                         "<HiddenObject><Name>Cup</Name><FileName>cup.png</FileName></HiddenObject>"
                                         "<SceneAnimation><AnimID>4</AnimID><Frames>1</Frames></SceneAnimation>"
                                         "<Hotspot><Width>5</Width><Height>5</Height><Type>2</Type><MoveTo>null</MoveTo></Hotspot>"
                                         "<QuestObject><ID>500</ID><InvetoryID>null</InvetoryID><FileName>rope.png</FileName></QuestObject>"
                                         "<Hospot/>",
                                         "hall.jpg", "kitchen"));
    data_.zip();
    // Each expected line is only looked up in the report, so further problems in the report do not
    // fail the test.
    const std::vector<std::string> expected = {
        "Scene entry Hospot 0 has no fields; it takes the default values.",
        "SceneInfo Id is 19 in the file of scene 18",
        "hidden object 0: missing picture graphics/items/kitchen/cup.png",
        "a hidden-object scene needs at least 12 hidden objects, this one has 1",
        "strip animations 0: slot 4 is not filled for this scene",
        "strip animations 0: fewer than two frames",
        "hotspot 0: MoveTo none is not a scene",
        "quest object 0: ID 500 is not a logic object",
    };
    const scenereport::SceneReport report = scenereport::describeScene(18);
    for (const std::string& problem : expected)
        EXPECT_NE(std::find(report.problems.begin(), report.problems.end(), problem), report.problems.end()) << problem;
}

TEST_F(SceneReportTest, AMissingOrBrokenFileIsAProblem) {
    // The content stops inside SceneInfo so that parsing fails; no file is written for scene 4.
    data_.level(5, "<Scene><SceneInfo>");
    data_.zip();
    // A file that is not there gives a single line that uses a forward slash, unlike the parser's
    // line below.
    EXPECT_EQ(scenereport::describeScene(4).problems, std::vector<std::string>{"no scene file levels/level4.xml"});
    // The parser's own words come first, naming the file and the line.
    EXPECT_EQ(scenereport::describeScene(5).problems,
              (std::vector<std::string>{"Scene file levels\\level5.xml, line 1: Premature end of data in tag SceneInfo line 1",
                                        "Document not parsed successfully."}));
}

}  // namespace
