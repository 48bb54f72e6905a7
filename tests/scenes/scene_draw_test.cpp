// Drawing a scene: the progress overlays chosen by the flags, quest objects and
// their glints, markers, placed animations and the black remark label, checked
// through what the headless backend records.
#include <gtest/gtest.h>

#include <set>

#include "core/game_wide.h"
#include "platform/platform.h"
#include "progress/game_logic.h"
#include "scene_test_support.h"
#include "scenes/scene.h"
#include "scenes/scene_overlays.h"

namespace {

using platform::DrawCall;
using scenetest::drawnPictures;
using scenetest::drawsOf;
using scenetest::headless;

// Prefix of every overlay picture. The tests pass it to drawnPictures to pick the overlay draws
// out of a frame. Each expected entry reads as file name, "@x,y" position and "#" strip frame.
const char* const additional = "graphics/levels/additional/";

// Fixture that writes a scene data folder, loads one scene into a TScene and draws single frames
// through the headless backend. gameLogic and screenOffsetX are globals, so they are reset both
// before and after each test.
class SceneDraw : public testing::Test {
protected:
    void SetUp() override {
        // Reset first so flags, screen offset and other globals left by an earlier test do not
        // change what this test draws.
        resetGameWide();
        // A fresh game logic with new-game state. The tests then set logicFlag, logicObject and
        // logicHotspot entries directly.
        gameLogic = std::make_shared<TGameLogic>();
        gameLogic->createNewGame();
        // The headless clock reads 1000 ms when the scene loads. Glint and label timings below are
        // counted from these clock values.
        headless().setTime(1000);
        data_.everyScenePictures();
        // The background every overlay case expects as the frame's first draw.
        data_.picture("graphics/levels/bg.jpg", 32, 24);
        // Registers, at 8 by 8, each overlay picture the tables list for the scenes used below, so
        // any overlay a flag selects exists in the archive.
        for (int scene : {6, 17, 18, 26, 28, 52, 66, 84})
            for (const std::string& file : sceneoverlays::overlayPicturesOf(scene))
                data_.picture(additional + file, 8, 8);
        // Ten cells, one per dial value. The dial test expects frame N for flag value N, from 0 to
        // 9.
        data_.strip(std::string(additional) + "numbers.jpg", 130, 145, 10);
        // Two cells: flag 27 at 1 draws frame #0 and at 2 draws frame #1.
        data_.strip(std::string(additional) + "switch_581_117.png", 112, 112, 2);
    }
    // Reset again so globals changed here, such as screenOffsetX, do not reach the next test.
    void TearDown() override { resetGameWide(); }

    // Writes the level file with the extra entries, then zips the folder, then loads the graphics,
    // selects the scene and loads it. The zip comes after every file is written, and draws are
    // named from the archive (zip::graphics.zip//...).
    void enter(int scene, const std::string& entries = "") {
        data_.level(scene, scenetest::sceneFile(scene, 0, entries));
        data_.zip();
        scene_.loadGraphicsForGame();
        scene_.nextScene(scene);
        scene_.loadScene();
    }
    // Clears first, so the returned list starts with this frame's draws and holds no calls from an
    // earlier frame.
    std::vector<DrawCall> drawFrame(float time) {
        platform::cls();
        scene_.drawScene(time);
        return headless().currentFrame();
    }

    // Files and pictures the scene loads from; each test adds its own before calling enter.
    scenetest::SceneDataFolder data_;
    TScene scene_;
};

// One overlay case. The flag pairs are set after the scene is entered and before the frame is
// drawn; drawn lists the expected overlay draws in draw order.
struct OverlayCase {
    const char* name;
    int scene;
    std::vector<std::pair<int, int>> flags;
    std::vector<std::string> drawn;
};

// Runs SceneDraw once per OverlayCase, with the case's name as the test name.
class SceneOverlays : public SceneDraw, public testing::WithParamInterface<OverlayCase> {};

// The flags change after loadScene, so a passing case shows the overlays read the flags when
// drawing, not when loading.
TEST_P(SceneOverlays, DrawnForTheFlagValues) {
    const OverlayCase& c = GetParam();
    enter(c.scene);
    for (auto [flag, value] : c.flags) gameLogic->logicFlag[flag] = value;
    const std::vector<DrawCall> frame = drawFrame(2000);
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(frame.front().name, "zip::graphics.zip//graphics/levels/bg.jpg") << "the background comes first";
    // The whole list is compared, so both the set of overlays and their order are checked.
    EXPECT_EQ(drawnPictures(frame, additional), c.drawn);
}

// Flag 9 gives the number of vines drawn, from the first on: 3 draws all three, 2 the first two, 1
// the first, 0 none.
const std::vector<std::string> vines3 = {"vines1_626x293.png @626,293 #0", "vines2_637x506.png @637,506 #0",
                                         "vines3_647x435.png @647,435 #0"};
// Four dials at y 280 and x 389, 517, 655 and 781, whose frames show flags 23 to 26 (3, 5, 7, 9
// here). The lock is drawn after them.
const std::vector<std::string> chestDials = {"numbers.jpg @389,280 #3", "numbers.jpg @517,280 #5",
                                             "numbers.jpg @655,280 #7", "numbers.jpg @781,280 #9",
                                             "lock_266_69.png @266,69 #0"};

// Takes the list by value, so the shared chestDials stays unchanged for the other cases.
std::vector<std::string> plus(std::vector<std::string> list, const std::string& more) {
    list.push_back(more);
    return list;
}

// Case names become test names, so each name must be a valid, unique identifier.
INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneOverlays,
    testing::Values(
        OverlayCase{"SecondFloorUntouched", 26, {{17, 0}}, {}},
        OverlayCase{"SecondFloorNewspaper", 26, {{17, 1}}, {"newspaper_a_484_471.jpg @484,471 #0"}},
        OverlayCase{"SecondFloorKeyholeUnderNewspaper", 26, {{17, 2}},
                    {"keyhole_475_187.jpg @475,187 #0", "newspaper_a_484_471.jpg @484,471 #0"}},
        OverlayCase{"SecondFloorSecondNewspaperUnderKeyhole", 26, {{17, 3}},
                    {"newspaper_b_484_470.jpg @484,470 #0", "keyhole_475_187.jpg @475,187 #0"}},
        OverlayCase{"HallDarkOnArrival", 6, {{18, 0}}, {"main_hall2_night.jpg @0,0 #0"}},
        OverlayCase{"HallDarkAfterFirstEntry", 6, {{18, 1}}, {"main_hall2_night.jpg @0,0 #0"}},
        OverlayCase{"HallLit", 6, {{18, 2}}, {}},
        OverlayCase{"ChestDials", 28, {{23, 3}, {24, 5}, {25, 7}, {26, 9}}, chestDials},
        OverlayCase{"ChestSwitchFirst", 28, {{23, 3}, {24, 5}, {25, 7}, {26, 9}, {27, 1}},
                    plus(chestDials, "switch_581_117.png @581,117 #0")},
        OverlayCase{"ChestSwitchSecond", 28, {{23, 3}, {24, 5}, {25, 7}, {26, 9}, {27, 2}},
                    plus(chestDials, "switch_581_117.png @581,117 #1")},
        OverlayCase{"GreenhouseThreeVines", 18, {{9, 3}}, vines3},
        OverlayCase{"GreenhouseTwoVines", 18, {{9, 2}}, {vines3[0], vines3[1]}},
        OverlayCase{"GreenhouseOneVine", 18, {{9, 1}}, {vines3[0]}},
        OverlayCase{"GreenhouseClear", 18, {{9, 0}}, {}},
        // Scene 17 and 84 lie in the layer above the animations.
        OverlayCase{"CraneUntouched", 17, {{56, 0}, {59, 0}, {60, 0}},
                    {"crane_746_18.png @746,18 #0", "tree_447_270.png @447,270 #0", "spyglass_546_396.png @546,396 #0"}},
        OverlayCase{"CraneRopeOnly", 17, {{56, 1}, {59, 0}, {60, 0}},
                    {"crane_746_18.png @746,18 #0", "tree_447_270.png @447,270 #0", "spyglass_546_396.png @546,396 #0",
                     "rope_696_17.png @696,17 #0"}},
        OverlayCase{"CraneLeverOnly", 17, {{56, 0}, {59, 1}, {60, 0}},
                    {"crane_746_18.png @746,18 #0", "tree_447_270.png @447,270 #0", "spyglass_546_396.png @546,396 #0",
                     "lever_crane_1041_350.png @1041,350 #0"}},
        OverlayCase{"CraneTreeUpOnly", 17, {{56, 0}, {59, 0}, {60, 1}},
                    {"crane_746_18.png @746,18 #0", "spyglass_546_396.png @546,396 #0", "tree_up_439_20.png @439,20 #0",
                     "maneta2_1039_351.jpg @1039,351 #0"}},
        OverlayCase{"CraneRopeLeverAndTreeUp", 17, {{56, 1}, {59, 1}, {60, 1}},
                    {"crane_746_18.png @746,18 #0", "spyglass_546_396.png @546,396 #0", "rope_696_17.png @696,17 #0",
                     "lever_crane_1041_350.png @1041,350 #0", "tree_up_439_20.png @439,20 #0",
                     "maneta2_1039_351.jpg @1039,351 #0"}},
        OverlayCase{"MachineFirstCrystal", 84, {{103, 1}, {104, 0}, {105, 0}}, {"cristale_masinarie.png @433,182 #0"}},
        OverlayCase{"MachineThirdCrystal", 84, {{103, 0}, {104, 0}, {105, 1}}, {"cristale_masinarie_13.png @821,413 #0"}},
        OverlayCase{"MachineAllCrystals", 84, {{103, 1}, {104, 1}, {105, 1}},
                    {"cristale_masinarie.png @433,182 #0", "cristale_masinarie_03.png @837,179 #0",
                     "cristale_masinarie_13.png @821,413 #0"}},
        OverlayCase{"MachineSecondCrystal", 84, {{103, 0}, {104, 1}, {105, 0}},
                    {"cristale_masinarie_03.png @837,179 #0"}},
        // The gate opens once none of its three flags is 0, whatever their values.
        OverlayCase{"GateAllThreeParts", 52, {{79, 1}, {80, 1}, {81, 1}},
                    {"rose_196_397.png @196,397 #0", "manerSabie_721_439.png @721,439 #0",
                     "lamaSabie_737_466.png @737,466 #0", "openGate_497_283.png @497,283 #0"}},
        OverlayCase{"GateTwoParts", 52, {{79, 1}, {80, 1}, {81, 0}},
                    {"rose_196_397.png @196,397 #0", "manerSabie_721_439.png @721,439 #0"}},
        OverlayCase{"GateFirstPartMissing", 52, {{79, 0}, {80, 2}, {81, 2}}, {}},
        OverlayCase{"GatePartsBeyondOne", 52, {{79, 2}, {80, 3}, {81, 2}}, {"openGate_497_283.png @497,283 #0"}}),
    [](const auto& info) { return std::string(info.param.name); });

// In scene 66 the bucket shows while the bucket quest object is still there.
TEST_F(SceneDraw, BucketCloseupFollowsTheQuestObject) {
    enter(66);
    // Flag 71 set and quest object 45 alive: both the closeup and the cut planks are drawn.
    gameLogic->logicFlag[71] = 1;
    gameLogic->logicObject[45].isAlive = 1;
    EXPECT_EQ(drawnPictures(drawFrame(2000), additional),
              (std::vector<std::string>{"galeata_closeup_497_157.png @497,157 #0",
                                        "scanduri_taiate_475_140.png @475,140 #0"}));
    // Killing the object between two frames drops the closeup on the very next draw, while the
    // planks stay.
    gameLogic->logicObject[45].isAlive = 0;
    EXPECT_EQ(drawnPictures(drawFrame(2100), additional),
              (std::vector<std::string>{"scanduri_taiate_475_140.png @475,140 #0"}));
}

// The crane's pictures cover the animation of scene 17; those of the first layer lie under it.
TEST_F(SceneDraw, SecondOverlayLayerLiesAboveTheAnimations) {
    // Frame pictures for the SceneAnimation2 entry below, which has 28 frames.
    for (int i = 0; i < 28; ++i) data_.picture("graphics/anim2/far/" + std::to_string(i) + ".png", 4, 4);
    enter(17, "<SceneAnimation2><AnimID>7</AnimID><PosX>10</PosX><PosY>20</PosY><Frames>28</Frames>"
              "<FrameTime>50</FrameTime></SceneAnimation2>");
    const auto frame = drawFrame(2000);
    // Index of the first draw whose name contains the given part, or -1 when none does.
    auto position = [&](const std::string& part) {
        for (size_t i = 0; i < frame.size(); ++i)
            if (frame[i].name.find(part) != std::string::npos) return static_cast<int>(i);
        return -1;
    };
    const int animation = position("anim2/far/");
    ASSERT_GE(animation, 0);
    ASSERT_GE(position("crane_746_18.png"), 0);
    // A higher index means drawn later, so the crane, tree and spyglass lie on top of the
    // animation.
    EXPECT_GT(position("crane_746_18.png"), animation);
    EXPECT_GT(position("tree_447_270.png"), animation);
    EXPECT_GT(position("spyglass_546_396.png"), animation);
}

TEST_F(SceneDraw, ChestDialsFollowTheFlagsEveryFrame) {
    enter(28);
    // Values 0 to 9 cover every cell of the dial strip. The time moves by one millisecond per
    // value so each draw is a new frame.
    for (int value = 0; value < 10; ++value) {
        gameLogic->logicFlag[24] = value;
        // Draws of numbers.jpg in draw order; the second one is the dial for flag 24.
        const auto dials = drawsOf(drawFrame(2000.0f + value), "numbers.jpg");
        ASSERT_EQ(dials.size(), 4u);
        EXPECT_EQ(dials[1].frame, value);
        EXPECT_EQ(dials[1].x, 517.0f);
    }
}

TEST_F(SceneDraw, TheScreenOffsetMovesEveryLayoutPosition) {
    enter(26);
    // With the offset at 128, every layout x moves left by 128: keyhole 475 to 347, newspaper 484
    // to 356 and the background to -128. The y values do not change.
    screenOffsetX = 128;
    gameLogic->logicFlag[17] = 2;
    const auto frame = drawFrame(2000);
    EXPECT_EQ(drawnPictures(frame, additional),
              (std::vector<std::string>{"keyhole_475_187.jpg @347,187 #0", "newspaper_a_484_471.jpg @356,471 #0"}));
    EXPECT_EQ(frame.front().x, -128.0f);
}

TEST_F(SceneDraw, OverlayTablesNameAPositionForEveryPicture) {
    // Building the tables reads each position from its picture's name; a row
    // whose picture carries none would stop here.
    EXPECT_NO_THROW(sceneoverlays::additionalRows());
    EXPECT_NO_THROW(sceneoverlays::additionalLastRows());
    const std::tuple<const char*, int, int> names[] = {
        {"bricks_376_430.png", 376, 430}, {"fragment_1_697x382.png", 697, 382}, {"inel_2_1104_485.png", 1104, 485},
        {"maneta2_1039_351.jpg", 1039, 351}};
    for (const auto& [file, x, y] : names) {
        int px = -1, py = -1;
        // Both separators are read: "_697x382" and "_1039_351" both give an x and a y.
        ASSERT_TRUE(sceneoverlays::positionFromName(file, px, py)) << file;
        EXPECT_EQ(px, x) << file;
        EXPECT_EQ(py, y) << file;
    }
    int px = 0, py = 0;
    // These names have no trailing x and y pair. Their overlays still draw at fixed places
    // (837,179 for the second one in the machine cases), so those positions do not come from the
    // names.
    EXPECT_FALSE(sceneoverlays::positionFromName("main_hall2_night.jpg", px, py));
    EXPECT_FALSE(sceneoverlays::positionFromName("cristale_masinarie_03.png", px, py));
}

TEST_F(SceneDraw, QuestObjectsShowWhileAliveAndGlintOnNormalDifficulty) {
    data_.picture("graphics/items/all/rope.png", 40, 20);
    // The quest object's picture is 40 by 20 and its entry places it at 500,300.
    enter(26, "<QuestObject><ID>3</ID><PosX>500</PosX><PosY>300</PosY><FileName>rope.png</FileName></QuestObject>");
    ASSERT_EQ(scene_.qoAnim.size(), 1u);
    // x = 500 + half the width (20) - 40 = 480; y = 300 + half the height (10) - 40 = 270.
    EXPECT_EQ(scene_.qoAnim[0].posX, 500 + 20 - 40);
    EXPECT_EQ(scene_.qoAnim[0].posY, 300 + 10 - 40);
    // The glint rests first: it starts 6 to 10 seconds after the scene was loaded.
    EXPECT_GE(scene_.qoAnim[0].pauseLastElapsed, 2000.0f);
    EXPECT_LT(scene_.qoAnim[0].pauseLastElapsed, 6000.0f);

    // The object must be alive for both the object and its glint to be drawn.
    gameLogic->logicObject[3].isAlive = 1;
    std::set<int> glintFrames;
    float firstGlint = 0, lastGlint = 0;
    // Steps of 17 ms, about one frame at 60 Hz, over twelve seconds. This covers the rest before
    // the first glint and one full cycle.
    for (float t = 1000; t < 13000; t += 17) {
        const auto frame = drawFrame(t);
        ASSERT_EQ(drawsOf(frame, "items/all/rope.png").size(), 1u);
        const auto glint = drawsOf(frame, "anim/star3.png");
        // Frames without a glint are skipped; the first and last frames with a glint mark the
        // cycle's span.
        if (glint.empty()) continue;
        if (glintFrames.empty()) firstGlint = t;
        lastGlint = t;
        glintFrames.insert(glint[0].frame);
        // The glint sits 80 left of the object's anchor plus half width: 500 + 20 - 80 = 440.
        EXPECT_EQ(glint[0].x, 500 + 20 - 80);
        EXPECT_EQ(glint[0].state.blend, platform::Blend::Light);
        EXPECT_FLOAT_EQ(glint[0].state.alpha, 0.7f);
    }
    // The scene loaded at clock 1000, so a start 6 to 10 seconds later falls between 7000 and
    // 11000.
    EXPECT_GE(firstGlint, 7000.0f);
    EXPECT_LE(firstGlint, 11000.0f);
    EXPECT_LT(lastGlint - firstGlint, 1100.0f) << "one cycle of about a second, then five seconds of rest";
    EXPECT_EQ(glintFrames.size(), 29u) << "frames 0 to 28 of the 30-cell star";
    EXPECT_EQ(*glintFrames.rbegin(), 28);

    gameLogic->logicObject[3].isAlive = 0;
    // Once the object is dead, neither it nor its glint is drawn, even at a time that falls inside
    // a glint cycle.
    const auto gone = drawFrame(13000);
    EXPECT_TRUE(drawsOf(gone, "items/all/rope.png").empty());
    EXPECT_TRUE(drawsOf(gone, "anim/star3.png").empty());
}

TEST_F(SceneDraw, HardDifficultyHasNoGlint) {
    data_.picture("graphics/items/all/rope.png", 40, 20);
    enter(26, "<QuestObject><ID>3</ID><PosX>500</PosX><PosY>300</PosY><FileName>rope.png</FileName></QuestObject>");
    // Set after entering; this test checks that difficulty 1 has no glint.
    gameLogic->dificulty = 1;
    gameLogic->logicObject[3].isAlive = 1;
    // 29 seconds is well past the 11000 by which the glint starts on normal difficulty, yet no
    // frame shows it.
    for (float t = 1000; t < 30000; t += 17) ASSERT_TRUE(drawsOf(drawFrame(t), "anim/star3.png").empty());
}

TEST_F(SceneDraw, MarkersOfClosedScenesAreNeitherDrawnNorAdvanced) {
    enter(26, "<Hospot><PosX>10</PosX><PosY>20</PosY><sceneID>3</sceneID></Hospot>"
              "<Poi><PosX>30</PosX><PosY>40</PosY></Poi>");
    // Scene 3 is closed in a new game, so the marker leading there is hidden.
    ASSERT_EQ(gameLogic->isSceneOpen(3), 0);
    for (int i = 1; i <= 5; ++i) {
        // Frames 101 ms apart. The point-of-interest sparkle advances one cell per frame here
        // (cells 1 to 5) while the marker stays hidden.
        const auto frame = drawFrame(1000.0f + 101.0f * i);
        EXPECT_TRUE(drawsOf(frame, "anim2/hospot/0.png").empty());
        const auto sparkle = drawsOf(frame, "anim/star.png");
        ASSERT_EQ(sparkle.size(), 1u);
        EXPECT_EQ(sparkle[0].frame, i);
        EXPECT_EQ(sparkle[0].state.blend, platform::Blend::Light);
    }
    // The closed marker's frame counter did not move while it was hidden.
    EXPECT_EQ(scene_.sceneHOspot[0].CurrentFrame, 0);

    // Opening scene 3 alone makes the marker draw at its entry's position, 10,20.
    gameLogic->logicScene[3].sceneOpen = 1;
    const auto frame = drawFrame(2000);
    const auto marker = drawsOf(frame, "anim2/hospot/1.png");
    ASSERT_EQ(marker.size(), 1u);
    EXPECT_EQ(marker[0].x, 10.0f);
    EXPECT_EQ(marker[0].y, 20.0f);
}

TEST_F(SceneDraw, PlacedAnimationsTakeTheirAlphaBlendAndScale) {
    // Sixty-cell strip for animation slot 0 of scene 18, matching the 60 frames of the first
    // entry.
    data_.strip("graphics/anim/fireflies_gate.png", 196, 196, 60);
    enter(18, "<SceneAnimation><AnimID>0</AnimID><PosX>100</PosX><PosY>50</PosY><Frames>60</Frames>"
              "<FrameTime>20</FrameTime><Alpha>0.6</Alpha><LightBlend>1</LightBlend><ScaleX>2</ScaleX>"
              "<ScaleY>0.5</ScaleY></SceneAnimation>"
              "<SceneAnimation><AnimID>5</AnimID><Frames>10</Frames></SceneAnimation>");
    const auto frame = drawFrame(1100);
    const auto fireflies = drawsOf(frame, "anim/fireflies_gate.png");
    ASSERT_EQ(fireflies.size(), 1u);
    EXPECT_EQ(fireflies[0].frame, 1);
    EXPECT_EQ(fireflies[0].x, 100.0f);
    EXPECT_FLOAT_EQ(fireflies[0].state.alpha, 0.6f);
    EXPECT_EQ(fireflies[0].state.blend, platform::Blend::Light);
    EXPECT_FLOAT_EQ(fireflies[0].state.scaleX, 2.0f);
    EXPECT_FLOAT_EQ(fireflies[0].state.scaleY, 0.5f);
    // The draw state is read after the frame: the scale reset means draws that follow are not
    // stretched by this animation.
    EXPECT_FLOAT_EQ(platform::drawState().scaleX, 1.0f) << "the scale goes back to 1";
}

TEST_F(SceneDraw, AnAnimationNamingASlotTheSceneDoesNotFillIsSkippedWithALine) {
    // Capturing starts before enter because the messages are printed while the scene loads.
    // Capturing stops after they are read.
    platform::captureConsole(true);
    enter(26, "<SceneAnimation><AnimID>0</AnimID><Frames>10</Frames></SceneAnimation>"
              "<SceneAnimation2><AnimID>40</AnimID><Frames>1</Frames></SceneAnimation2>");
    const auto lines = platform::capturedConsole();
    platform::captureConsole(false);
    auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    // Scene 26 fills neither slot 0 of the first kind nor slot 40 of the second. Each missing slot
    // gives one line naming the entry's index, and the entry is not drawn.
    EXPECT_TRUE(has("Scene animation 0 names animation slot 0, which this scene does not fill; it is not drawn."));
    EXPECT_TRUE(has("Scene animation2 0 names animation slot 40, which this scene does not fill; it is not drawn."));
    EXPECT_TRUE(has("Scene animation2 0 has fewer than two frames; it shows its first frame only."));
    // A frame with the skipped and one-frame animations must still draw without a fatal failure.
    EXPECT_NO_FATAL_FAILURE(drawFrame(5000));
}

// One hotspot remark case. A negative logicID is written as "null" in the file; logicActive sets
// the bound logicHotspot entry; shown is the expected blackLabelActive.
struct RemarkCase {
    const char* name;
    int type;
    int logicID;
    bool logicActive;
    const char* text;
    bool shown;
};

class HotspotRemark : public SceneDraw, public testing::WithParamInterface<RemarkCase> {};

TEST_P(HotspotRemark, ShowsWhenTheHotspotStillSpeaks) {
    const RemarkCase& c = GetParam();
    // Builds a single Hotspot entry; the hotspot is index 0.
    enter(26, "<Hotspot><Type>" + std::to_string(c.type) + "</Type><LogicID>" +
                  (c.logicID < 0 ? std::string("null") : std::to_string(c.logicID)) + "</LogicID><Text>" + c.text +
                  "</Text></Hotspot>");
    // Only a bound hotspot gets its logic entry set. Unbound ones have none to read.
    if (c.logicID >= 0) gameLogic->logicHotspot[c.logicID].isActive = c.logicActive ? 1 : 0;
    // In these cases the remark shows only when the text is not "null" and the hotspot is either
    // an unbound type 1 or bound to an active entry. An unbound type 2 never shows it.
    scene_.clickOnHotspot(0);
    EXPECT_EQ(scene_.blackLabelActive, c.shown ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Hotspots, HotspotRemark,
    testing::Values(RemarkCase{"LookUnbound", 1, -1, false, "A dusty shelf", true},
                    RemarkCase{"WayUnboundNeverSpeaks", 2, -1, false, "A door", false},
                    RemarkCase{"NullTextUnbound", 1, -1, false, "null", false},
                    RemarkCase{"WayWithActiveEntrySpeaks", 2, 7, true, "Locked", true},
                    RemarkCase{"LookWithInactiveEntry", 1, 7, false, "Locked", false},
                    RemarkCase{"NullTextWithActiveEntry", 2, 7, true, "null", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneDraw, TheBlackLabelShowsTheRemarkForThreeSeconds) {
    enter(26, "<Hotspot><Type>1</Type><LogicID>null</LogicID><Text>A dusty shelf</Text></Hotspot>");
    // Clicking at clock 5000 starts the label's three seconds.
    headless().setTime(5000);
    scene_.clickOnHotspot(0);
    // Index 7 is past the scene's only hotspot, so the remark text from index 0 stays.
    scene_.clickOnHotspot(7);  // no such hotspot: nothing happens
    EXPECT_EQ(scene_.textToDisplay, "A dusty shelf");

    const auto frame = drawFrame(5000);
    const auto label = drawsOf(frame, "gui/blacklabel.png");
    ASSERT_EQ(label.size(), 1u);
    // The label is drawn at the fixed place 140,100.
    EXPECT_EQ(label[0].x, 140.0f);
    EXPECT_EQ(label[0].y, 100.0f);
    const DrawCall& text = frame.back();
    ASSERT_EQ(text.kind, DrawCall::Kind::Text);
    EXPECT_EQ(text.name, "A dusty shelf");
    EXPECT_GT(text.w, 0.0f);
    // The text is centred on x 640 using the integer part of its width, halved with integer
    // division. A width of 201.5 would give 640 - 100 = 540.
    EXPECT_EQ(text.x, static_cast<float>(640 - static_cast<int>(text.w) / 2));
    // The text sits 5 below the label's top.
    EXPECT_EQ(text.y, 105.0f);

    // Every update from 5500 to 7999, including 7999, keeps the label up.
    for (float t : {5500.0f, 6000.0f, 6999.0f, 7000.0f, 7999.0f}) {
        scene_.updateScene(t);
        EXPECT_EQ(scene_.blackLabelActive, 1) << t;
    }
    // At 8000, which is 5000 + 3000, the label goes off and the next frame no longer draws it.
    scene_.updateScene(8000.0f);
    EXPECT_EQ(scene_.blackLabelActive, 0);
    EXPECT_TRUE(drawsOf(drawFrame(8000), "gui/blacklabel.png").empty());
}

}  // namespace
