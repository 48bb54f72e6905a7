// The content of a new game, table by table, and a second new game in the same run.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "progress/game_logic.h"
#include "record_diff.h"

namespace {

using progress_test::differences;

// Each TEST_F gets its own TGameLogic on which createNewGame has already run, so no test sees
// changes made by another.
class NewGame : public testing::Test {
protected:
    void SetUp() override { game.createNewGame(); }
    TGameLogic game;
};

// Every table must have the same number in its count field, in its vector's size and in the fixed
// expected value; for example, 150 for logicFlag.
TEST_F(NewGame, EveryCountMatchesItsTable) {
    // The table name is only the failure message; count and size are read from the fixture's game
    // when the array is built, after SetUp.
    struct Case {
        const char* table;
        int count;
        size_t size;
        int expected;
    };
    const Case cases[] = {
        {"logicScene", game.numberOfLogicScenes, game.logicScene.size(), 86},
        {"logicMinigame", game.numberOfLogicMinigames, game.logicMinigame.size(), 14},
        {"logicObject", game.numberOfLogicObjects, game.logicObject.size(), 79},
        {"InvetoryObject", game.numberOfInventoryObjects, game.InvetoryObject.size(), 96},
        {"logicFlag", game.numberOfLogicFlags, game.logicFlag.size(), 150},
        {"logicJournal", game.numberOfLogicPages, game.logicJournal.size(), 16},
        {"logicObjective", game.numberOfObjectives, game.logicObjective.size(), 20},
        {"logicHotspot", game.numberOfLogicHotspots, game.logicHotspot.size(), 90},
        {"logicHint", game.numberOfLogicHints, game.logicHint.size(), 172},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.count, c.expected) << c.table;
        // The vector size is a size_t, so the expected int is cast to keep the comparison from
        // mixing signed and unsigned.
        EXPECT_EQ(c.size, static_cast<size_t>(c.expected)) << c.table;
    }
    // journalMazeItem has no count field of its own; a new game makes it nine zeros.
    EXPECT_EQ(game.journalMazeItem, std::vector<int>(9, 0));
}

// Uses its own record rather than the fixture's, so that fields can be set before createNewGame
// runs.
TEST_F(NewGame, ScalarsStartFreshAndCallerFieldsAreKept) {
    TGameLogic chosen;
    chosen.currentSceneType = 2;
    chosen.currentSceneID = 31;
    chosen.dificulty = 1;
    chosen.hintProgress = 5;
    chosen.returnObjectId = 7;
    chosen.previousScene = 30;
    chosen.gameFinished = 1;
    chosen.mapLocation = 1;
    chosen.labChemicalAcidFacut = 1;
    chosen.createNewGame();

    // These four set values (scene type 2, scene 31, dificulty 1, hint progress 5) survive
    // createNewGame unchanged.
    EXPECT_EQ(chosen.currentSceneType, 2);
    EXPECT_EQ(chosen.currentSceneID, 31);
    EXPECT_EQ(chosen.dificulty, 1);
    EXPECT_EQ(chosen.hintProgress, 5);
    // The other fields are reset whatever the caller put there: returnObjectId and previousScene
    // to -1, musicProgress to 1, and the rest here to 0.
    EXPECT_EQ(chosen.returnObjectId, -1);
    EXPECT_EQ(chosen.previousScene, -1);
    EXPECT_EQ(chosen.gameFinished, 0);
    EXPECT_EQ(chosen.mapLocation, 0);
    EXPECT_EQ(chosen.labChemicalAcidFacut, 0);
    EXPECT_EQ(chosen.musicProgress, 1);
    EXPECT_EQ(chosen.journalPageCurrent, 0);
    EXPECT_EQ(chosen.journalPageCollected, 0);
    EXPECT_EQ(chosen.tutorialTimeShow, 0);
    EXPECT_EQ(chosen.hintSystemId, 0);
}

TEST_F(NewGame, ExactlyTheListedScenesAreOpen) {
    // 33 of the 86 scenes start closed, so 53 start open.
    const std::set<int> closed = {3,  6,  7,  8,  14, 15, 20, 22, 24, 25, 27,
                                  30, 31, 32, 34, 35, 37, 39, 41, 43, 48, 55,
                                  56, 57, 59, 68, 70, 75, 76, 79, 81, 83, 84};
    for (int i = 0; i < game.numberOfLogicScenes; ++i) {
        const TLogicScene& scene = game.logicScene[i];
        // Scene ids equal their index in the table.
        EXPECT_EQ(scene.sceneID, i);
        // set::count is 0 or 1, so a scene listed in closed must have sceneOpen 0 and every other
        // scene must have 1.
        EXPECT_EQ(scene.sceneOpen, closed.count(i) ? 0 : 1) << "scene " << i;
        // Every scene may be played and none has been visited, closed ones included.
        EXPECT_EQ(scene.sceneMayBePlayed, 1);
        EXPECT_EQ(scene.sceneVisited, 0);
    }
}

TEST_F(NewGame, MinigamesStartAsTheirTableSays) {
    // {sceneOpen, sceneMayBePlayed} of minigames 0..13
    const int expected[14][2] = {{0, 1}, {1, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {1, 0},
                                 {1, 0}, {1, 1}, {1, 1}, {1, 0}, {1, 0}, {1, 1}, {1, 0}};
    // The bound 14 is the minigame count that EveryCountMatchesItsTable checks.
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(game.logicMinigame[i].sceneID, i);
        // Only minigames 0 and 5 start closed, and both may be played; of the open ones, only 4,
        // 8, 9 and 12 may be played.
        EXPECT_EQ(game.logicMinigame[i].sceneOpen, expected[i][0]) << "minigame " << i;
        EXPECT_EQ(game.logicMinigame[i].sceneMayBePlayed, expected[i][1]) << "minigame " << i;
        EXPECT_EQ(game.logicMinigame[i].sceneVisited, 0);
    }
}

TEST_F(NewGame, QuestObjectsPlacedLaterAreNotAlive) {
    // 35 of the 79 quest objects appear later and start dead, so 44 start alive.
    const std::set<int> later = {4,  6,  7,  8,  12, 20, 23, 26, 28, 29, 32, 34,
                                 35, 37, 38, 39, 40, 44, 46, 47, 49, 51, 56, 57,
                                 59, 60, 61, 62, 64, 67, 68, 69, 70, 73, 77};
    for (int i = 0; i < game.numberOfLogicObjects; ++i) {
        EXPECT_EQ(game.logicObject[i].isAlive, later.count(i) ? 0 : 1) << "quest object " << i;
        // Unlike the scene ids, each quest object's Id is 0, not its index.
        EXPECT_EQ(game.logicObject[i].Id, 0);
    }
}

TEST_F(NewGame, InventoryIsEmptyAndEveryObjectIsNamed) {
    // Spot checks of names by id; ids 27 to 30 share the name "Piano Key", so names need not be
    // unique.
    const std::pair<int, const char*> names[] = {
        {0, "Chisel"},         {8, "Metal Ring"},    {25, "Gardensheed Trophy"},
        {27, "Piano Key"},     {28, "Piano Key"},    {29, "Piano Key"},
        {30, "Piano Key"},     {43, "Aligator Clip"}, {46, "Metalic Piece"},
        {62, "Ring Handle"},   {66, "Sulf"},         {87, "Metallic Wheel"},
        {93, "Acid Recipe"},   {94, "Green Crystal"}, {95, "Acid"},
    };
    for (const auto& [id, name] : names) EXPECT_EQ(game.InvetoryObject[id].name, name) << id;
    // Every inventory entry has its index as id, is not taken, holds slot 0 and has a non-empty
    // name.
    for (int i = 0; i < game.numberOfInventoryObjects; ++i) {
        EXPECT_EQ(game.InvetoryObject[i].id, i);
        EXPECT_EQ(game.InvetoryObject[i].taken, 0);
        EXPECT_EQ(game.InvetoryObject[i].inventorySlot, 0);
        EXPECT_FALSE(game.InvetoryObject[i].name.empty()) << i;
    }
}

TEST_F(NewGame, FlagsStartAtZeroExceptTheCounters) {
    // All 150 flags are 0 except flag 9, which starts at 3, and the seven flags set to 1 below.
    std::vector<int> expected(150, 0);
    expected[9] = 3;
    for (int flag : {10, 63, 64, 65, 89, 90, 94}) expected[flag] = 1;
    EXPECT_EQ(game.logicFlag, expected);
}

TEST_F(NewGame, PlayerHoldsJournalPageZeroOnly) {
    struct Page {
        int id, posX, posY, character;
    };
    // Spot checks of page placement; pages 1 and 6 carry character -1.
    const Page spots[] = {{0, 697, 146, 0},  {1, 677, 120, -1}, {4, 664, 101, 2},
                          {6, 698, 151, -1}, {9, 647, 93, 2},   {13, 686, 123, 3},
                          {15, 699, 102, 0}};
    for (const Page& p : spots) {
        const TLogicJournalPage& page = game.logicJournal[p.id];
        EXPECT_EQ(page.posX, p.posX) << p.id;
        EXPECT_EQ(page.posY, p.posY) << p.id;
        EXPECT_EQ(page.character, p.character) << p.id;
    }
    for (int i = 0; i < game.numberOfLogicPages; ++i) {
        const TLogicJournalPage& page = game.logicJournal[i];
        EXPECT_EQ(page.Id, i);
        // Only page 0 starts taken, with page number 0; every other page has pageNumber -1.
        EXPECT_EQ(page.taken, i == 0 ? 1 : 0) << i;
        EXPECT_EQ(page.pageNumber, i == 0 ? 0 : -1) << i;
    }
}

TEST_F(NewGame, ObjectivesHaveTheirLinesAndOnlyTheFirstIsActive) {
    // Lines per objective, indexed by objective id; the 20 entries match numberOfObjectives.
    const int lineCounts[20] = {8, 6, 6, 7, 9, 10, 6, 7, 7, 9, 10, 7, 8, 10, 6, 7, 9, 10, 11, 6};
    // A separator line is exactly 41 dashes and splits the narrative from the task list.
    const std::string separator(41, '-');
    for (int i = 0; i < game.numberOfObjectives; ++i) {
        const TLogicObjective& objective = game.logicObjective[i];
        EXPECT_EQ(objective.Id, i);
        EXPECT_EQ(objective.isActive, i == 0 ? 1 : 0) << i;
        EXPECT_EQ(objective.numberOfLines, lineCounts[i]) << "objective " << i;
        // ASSERT ends the test here, because the checks below walk descriptionLine and rely on
        // numberOfLines matching it.
        ASSERT_EQ(objective.descriptionLine.size(), static_cast<size_t>(objective.numberOfLines));

        // narrative, one separator, then tasks ("* " or a continuation "  ")
        auto sep = std::find(objective.descriptionLine.begin(), objective.descriptionLine.end(),
                             separator);
        // find stops at the first separator, so the later checks treat every line after it as a
        // task line.
        ASSERT_NE(sep, objective.descriptionLine.end()) << "objective " << i;
        // Requiring a line after the separator means each objective has at least one task.
        ASSERT_NE(sep + 1, objective.descriptionLine.end()) << "objective " << i << " has no task";
        // rfind with position 0 can only match at the start, so this tests the prefix "* ".
        EXPECT_EQ((sep + 1)->rfind("* ", 0), 0u) << "objective " << i;
        for (auto line = objective.descriptionLine.begin(); line != objective.descriptionLine.end();
             ++line) {
            // Each line, the separator included, is at most 43 characters and never empty.
            EXPECT_LE(line->size(), 43u) << "objective " << i << ": " << *line;
            EXPECT_FALSE(line->empty()) << "objective " << i;
            // Iterators of one vector compare by position, so only lines after the separator must
            // start with "* " or with the two-space continuation.
            if (line > sep) {
                EXPECT_TRUE(line->rfind("* ", 0) == 0 || line->rfind("  ", 0) == 0) << *line;
            }
        }
    }
}

TEST_F(NewGame, ObjectiveTextsReadAsWritten) {
    const auto& zero = game.logicObjective[0].descriptionLine;
    EXPECT_EQ(zero[0], "I'm finally here:  The Diziv Eda Zuduved.");
    EXPECT_EQ(zero[5], "attention.");
    EXPECT_EQ(zero[7], "* Break into the house");

    const auto& ten = game.logicObjective[10].descriptionLine;
    EXPECT_EQ(ten[0], "There is an island, not far away from the");
    const std::vector<std::string> tenTasks = {"* Find a way to get to the island",
                                               "* Find the necessary pieces in order to",
                                               "  fix the boat", "* Navigate to the island"};
    // The last four lines of objective 10 are its tasks; "  fix the boat" continues the task
    // before it.
    EXPECT_EQ(std::vector<std::string>(ten.end() - 4, ten.end()), tenTasks);

    // later objectives of a chapter repeat the story of the first
    const auto& seventeen = game.logicObjective[17].descriptionLine;
    const auto& eighteen = game.logicObjective[18].descriptionLine;
    // std::equal reads only as far as seventeen's 10 lines, so those must match the first 10 of
    // eighteen's 11; the 11th is the extra task checked next.
    EXPECT_TRUE(std::equal(seventeen.begin(), seventeen.end(), eighteen.begin()));
    EXPECT_EQ(eighteen.back(), "* Break the entrance to the laboratory");
    EXPECT_EQ(game.logicObjective[19].descriptionLine.back(), "* Activate the machinery");
}

TEST_F(NewGame, FourHotspotsStartSilent) {
    // Hotspot ids equal their index; all hotspots start active except 6, 29, 36 and 43.
    for (int i = 0; i < game.numberOfLogicHotspots; ++i) {
        EXPECT_EQ(game.logicHotspot[i].ID, i);
        const bool silent = i == 6 || i == 29 || i == 36 || i == 43;
        EXPECT_EQ(game.logicHotspot[i].isActive, silent ? 0 : 1) << "hotspot " << i;
    }
}

TEST_F(NewGame, EveryHintStepIsPending) {
    // Covers all 172 hint steps, since the first test fixes the table's size.
    for (const THintSystem& step : game.logicHint) EXPECT_EQ(step.status, 0);
}

// A game played for a while, then a new game started without leaving the program.
TEST_F(NewGame, SecondNewGameRefillsEveryTable) {
    // Starts a game, changes at least one entry in every table and some scalars, then calls
    // createNewGame again on the same record.
    TGameLogic played;
    played.dificulty = 1;
    played.createNewGame();
    played.logicScene[3].sceneOpen = 1;
    played.logicScene[2].sceneVisited = 2;
    played.logicMinigame[5].sceneOpen = 1;
    played.logicObject[0].isAlive = 0;
    played.InvetoryObject[8].taken = 1;
    played.InvetoryObject[8].inventorySlot = 3;
    played.logicFlag[9] = 0;
    played.logicFlag[120] = 4;
    played.logicJournal[5].taken = 1;
    played.logicJournal[5].pageNumber = 1;
    played.journalMazeItem[4] = 1;
    played.logicObjective[0].isActive = 0;
    played.logicObjective[1].isActive = 1;
    played.logicObjective[2].descriptionLine[0] = "scribbled";
    played.logicHotspot[6].isActive = 1;
    played.logicHint[0].status = 1;
    played.logicHint[143].sceneLocationId = 12;
    played.returnObjectId = 35;
    played.journalPageCollected = 2;
    // a table that grew or shrank (e.g. from a damaged save) is rebuilt too
    played.logicFlag.push_back(1);
    played.logicHint.pop_back();

    played.createNewGame();

    // The reference game gets the same dificulty because createNewGame keeps it, and differences
    // would otherwise report that field.
    TGameLogic fresh;
    fresh.dificulty = 1;
    fresh.createNewGame();
    // An empty list means every field reached through TGameLogic::fields(), each table element
    // included, equals the fresh game.
    EXPECT_EQ(differences(played, fresh), std::vector<std::string>());
    EXPECT_EQ(played.dificulty, 1);
}

// The field list drives diffing and the type tags, so its order and spelling are pinned here, the
// misspelled names included.
TEST(ProgressFields, TGameLogicListsItsFieldsInDeclarationOrder) {
    const std::vector<std::string> expected = {
        "currentSceneType", "currentSceneID", "returnObjectId", "previousScene", "dificulty",
        "gameFinished", "hintProgress", "journalPageCurrent", "journalPageCollected",
        "journalMazeItem", "tutorialTimeShow", "hintSystemId", "labChemicalRedUsed",
        "labChemicalYellowUsed", "labChemicalBlueUsed", "labChemicalHintUsed",
        "labChemicalAcidFacut", "mapLocation", "musicProgress", "numberOfLogicScenes",
        "logicScene", "numberOfLogicMinigames", "logicMinigame", "numberOfLogicObjects",
        "logicObject", "numberOfInventoryObjects", "InvetoryObject", "numberOfLogicFlags",
        "logicFlag", "numberOfLogicPages", "logicJournal", "numberOfObjectives",
        "logicObjective", "numberOfLogicHotspots", "logicHotspot", "numberOfLogicHints",
        "logicHint"};
    std::vector<std::string> names;
    for (const auto& field : TGameLogic::fields()) names.push_back(field.name);
    EXPECT_EQ(names, expected);
}

// Collects the names from a record's field list in list order.
template <class T>
std::vector<std::string> fieldNames() {
    std::vector<std::string> names;
    for (const auto& field : T::fields()) names.push_back(field.name);
    return names;
}

// Minigames have no record type of their own; they reuse TLogicScene, as the type tags test shows.
TEST(ProgressFields, RecordsListTheirFieldsInDeclarationOrder) {
    using V = std::vector<std::string>;
    EXPECT_EQ(fieldNames<TLogicScene>(), (V{"sceneID", "sceneOpen", "sceneMayBePlayed", "sceneVisited"}));
    EXPECT_EQ(fieldNames<TLogicObjects>(), (V{"Id", "isAlive"}));
    EXPECT_EQ(fieldNames<TInventoryObject>(), (V{"id", "name", "taken", "inventorySlot"}));
    EXPECT_EQ(fieldNames<TLogicJournalPage>(),
              (V{"Id", "taken", "pageNumber", "posX", "posY", "character"}));
    EXPECT_EQ(fieldNames<TLogicObjective>(), (V{"Id", "isActive", "numberOfLines", "descriptionLine"}));
    EXPECT_EQ(fieldNames<TLogicHotspot>(), (V{"ID", "isActive"}));
    EXPECT_EQ(fieldNames<THintSystem>(), (V{"status", "objectId", "sceneLocationId",
                                            "sceneLocationName", "screenPosX", "screenPosY"}));
}

// Each entry of a field list reaches its own member: writing through the list
// changes exactly the field of that name.
template <class T>
void expectEachEntryReachesItsOwnMember() {
    // blank stays default-built; for each field a new default-built record is changed in that one
    // member only.
    const T blank;
    for (const auto& field : T::fields()) {
        T changed;
        std::string expected = field.name;
        // field.member holds a pointer to a member, and M is the type it reaches: int, string or a
        // vector.
        std::visit(
            [&](auto member) {
                using M = std::remove_reference_t<decltype(changed.*member)>;
                if constexpr (std::is_same_v<M, int>) {
                    // Ints get 42 and strings "x", each compared against blank's default.
                    changed.*member = 42;
                } else if constexpr (std::is_same_v<M, std::string>) {
                    changed.*member = "x";
                } else {
                    (changed.*member).resize(1);
                    expected += ".size";
                }
            },
            field.member);
        std::vector<std::string> found;
        // An empty prefix makes the reported path the bare field name.
        progress_test::diffRecord(changed, blank, "", found);
        // Exactly one path means the entry writes its own member and no other entry reaches the
        // same member.
        EXPECT_EQ(found, std::vector<std::string>{expected}) << T::typeName;
    }
}

TEST(ProgressFields, EachEntryReachesItsOwnMember) {
    expectEachEntryReachesItsOwnMember<TGameLogic>();
    expectEachEntryReachesItsOwnMember<TLogicScene>();
    expectEachEntryReachesItsOwnMember<TLogicObjects>();
    expectEachEntryReachesItsOwnMember<TInventoryObject>();
    expectEachEntryReachesItsOwnMember<TLogicJournalPage>();
    expectEachEntryReachesItsOwnMember<TLogicObjective>();
    expectEachEntryReachesItsOwnMember<TLogicHotspot>();
    expectEachEntryReachesItsOwnMember<THintSystem>();
}

TEST(ProgressFields, TypeTagsNameTheSavedForm) {
    std::map<std::string, std::string> tags;
    // The tags are the type attribute of each field element in the save document.
    for (const auto& field : TGameLogic::fields()) tags[field.name] = fieldTypeTag(field);
    EXPECT_EQ(tags["currentSceneType"], "int");
    EXPECT_EQ(tags["journalMazeItem"], "array:Int[]");
    EXPECT_EQ(tags["logicScene"], "array:TLogicScene[]");
    EXPECT_EQ(tags["logicMinigame"], "array:TLogicScene[]");
    EXPECT_EQ(tags["logicObject"], "array:TLogicObjects[]");
    EXPECT_EQ(tags["InvetoryObject"], "array:TInventoryObject[]");
    EXPECT_EQ(tags["logicFlag"], "array:Int[]");
    EXPECT_EQ(tags["logicHint"], "array:THintSystem[]");
    // Entry 3 of each list is descriptionLine and sceneLocationName, by the order that
    // RecordsListTheirFieldsInDeclarationOrder pins.
    EXPECT_EQ(fieldTypeTag(TLogicObjective::fields()[3]), "array:String[]");
    EXPECT_EQ(fieldTypeTag(THintSystem::fields()[3]), "string");
}

TEST(ProgressFields, FreshRecordsStartEmpty) {
    // Default construction leaves ints at 0 and tables empty; only createNewGame fills them, and
    // it sets returnObjectId to -1.
    const TGameLogic blank;
    EXPECT_EQ(blank.returnObjectId, 0);
    EXPECT_TRUE(blank.logicScene.empty());
    EXPECT_TRUE(blank.journalMazeItem.empty());
    const THintSystem step;
    EXPECT_EQ(step.objectId, 0);
    EXPECT_EQ(step.screenPosX, 0);
    EXPECT_EQ(step.screenPosY, 0);
    EXPECT_TRUE(step.sceneLocationName.empty());
}

TEST(ProgressFields, CreateObjectiveMakesEmptyLines) {
    TLogicObjective objective;
    objective.descriptionLine = {"old"};
    // createObjective replaces any old lines with that many empty strings and sets numberOfLines
    // to match.
    objective.createObjective(3);
    EXPECT_EQ(objective.numberOfLines, 3);
    EXPECT_EQ(objective.descriptionLine, std::vector<std::string>(3, ""));
}

}  // namespace
