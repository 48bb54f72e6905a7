// Reading scene description files: what each field becomes, and what a bad file does.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "core/game_wide.h"
#include "platform/platform.h"
#include "scene_test_support.h"
#include "scenes/scene.h"
#include "scenes/scene_values.h"

namespace {

using scenetest::SceneDataFolder;

// One text with what readInt and readIntOrNone return for it.
struct IntCase {
    const char* text;
    int value;
    int valueOrNone;
};

TEST(SceneValues, IntegersReadAsHandWrittenFilesNeed) {
    // Leading blanks and a sign are read; "$" starts hexadecimal in either case and "%" starts
    // binary. Reading stops at the first character the base does not allow, so "%102" is binary
    // 10, that is 2. Text without digits gives 0. Only the exact "null" makes readIntOrNone give
    // -1. "4294967297" is 2^32 + 1 and keeps its low 32 bits, giving 1.
    const IntCase cases[] = {
        {"42", 42, 42},       {"  \t42", 42, 42},   {"-7", -7, -7},        {"+3", 3, 3},
        {"$1F", 31, 31},      {"$ff", 255, 255},    {"-$10", -16, -16},    {"%101", 5, 5},
        {"%102", 2, 2},       {"12abc", 12, 12},    {"1.9", 1, 1},         {"abc", 0, 0},
        {"", 0, 0},           {"-", 0, 0},          {"null", 0, -1},       {" null", 0, 0},
        {"NULL", 0, 0},       {"42 ", 42, 42},      {"4294967297", 1, 1},
    };
    for (const IntCase& c : cases) {
        EXPECT_EQ(scenevalues::readInt(c.text), c.value) << "\"" << c.text << "\"";
        EXPECT_EQ(scenevalues::readIntOrNone(c.text), c.valueOrNone) << "\"" << c.text << "\"";
    }
}

TEST(SceneValues, DecimalNumbersUseAPointAndReadTheirLeadingPart) {
    const std::pair<const char*, float> cases[] = {
        {"0.5", 0.5f}, {" -1.25", -1.25f}, {"+2", 2.0f}, {".75", 0.75f}, {"3.5kg", 3.5f},
        {"0,5", 0.0f}, {"abc", 0.0f},      {"", 0.0f},   {"nan", 0.0f},  {"null", 0.0f},
    };
    // Only a point separates decimals: "0,5" stops at the comma and gives 0. "nan" and "null" give
    // 0, like text without a number.
    for (const auto& [text, value] : cases) EXPECT_FLOAT_EQ(scenevalues::readFloat(text), value) << text;
    // The fallback is used only for empty text; "0" stays 0.
    EXPECT_FLOAT_EQ(scenevalues::readFloatOr("", 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(scenevalues::readFloatOr("0", 1.0f), 0.0f);
    // Truncation is toward zero, so -2.9 becomes -2. Values past the int range clamp, so 1e30
    // gives INT32_MAX.
    EXPECT_EQ(scenevalues::readTruncated("2.9"), 2);
    EXPECT_EQ(scenevalues::readTruncated("-2.9"), -2);
    EXPECT_EQ(scenevalues::readTruncated("1e30"), INT32_MAX);
}

// Fixture for parseDoc. The console is captured from the start, so any line the parser prints can
// be checked.
class SceneReader : public testing::Test {
protected:
    void SetUp() override {
        platform::captureConsole(true);
        resetGameWide();
    }
    void TearDown() override { platform::captureConsole(false); }

    // Copies a file from HM_FIXTURES/scenes into the folder as levels/levelN.xml, overwriting a
    // copy from an earlier call.
    void useFixture(int n, const std::string& fixture) {
        std::filesystem::copy_file(std::string(HM_FIXTURES) + "/scenes/" + fixture,
                                   data_.folder().file("levels/level" + std::to_string(n) + ".xml"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // True when a captured console line equals the text exactly.
    bool printed(const std::string& line) const {
        for (const std::string& l : platform::capturedConsole())
            if (l == line) return true;
        return false;
    }

    SceneDataFolder data_;
    TScene scene_;
};

TEST_F(SceneReader, SceneInfoFillsTheSceneWhereverItStands) {
    useFixture(7, "every_entry.xml");
    scene_.parseDoc("level7.xml");
    EXPECT_EQ(scene_.backgroundImageName, "hall.jpg");
    EXPECT_EQ(scene_.sceneType, 2);
    EXPECT_EQ(scene_.sceneID, 7);
    EXPECT_EQ(scene_.itemsFolder, "hall");
    EXPECT_EQ(scene_.backInTime, 40);
    // A well-formed file prints nothing.
    EXPECT_TRUE(platform::capturedConsole().empty());
}

TEST_F(SceneReader, EntriesOfOneKindAreNumberedInDocumentOrderAcrossOtherKinds) {
    useFixture(7, "every_entry.xml");
    scene_.parseDoc("level7.xml");
    ASSERT_EQ(scene_.numberOfHO, 2);
    ASSERT_EQ(scene_.ho.size(), 2u);
    // Names are kept as written; no trimming is done.
    EXPECT_EQ(scene_.ho[0].objectName, "  Old Key ");  // surrounding white space kept
    EXPECT_EQ(scene_.ho[0].objectPosX, 31);            // "$1F"
    EXPECT_EQ(scene_.ho[0].objectPosY, 5);             // "%101"
    EXPECT_EQ(scene_.ho[0].objectImageName, "key.png");
    EXPECT_EQ(scene_.ho[0].objectMustBeFound, 0) << "MustBe is read and ignored";
    EXPECT_EQ(scene_.ho[0].isHO, 0);
    EXPECT_EQ(scene_.ho[0].isVisible, 1);
    EXPECT_EQ(scene_.ho[1].objectName, "Tasse \xc3\xa0 th\xc3\xa9") << "converted from ISO-8859-1";
    EXPECT_EQ(scene_.ho[1].objectPosX, 2) << "the later child of one name wins";
    EXPECT_EQ(scene_.ho[1].objectImageName, "cup.png");

    ASSERT_EQ(scene_.numberOfHotspots, 2);
    const THotspot& door = scene_.sceneHotspot[0];
    EXPECT_EQ(door.posX, -12);
    EXPECT_EQ(door.posY, 40);
    EXPECT_EQ(door.width, 100);
    EXPECT_EQ(door.height, 0);
    EXPECT_EQ(door.text, "A door to the Great Hall & caf\xc3\xa9");
    EXPECT_EQ(door.sound, 2);
    EXPECT_EQ(door.hotspotType, 2);
    // The door's LogicID is read as none, -1. The second hotspot below is bound to entry 4.
    EXPECT_EQ(door.logicID, -1);
    // Reading jumpTo -1 and jumpToMinigame 0 from the first hotspot, against 0 and -1 from the
    // second, shows the two fields come from the file and not from one fixed default.
    EXPECT_EQ(door.jumpTo, -1);
    EXPECT_EQ(door.jumpToMinigame, 0);
    EXPECT_EQ(door.navigationIcon, 3);
    const THotspot& second = scene_.sceneHotspot[1];
    EXPECT_EQ(second.text, "null");
    EXPECT_EQ(second.logicID, 4);
    EXPECT_EQ(second.jumpTo, 0) << "a missing MoveTo is a way to scene 0";
    EXPECT_EQ(second.jumpToMinigame, -1);
    EXPECT_EQ(second.navigationIcon, 0);
}

TEST_F(SceneReader, AnimationsMarkersAndQuestObjects) {
    useFixture(7, "every_entry.xml");
    scene_.parseDoc("level7.xml");
    ASSERT_EQ(scene_.numberOfSceneAnims, 1);
    const TSceneAnimation& strip = scene_.sceneAnim[0];
    EXPECT_EQ(strip.animId, 8);
    EXPECT_EQ(strip.posX, 10);
    EXPECT_EQ(strip.posY, 20);
    EXPECT_EQ(strip.NumberOfFrames, 30);
    EXPECT_EQ(strip.FrameTime, 50);
    // The light blend is kept as written; the animation of the second kind below keeps a 2.
    EXPECT_EQ(strip.useLightBlend, 1);
    EXPECT_EQ(strip.pauseInterval, 2000);
    // Alpha defaults to 0 while the scales default to 1. An entry that wants to be seen must set
    // Alpha.
    EXPECT_FLOAT_EQ(strip.alphaValue, 0.0f) << "without Alpha it is fully transparent";
    EXPECT_FLOAT_EQ(strip.scaleX, 1.0f) << "without ScaleX it is drawn at scale 1";
    EXPECT_FLOAT_EQ(strip.scaleY, 1.0f);
    EXPECT_EQ(strip.CurrentFrame, 0);
    EXPECT_EQ(strip.animFinished, 0);

    ASSERT_EQ(scene_.numberOfSceneAnims2, 1);
    const TSceneAnimation2& sequence = scene_.sceneAnim2[0];
    EXPECT_EQ(sequence.animId, 2);
    EXPECT_FLOAT_EQ(sequence.alphaValue, 0.5f);
    EXPECT_FLOAT_EQ(sequence.scaleX, 1.0f) << "an empty ScaleX is 1 too";
    // A negative scale is read as written, with no clamping.
    EXPECT_FLOAT_EQ(sequence.scaleY, -1.5f);
    EXPECT_EQ(sequence.useLightBlend, 2);

    ASSERT_EQ(scene_.numberOfPoi, 1);
    EXPECT_EQ(scene_.scenePoi[0].posX, 300);
    EXPECT_EQ(scene_.scenePoi[0].posY, 301);
    EXPECT_EQ(scene_.scenePoi[0].NumberOfFrames, 9);
    EXPECT_EQ(scene_.scenePoi[0].FrameTime, 100);
    ASSERT_EQ(scene_.numberOfHOspots, 1);
    EXPECT_EQ(scene_.sceneHOspot[0].posX, 400);
    EXPECT_EQ(scene_.sceneHOspot[0].sceneID, 21);
    EXPECT_EQ(scene_.sceneHOspot[0].NumberOfFrames, 30);

    ASSERT_EQ(scene_.numberOfQO, 2);
    EXPECT_EQ(scene_.qo[0].Name, "Rope");
    EXPECT_EQ(scene_.qo[0].Id, 12);
    // An InventoryID of none reads as -1. The second quest object's missing PosX and image name
    // read as 0 and empty.
    EXPECT_EQ(scene_.qo[0].InvetoryID, -1);
    EXPECT_EQ(scene_.qo[0].PosX, 500);
    EXPECT_EQ(scene_.qo[0].ImageName, "rope.png");
    EXPECT_EQ(scene_.qo[1].InvetoryID, 10);
    EXPECT_EQ(scene_.qo[1].PosX, 0);
    EXPECT_EQ(scene_.qo[1].ImageName, "");
}

TEST_F(SceneReader, ANewFileReplacesEveryListAndKeepsWhatNoFileSets) {
    useFixture(7, "every_entry.xml");
    scene_.parseDoc("level7.xml");
    // name is set by hand and by no scene file, so the next parse must leave it.
    scene_.name = "kept";
    data_.level(8, scenetest::sceneFile(8, 0, "<Poi><PosX>1</PosX></Poi>"));
    // Every entry list is rebuilt from the new file; the lists of the first file do not carry
    // over.
    scene_.parseDoc("level8.xml");
    EXPECT_EQ(scene_.name, "kept");
    EXPECT_EQ(scene_.sceneID, 8);
    EXPECT_EQ(scene_.backInTime, -1);
    EXPECT_EQ(scene_.numberOfHO, 0);
    EXPECT_TRUE(scene_.ho.empty());
    EXPECT_TRUE(scene_.sceneHotspot.empty());
    EXPECT_TRUE(scene_.qo.empty());
    ASSERT_EQ(scene_.scenePoi.size(), 1u);
    EXPECT_EQ(scene_.scenePoi[0].posX, 1);

    // A SceneInfo without BackInTime sets it to 0, not to the previous scene's value.
    data_.level(9, "<S><SceneInfo><Id>9</Id></SceneInfo></S>");
    scene_.parseDoc("level9.xml");
    EXPECT_EQ(scene_.backInTime, 0);
    EXPECT_EQ(scene_.backgroundImageName, "");
}

// A file that cannot be read. lines is the exact console output expected, in order.
struct BadFileCase {
    const char* name;
    const char* fixture;  // nullptr: no file at all
    std::vector<std::string> lines;
};

class SceneReaderBadFile : public SceneReader, public testing::WithParamInterface<BadFileCase> {};

TEST_P(SceneReaderBadFile, LeavesThePreviousSceneAndSaysSo) {
    useFixture(7, "every_entry.xml");
    scene_.parseDoc("level7.xml");
    // Without a fixture, level9.xml never exists in the folder, which gives the missing-file case.
    if (GetParam().fixture) useFixture(9, GetParam().fixture);
    platform::captureConsole(true);
    scene_.parseDoc("level9.xml");
    // The summary line "Document not parsed successfully." comes last, after any parser lines.
    EXPECT_EQ(platform::capturedConsole(), GetParam().lines);
    // A failed parse changes nothing: the id, background and lists of level 7 all stay.
    EXPECT_EQ(scene_.sceneID, 7);
    EXPECT_EQ(scene_.backgroundImageName, "hall.jpg");
    EXPECT_EQ(scene_.ho.size(), 2u);
    EXPECT_EQ(scene_.sceneHotspot.size(), 2u);
}

// File paths in the messages use a backslash separator, as in levels\level9.xml.
INSTANTIATE_TEST_SUITE_P(Files, SceneReaderBadFile,
                         testing::Values(BadFileCase{"Missing", nullptr, {"Document not parsed successfully."}},
                                         // The parser's messages name the file and the line.
                                         BadFileCase{"Malformed", "malformed.xml",
                                                     {"Scene file levels\\level9.xml, line 5: Opening and ending tag "
                                                      "mismatch: Hotspot line 4 and Scene",
                                                      "Scene file levels\\level9.xml, line 6: Premature end of data in "
                                                      "tag Scene line 2",
                                                      "Document not parsed successfully."}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneReader, NotXmlAtAllIsNotParsed) {
    // The length is given so the embedded zero bytes stay part of the file's content instead of
    // ending it.
    data_.level(3, std::string("\x89PNG\r\n\x1a\n\0\0garbage", 18));
    scene_.parseDoc("level3.xml");
    EXPECT_TRUE(printed("Document not parsed successfully."));
}

TEST_F(SceneReader, ARootWithoutEntriesEmptiesTheListsAndSaysSo) {
    useFixture(7, "every_entry.xml");
    scene_.parseDoc("level7.xml");
    // A root with no entries at all, not a broken file.
    useFixture(4, "no_entries.xml");
    platform::captureConsole(true);
    scene_.parseDoc("level4.xml");
    EXPECT_EQ(platform::capturedConsole(), std::vector<std::string>{"Scene file levels\\level4.xml has no entries."});
    // The lists are emptied even though the scene's own fields, such as sceneID, stay from level
    // 7.
    EXPECT_EQ(scene_.sceneID, 7) << "no SceneInfo: the scene's own fields stay";
    EXPECT_EQ(scene_.numberOfHO, 0);
    EXPECT_TRUE(scene_.ho.empty());
    EXPECT_TRUE(scene_.sceneAnim.empty());
    EXPECT_TRUE(scene_.qo.empty());
}

TEST_F(SceneReader, AnEntryWithoutFieldsKeepsItsPlaceWithDefaultValues) {
    useFixture(5, "empty_entries.xml");
    scene_.parseDoc("level5.xml");
    // One line for each empty entry, naming its kind and its index within that kind.
    EXPECT_EQ(platform::capturedConsole(),
              (std::vector<std::string>{"Scene entry SceneAnimation 0 has no fields; it takes the default values.",
                                        "Scene entry Hotspot 0 has no fields; it takes the default values."}));
    ASSERT_EQ(scene_.sceneAnim.size(), 2u);
    EXPECT_EQ(scene_.sceneAnim[0].animId, 0);
    // An empty entry keeps its place in the list and reads with default values, for example a
    // scale of 1.
    EXPECT_FLOAT_EQ(scene_.sceneAnim[0].scaleX, 1.0f);
    EXPECT_EQ(scene_.sceneAnim[1].animId, 1);
    ASSERT_EQ(scene_.sceneHotspot.size(), 2u);
    EXPECT_EQ(scene_.sceneHotspot[0].posX, 0);
    EXPECT_EQ(scene_.sceneHotspot[1].posX, 7);
}

TEST_F(SceneReader, ExternalEntitiesAreNotFetched) {
    // The file named by the external entity below.
    data_.folder().write("secret.txt", "top secret");
    data_.level(6,
                 "<?xml version=\"1.0\"?><!DOCTYPE S [<!ENTITY x SYSTEM \"secret.txt\">]>"
                 "<S><SceneInfo><FileName>&x;</FileName><Id>6</Id></SceneInfo></S>");
    scene_.parseDoc("level6.xml");
    // The document itself still parses, so the id is read.
    EXPECT_EQ(scene_.sceneID, 6);
    // The external entity's text does not reach the background name.
    EXPECT_EQ(scene_.backgroundImageName.find("secret"), std::string::npos);
}

// Files made to hurt: each is refused (or read) quickly, with console lines that
// name the file and the cause, and the previous scene stays.
struct HostileFileCase {
    // Builds the file content. Held as a function, so the large texts are built only when their
    // case runs.
    const char* name;
    std::function<std::string()> content;
    const char* cause;  // part of the line that names the cause
};

// An entity of `size` bytes referenced `references` times in one value.
std::string entityFile(size_t size, int references) {
    std::string refs;
    for (int i = 0; i < references; ++i) refs += "&e;";
    return "<?xml version=\"1.0\"?><!DOCTYPE Scene [<!ENTITY e \"" + std::string(size, 'x') +
           "\">]><Scene><SceneInfo><Id>3</Id><FileName>" + refs + "</FileName></SceneInfo></Scene>";
}

// Reads the fixture byte for byte, with no newline translation.
std::string fixtureText(const char* name) {
    std::ifstream in(std::string(HM_FIXTURES) + "/scenes/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SceneReaderHostileFile : public SceneReader, public testing::WithParamInterface<HostileFileCase> {};

TEST_P(SceneReaderHostileFile, IsRefusedWithItsCauseOnTheConsoleOnly) {
    useFixture(7, "every_entry.xml");
    scene_.parseDoc("level7.xml");
    data_.level(3, GetParam().content());
    platform::captureConsole(true);
    // Catches anything the XML library writes to stderr by itself. The check below requires it to
    // stay silent.
    testing::internal::CaptureStderr();
    scene_.parseDoc("level3.xml");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "libxml2 must not print on its own";

    const auto& console = platform::capturedConsole();
    // At least one cause line plus the summary.
    ASSERT_GE(console.size(), 2u);
    EXPECT_EQ(console.back(), "Document not parsed successfully.");
    // The first line starts with the file's path and holds the cause, as the case's cause text
    // shows.
    EXPECT_EQ(console.front().rfind("Scene file levels\\level3.xml, ", 0), 0u) << console.front();
    EXPECT_NE(console.front().find(GetParam().cause), std::string::npos) << console.front();
    // The refused file leaves the level 7 scene in place.
    EXPECT_EQ(scene_.sceneID, 7);
    EXPECT_EQ(scene_.backgroundImageName, "hall.jpg");
}

INSTANTIATE_TEST_SUITE_P(
    Files, SceneReaderHostileFile,
    testing::Values(// 52 KB that would expand to 160 MB.
                    HostileFileCase{"WideEntityReferencedOften", [] { return entityFile(40000, 4000); },
                                    "entities expand"},
                    // 12 KB to 9 MB: within libxml2's own allowance, but slow to join.
                    HostileFileCase{"EntityReferencedThousandsOfTimes", [] { return entityFile(3000, 3000); },
                                    "entities expand"},
                    // Joining 300 000 small copies into one text takes libxml2 half a minute.
                    HostileFileCase{"SmallEntityReferencedVeryOften", [] { return entityFile(30, 300000); },
                                    "entities expand"},
                    HostileFileCase{"NestedEntities", [] { return fixtureText("entity_bomb.xml"); },
                                    "entities expand"},
                    HostileFileCase{"InvalidBytesForTheDeclaredEncoding", [] { return fixtureText("bad_encoding.xml"); },
                                    "input conversion failed"},
                    HostileFileCase{"LargerThanAnySceneFile",
                                    [] {
                                        std::string xml = "<Scene>";
                                        while (xml.size() <= 1024 * 1024) xml += "<Poi><PosX>1</PosX></Poi>";
                                        return xml + "</Scene>";
                                    },
                                    "more than the 1048576 a scene file may have"}),
    [](const auto& info) { return std::string(info.param.name); });

// An internal entity declared in the file's own DOCTYPE is expanded, unlike the external one
// above.
TEST_F(SceneReader, AnEntityOfTheFileItselfIsStillResolved) {
    data_.level(3,
                "<?xml version=\"1.0\"?><!DOCTYPE Scene [<!ENTITY pic \"hall.jpg\">]>"
                "<Scene><SceneInfo><FileName>&pic;</FileName><Id>3</Id></SceneInfo>"
                "<Hotspot><Text>&pic; &amp; &#65;</Text></Hotspot></Scene>");
    scene_.parseDoc("level3.xml");
    EXPECT_EQ(scene_.backgroundImageName, "hall.jpg");
    ASSERT_EQ(scene_.sceneHotspot.size(), 1u);
    // Entity, predefined entity and character reference each expand: "&pic;" to hall.jpg, "&amp;"
    // to "&" and "&#65;" to "A".
    EXPECT_EQ(scene_.sceneHotspot[0].text, "hall.jpg & A");
    EXPECT_TRUE(platform::capturedConsole().empty());
}

}  // namespace
