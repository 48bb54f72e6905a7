// The save document: a small record written byte for byte as the format gives
// it, a new game's record and its 150 flags, reading back field by field, the
// oldest (ver 0) form, and documents that must be refused.
#include <gtest/gtest.h>

#include <algorithm>

#include "progress/record_diff.h"
#include "progress/save_file.h"

namespace {

// A record small enough to write out by hand, with an empty string, a
// negative number, a string array with an empty line and a character that
// XML escapes.
TGameLogic reducedRecord() {
    // Fields not set here keep their defaults, 0 or empty, so the tables have sizes a new game
    // would not have.
    TGameLogic r;
    r.currentSceneID = 12;
    r.returnObjectId = -1;
    r.previousScene = 11;
    r.dificulty = 1;
    r.journalMazeItem = {1, 0, 0, 0, 0, 0, 0, 0, 1};
    r.musicProgress = 2;
    r.numberOfLogicScenes = 1;
    // Braced values follow declaration order: sceneID 12, open 1, may be played 0, visited 2.
    r.logicScene = {TLogicScene{12, 1, 0, 2}};
    r.numberOfLogicObjects = 1;
    r.logicObject = {TLogicObjects{0, 1}};
    r.numberOfInventoryObjects = 1;
    r.InvetoryObject = {TInventoryObject{4, "", 1, 0}};
    r.numberOfLogicFlags = 3;
    r.logicFlag = {0, 3, -1};
    r.numberOfObjectives = 1;
    // Id 2, active, two lines, the second empty; it is written as a bare <val/>.
    r.logicObjective = {TLogicObjective{2, 1, 2, {"Find a way in", ""}}};
    r.numberOfLogicHints = 1;
    // The ampersand in the location name must come out as &amp; in the document.
    r.logicHint = {THintSystem{0, -1, 5, "Gate & hall", -1, -1}};
    return r;
}

// Builds one int field element exactly as the writer spells it, with no whitespace.
std::string intField(const std::string& name, const std::string& value) {
    return "<field name=\"" + name + "\" type=\"int\">" + value + "</field>";
}

// Written from the format: declaration, the root on one line, a line end;
// identifiers 000001.. in the order the objects are written.
const std::string reducedDocument =
    "<?xml version=\"1.0\"?>\n"
    "<bmo ver=\"5\"><TGameLogic ref=\"000001\">" +
    intField("currentSceneType", "0") + intField("currentSceneID", "12") + intField("returnObjectId", "-1") +
    intField("previousScene", "11") + intField("dificulty", "1") + intField("gameFinished", "0") +
    intField("hintProgress", "0") + intField("journalPageCurrent", "0") + intField("journalPageCollected", "0") +
    "<field name=\"journalMazeItem\" type=\"array:Int[]\">1 0 0 0 0 0 0 0 1</field>" +
    intField("tutorialTimeShow", "0") + intField("hintSystemId", "0") + intField("labChemicalRedUsed", "0") +
    intField("labChemicalYellowUsed", "0") + intField("labChemicalBlueUsed", "0") +
    intField("labChemicalHintUsed", "0") + intField("labChemicalAcidFacut", "0") + intField("mapLocation", "0") +
    intField("musicProgress", "2") +
    intField("numberOfLogicScenes", "1") +
    "<field name=\"logicScene\" type=\"array:TLogicScene[]\"><val><TLogicScene ref=\"000002\">" +
    intField("sceneID", "12") + intField("sceneOpen", "1") + intField("sceneMayBePlayed", "0") +
    intField("sceneVisited", "2") + "</TLogicScene></val></field>" +
    intField("numberOfLogicMinigames", "0") + "<field name=\"logicMinigame\" type=\"array:TLogicScene[]\"/>" +
    intField("numberOfLogicObjects", "1") +
    "<field name=\"logicObject\" type=\"array:TLogicObjects[]\"><val><TLogicObjects ref=\"000003\">" +
    intField("Id", "0") + intField("isAlive", "1") + "</TLogicObjects></val></field>" +
    intField("numberOfInventoryObjects", "1") +
    "<field name=\"InvetoryObject\" type=\"array:TInventoryObject[]\"><val><TInventoryObject ref=\"000004\">" +
    intField("id", "4") + "<field name=\"name\" type=\"string\"/>" + intField("taken", "1") +
    intField("inventorySlot", "0") + "</TInventoryObject></val></field>" +
    intField("numberOfLogicFlags", "3") + "<field name=\"logicFlag\" type=\"array:Int[]\">0 3 -1</field>" +
    intField("numberOfLogicPages", "0") + "<field name=\"logicJournal\" type=\"array:TLogicJournalPage[]\"/>" +
    intField("numberOfObjectives", "1") +
    "<field name=\"logicObjective\" type=\"array:TLogicObjective[]\"><val><TLogicObjective ref=\"000005\">" +
    intField("Id", "2") + intField("isActive", "1") + intField("numberOfLines", "2") +
    "<field name=\"descriptionLine\" type=\"array:String[]\"><val>Find a way in</val><val/></field>" +
    "</TLogicObjective></val></field>" +
    intField("numberOfLogicHotspots", "0") + "<field name=\"logicHotspot\" type=\"array:TLogicHotspot[]\"/>" +
    intField("numberOfLogicHints", "1") +
    "<field name=\"logicHint\" type=\"array:THintSystem[]\"><val><THintSystem ref=\"000006\">" +
    intField("status", "0") + intField("objectId", "-1") + intField("sceneLocationId", "5") +
    "<field name=\"sceneLocationName\" type=\"string\">Gate &amp; hall</field>" + intField("screenPosX", "-1") +
    intField("screenPosY", "-1") + "</THintSystem></val></field>" +
    "</TGameLogic></bmo>\n";

TEST(SaveDocument, ReducedRecordIsWrittenByteForByteAsTheFormatGivesIt) {
    // The whole document is compared, so attribute order, identifier numbering and every newline
    // must match.
    EXPECT_EQ(writeSaveDocument(reducedRecord()), reducedDocument);
}

TEST(SaveDocument, ReducedRecordReadsBackFieldByField) {
    const TGameLogic read = readSaveDocument(reducedDocument);
    EXPECT_EQ(progress_test::differences(read, reducedRecord()), std::vector<std::string>{});
    // The empty name was written as a self-closing element.
    EXPECT_EQ(read.InvetoryObject[0].name, "") << "an empty element reads as an empty string";
    EXPECT_EQ(read.logicObjective[0].descriptionLine, (std::vector<std::string>{"Find a way in", ""}));
    // The &amp; entity reads back as a plain ampersand.
    EXPECT_EQ(read.logicHint[0].sceneLocationName, "Gate & hall");
}

TEST(SaveDocument, NewGameStartsWithTheRecordsFirstFieldsAndOneElementOf150Flags) {
    TGameLogic fresh;
    fresh.createNewGame();
    const std::string text = writeSaveDocument(fresh);
    // A new game writes its first scalars in field order, with returnObjectId and previousScene
    // already -1.
    const std::string start = "<?xml version=\"1.0\"?>\n<bmo ver=\"5\"><TGameLogic ref=\"000001\">" +
                              intField("currentSceneType", "0") + intField("currentSceneID", "0") +
                              intField("returnObjectId", "-1") + intField("previousScene", "-1");
    EXPECT_EQ(text.substr(0, start.size()), start);

    const std::string flagsStart = "<field name=\"logicFlag\" type=\"array:Int[]\">";
    const size_t at = text.find(flagsStart);
    ASSERT_NE(at, std::string::npos);
    const size_t from = at + flagsStart.size();
    // The flag text runs from the end of the opening tag to the first closing tag after it.
    const std::string flags = text.substr(from, text.find("</field>", from) - from);
    std::string expected;
    for (int flag : fresh.logicFlag) expected += (expected.empty() ? "" : " ") + std::to_string(flag);
    EXPECT_EQ(flags, expected) << "one element, numbers separated by single spaces";
    // 150 numbers joined by single spaces give 149 spaces.
    EXPECT_EQ(std::count(flags.begin(), flags.end(), ' '), 149);
    // The only newlines are the one after the declaration and the one after the closing root.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << "declaration line and root line only";

    const TGameLogic read = readSaveDocument(text);
    EXPECT_EQ(read.logicFlag.size(), 150u);
    EXPECT_EQ(progress_test::differences(read, fresh), std::vector<std::string>{});
    // An empty message means the record read back is one the game can play.
    EXPECT_EQ(progressRecordProblem(read), "");
}

// Digits run 0 to 9 then A to Z, so 35 is Z and 36 carries to 10; 36 to the sixth power minus 1 is
// the largest six-digit value, ZZZZZZ.
TEST(SaveDocument, IdentifiersAreSixBase36Digits) {
    EXPECT_EQ(saveIdentifier(1), "000001");
    EXPECT_EQ(saveIdentifier(35), "00000Z");
    EXPECT_EQ(saveIdentifier(36), "000010");
    EXPECT_EQ(saveIdentifier(36UL * 36 * 36 * 36 * 36 * 36 - 1), "ZZZZZZ");
}

// The oldest files have no version (0) and write numeric arrays as `val`s; they
// may also refer to an object written earlier.
TEST(SaveDocument, OldestFormAndReferencesAreRead) {
    // The root has no ver attribute, identifiers are arbitrary strings ("a", "s"), and numbers
    // come in separate val elements.
    const std::string old =
        "<?xml version=\"1.0\"?>\n<bmo><TGameLogic ref=\"a\">"
        "<field name=\"journalMazeItem\" type=\"array:Int[]\"><val>1</val><val>0</val><val>-2</val></field>"
        "<field name=\"logicScene\" type=\"array:TLogicScene[]\"><val><TLogicScene ref=\"s\">"
        "<field name=\"sceneID\" type=\"int\">7</field></TLogicScene></val></field>"
        "<field name=\"logicMinigame\" type=\"array:TLogicScene[]\"><val ref=\"s\"/></field>"
        "<field name=\"logicFlag\" type=\"array:Int[]\"><val>4</val><val>5</val></field>"
        "</TGameLogic></bmo>\n";
    const TGameLogic read = readSaveDocument(old);
    EXPECT_EQ(read.journalMazeItem, (std::vector<int>{1, 0, -2}));
    EXPECT_EQ(read.logicFlag, (std::vector<int>{4, 5}));
    ASSERT_EQ(read.logicMinigame.size(), 1u);
    // The minigame gets a scene whose sceneID, 7, comes from the scene read earlier.
    EXPECT_EQ(read.logicMinigame[0].sceneID, 7) << "the reference names the scene read before";
}

// Replaces only the first occurrence; from must occur in text, since an npos position makes
// std::string::replace throw std::out_of_range.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

// An integer field a file lacks reads as 0, the hint's position included.
TEST(SaveDocument, AMissingIntegerFieldReadsAsZero) {
    // Removes both position fields of the only hint step.
    const TGameLogic read = readSaveDocument(
        replaced(reducedDocument, intField("screenPosX", "-1") + intField("screenPosY", "-1"), ""));
    ASSERT_EQ(read.logicHint.size(), 1u);
    EXPECT_EQ(read.logicHint[0].screenPosX, 0);
    EXPECT_EQ(read.logicHint[0].screenPosY, 0);
    EXPECT_EQ(read.logicHint[0].sceneLocationId, 5) << "the fields it has are read";
}

// what labels the case in failure messages, and text is the whole document to read.
struct Damage {
    const char* what;
    std::string text;
    const char* saying;  // part of the message
};

TEST(SaveDocument, DamagedDocumentsAreRefusedWithTheReason) {
    // The first ">12</field>" in the document is currentSceneID's value, so the range and number
    // cases damage that field; 99999999999 exceeds a 32-bit int.
    const std::vector<Damage> cases = {
        {"truncated", reducedDocument.substr(0, reducedDocument.size() / 2), "not well-formed"},
        {"not XML", "saved game of Anna\n", "not well-formed"},
        {"empty", "", "not well-formed"},
        {"wrong root", replaced(replaced(reducedDocument, "<bmo ver", "<save ver"), "</bmo>", "</save>"), "<bmo>"},
        {"not a progress record",
         "<?xml version=\"1.0\"?>\n<bmo ver=\"5\"><TLogicScene ref=\"000001\"/></bmo>\n", "not a progress record"},
        {"unknown field", replaced(reducedDocument, "name=\"musicProgress\"", "name=\"musicVolume\""),
         "no field 'musicVolume'"},
        {"field of another type", replaced(reducedDocument, "\"logicFlag\" type=\"array:Int[]\"",
                                           "\"logicFlag\" type=\"array:String[]\""), "logicFlag"},
        {"reference to an undefined identifier",
         replaced(reducedDocument, "<field name=\"logicMinigame\" type=\"array:TLogicScene[]\"/>",
                  "<field name=\"logicMinigame\" type=\"array:TLogicScene[]\"><val ref=\"00000Z\"/></field>"),
         "Reference not mapped yet : 00000Z"},
        {"number out of range", replaced(reducedDocument, ">12</field>", ">99999999999</field>"), "99999999999"},
        {"not a number", replaced(reducedDocument, ">12</field>", ">twelve</field>"), "twelve"},
        {"double space in numbers", replaced(reducedDocument, ">0 3 -1<", ">0  3 -1<"), "logicFlag"},
        {"empty row", replaced(reducedDocument, "<val><TLogicObjects ref=\"000003\">" + intField("Id", "0") +
                                                    intField("isAlive", "1") + "</TLogicObjects></val>",
                               "<val/>"), "empty element"},
    };
    // Each case must throw SaveFileError with saying in its message; a read that returns is
    // reported as a failure, and any other exception leaves the test as an error.
    for (const Damage& c : cases) {
        try {
            readSaveDocument(c.text);
            ADD_FAILURE() << c.what << ": was read";
        } catch (const SaveFileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.saying), std::string::npos)
                << c.what << ": " << error.what();
        }
    }
}

TEST(SaveDocument, RecordsTheGameCannotPlayAreNamed) {
    TGameLogic fresh;
    fresh.createNewGame();
    // The small record has 1 scene where a new game has 86, so the check names a problem.
    EXPECT_NE(progressRecordProblem(reducedRecord()), "") << "tables of the wrong size";

    const std::vector<std::pair<const char*, void (*)(TGameLogic&)>> cases = {
        {"logicFlag", [](TGameLogic& r) { r.logicFlag.pop_back(); }},
        {"logicScene", [](TGameLogic& r) { r.numberOfLogicScenes = 90; }},
        {"currentSceneID", [](TGameLogic& r) { r.currentSceneID = 86; }},
        {"currentSceneID", [](TGameLogic& r) { r.currentSceneType = 1; r.currentSceneID = 14; }},
        {"currentSceneType", [](TGameLogic& r) { r.currentSceneType = 4; }},
        {"previousScene", [](TGameLogic& r) { r.previousScene = -2; }},
        {"numberOfLines", [](TGameLogic& r) { r.logicObjective[0].numberOfLines = 99; }},
    };
    for (const auto& [field, damage] : cases) {
        // Each case damages its own copy of the fresh record, so one damage never leaks into the
        // next case.
        TGameLogic r = fresh;
        damage(r);
        // The message must contain the name of the damaged field.
        EXPECT_NE(progressRecordProblem(r).find(field), std::string::npos) << field << ": " << progressRecordProblem(r);
    }
}

}  // namespace
