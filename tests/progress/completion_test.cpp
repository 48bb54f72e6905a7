// Entering scenes and minigames, completing hidden-object passes and solving minigames.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "progress/game_logic.h"
#include "progress/minigame_completion.h"
#include "progress/scene_completion.h"
#include "record_diff.h"

namespace {

using progress_test::differences;
using Paths = std::vector<std::string>;

// Each test starts from a new game built by createNewGame. TearDown turns console capture off, so
// lines captured in one test don't carry into the next.
class Completion : public testing::Test {
protected:
    void SetUp() override { game.createNewGame(); }
    void TearDown() override { platform::captureConsole(false); }
    TGameLogic game;
};

// isSceneOpen gives back the sceneOpen field of the scene table row. A new game has scene 0 open
// and scene 3 closed, and setting the field directly changes the answer.
TEST_F(Completion, SceneOpenAnswersFromTheSceneTable) {
    EXPECT_EQ(game.isSceneOpen(0), 1);
    EXPECT_EQ(game.isSceneOpen(3), 0);
    game.logicScene[3].sceneOpen = 1;
    EXPECT_EQ(game.isSceneOpen(3), 1);
}

// isMinigameOpen answers from the minigame table and also writes one console line per call,
// "Minigame N is open: V", in call order.
TEST_F(Completion, MinigameOpenAnswersAndTellsTheConsole) {
    platform::captureConsole(true);
    EXPECT_EQ(game.isMinigameOpen(5), 0);
    EXPECT_EQ(game.isMinigameOpen(2), 1);
    EXPECT_EQ(platform::capturedConsole(),
              (Paths{"Minigame 5 is open: 0", "Minigame 2 is open: 1"}));
}

// Numbers come from scene description files; one outside the tables is a closed door.
TEST_F(Completion, NumbersOutsideTheTablesAreClosed) {
    // Ids outside the tables answer 0 rather than reading past them: for scenes -1, 86 and above,
    // for minigames -1 and 14.
    for (int id : {-1, 86, 1000}) EXPECT_EQ(game.isSceneOpen(id), 0) << id;
    for (int id : {-1, 14}) EXPECT_EQ(game.isMinigameOpen(id), 0) << id;
    // A default-constructed TGameLogic has had no createNewGame, so its tables are empty and even
    // id 0 answers closed.
    const TGameLogic empty;
    EXPECT_EQ(empty.isSceneOpen(0), 0);
    EXPECT_EQ(empty.isMinigameOpen(0), 0);
}

// One hidden-object scene. Each pair is one pass in order: the inventory object that pass rewards
// and the walkthrough step it completes. For example scene 2 rewards object 0 and completes step 0
// on its first pass, then object 35 and step 86 on its second.
struct PassCase {
    int scene;
    std::vector<std::pair<int, int>> rewardsAndSteps;  // per pass
};

// gtest calls PrintTo to show a parameter in failure messages; without it the struct would print
// as raw bytes.
void PrintTo(const PassCase& c, std::ostream* os) { *os << "scene " << c.scene; }

class HiddenObjectPasses : public testing::TestWithParam<PassCase> {};

// Each pass hands out its object, completes its hint step, closes the scene and
// counts the pass; a further finish hands out nothing.
TEST_P(HiddenObjectPasses, EachPassRewardsOnceAndCloses) {
    const PassCase& c = GetParam();
    TGameLogic game;
    game.createNewGame();
    for (size_t pass = 0; pass < c.rewardsAndSteps.size(); ++pass) {
        const auto [reward, step] = c.rewardsAndSteps[pass];
        // The scene is reopened before every pass so that each finish starts from an open scene.
        // Because of this, sceneOpen shows up among the differences only because finishScene
        // closed it.
        game.logicScene[c.scene].sceneOpen = 1;  // a rule reopens it for the next pass
        // The snapshot is taken after the reopen. Exactly four fields may change: the reward, the
        // row's open and visited fields, and the step's status. For scene 5's second pass these
        // are returnObjectId 25, sceneVisited 2 and logicHint[61].status.
        const TGameLogic before = game;
        game.finishScene(c.scene);

        EXPECT_EQ(game.returnObjectId, reward) << "scene " << c.scene << " pass " << pass;
        EXPECT_EQ(game.logicScene[c.scene].sceneVisited, static_cast<int>(pass) + 1);
        EXPECT_EQ(game.logicHint[step].objectId, reward) << "step " << step;
        const std::string row = "logicScene[" + std::to_string(c.scene) + "].";
        Paths expected = {"returnObjectId", row + "sceneOpen", row + "sceneVisited",
                          "logicHint[" + std::to_string(step) + "].status"};
        EXPECT_EQ(differences(game, before), expected) << "scene " << c.scene << " pass " << pass;
    }

    // One finish more than the scene has passes. It must give no reward (-1) and must not count
    // another visit.
    game.logicScene[c.scene].sceneOpen = 1;
    game.finishScene(c.scene);
    EXPECT_EQ(game.returnObjectId, -1);
    EXPECT_EQ(game.logicScene[c.scene].sceneVisited, static_cast<int>(c.rewardsAndSteps.size()));
    // only scenes 5 and 78 close again once their passes are used up
    const bool closesAgain = c.scene == 5 || c.scene == 78;
    EXPECT_EQ(game.logicScene[c.scene].sceneOpen, closesAgain ? 0 : 1) << "scene " << c.scene;
}

// The naming lambda turns each instance into "SceneN", so a failure reads as, for example,
// AllScenes/HiddenObjectPasses.EachPassRewardsOnceAndCloses/Scene65.
INSTANTIATE_TEST_SUITE_P(
    AllScenes, HiddenObjectPasses,
    testing::Values(PassCase{2, {{0, 0}, {35, 86}}},
                    PassCase{5, {{2, 4}, {25, 61}, {89, 156}}},
                    PassCase{21, {{10, 23}, {11, 26}, {40, 99}}},
                    PassCase{29, {{23, 68}, {41, 102}, {85, 162}}},
                    PassCase{31, {{20, 64}, {39, 97}, {88, 164}}},
                    PassCase{32, {{21, 63}, {37, 90}, {42, 98}}},
                    PassCase{44, {{60, 112}, {77, 142}}},
                    PassCase{45, {{56, 105}, {80, 143}}},
                    PassCase{65, {{49, 36}, {50, 94}, {51, 100}, {86, 163}}},
                    PassCase{72, {{68, 122}, {76, 141}}},
                    PassCase{75, {{83, 148}}},
                    PassCase{78, {{87, 154}}}),
    [](const testing::TestParamInfo<PassCase>& info) {
        return "Scene" + std::to_string(info.param.scene);
    });

// sceneVisited 3 means all three of scene 5's passes are used. Finishing twice more closes the
// scene each time and leaves the count at 3.
TEST_F(Completion, SceneFiveClosesAgainAfterItsLastPassEvenWhenAlreadyClosed) {
    game.logicScene[5].sceneVisited = 3;
    for (int time = 0; time < 2; ++time) {
        game.logicScene[5].sceneOpen = 1;
        game.finishScene(5);
        EXPECT_EQ(game.returnObjectId, -1);
        EXPECT_EQ(game.logicScene[5].sceneOpen, 0);
        EXPECT_EQ(game.logicScene[5].sceneVisited, 3);
    }
}

// Scene 78 has a single pass. The first finish gives object 87, and every later finish only closes
// the scene without counting a visit.
TEST_F(Completion, SceneSeventyEightGivesTheWheelOnceThenOnlyCloses) {
    game.finishScene(78);
    EXPECT_EQ(game.returnObjectId, 87);
    EXPECT_EQ(game.InvetoryObject[87].name, "Metallic Wheel");
    game.logicScene[78].sceneOpen = 1;
    game.finishScene(78);
    EXPECT_EQ(game.returnObjectId, -1);
    EXPECT_EQ(game.logicScene[78].sceneOpen, 0);
    EXPECT_EQ(game.logicScene[78].sceneVisited, 1);
}

// The scenes here, open or closed, in or out of range, have no passes. finishScene only resets
// returnObjectId to -1. It was set to 35 before the snapshot, so that is the only difference
// found.
TEST_F(Completion, OtherScenesOnlyClearTheReward) {
    game.returnObjectId = 35;
    const TGameLogic before = game;
    for (int scene : {0, 3, 36, 85, -1, 86}) {
        game.finishScene(scene);
        EXPECT_EQ(game.returnObjectId, -1) << scene;
        EXPECT_EQ(differences(game, before), Paths{"returnObjectId"}) << scene;
    }
}

// An empty game must still get its reward cleared. Then, with the hint list emptied but the scene
// table kept, scene 2's first pass still gives object 0 and counts the visit; only the step mark
// has nowhere to go.
TEST_F(Completion, FinishingWithoutTablesDoesNotCrash) {
    TGameLogic empty;
    empty.finishScene(2);
    EXPECT_EQ(empty.returnObjectId, -1);
    // a scene table without a hint list still counts the pass
    game.logicHint.clear();
    game.numberOfLogicHints = 0;
    game.finishScene(2);
    EXPECT_EQ(game.returnObjectId, 0);
    EXPECT_EQ(game.logicScene[2].sceneVisited, 1);
}

// What solving one minigame on a new game must produce. fadeTarget, box and dialogue are -1 where
// the row has none. notice tells whether a journal notice is asked for.
struct MinigameCase {
    int minigame;
    // Field paths in the order differences reports them, compared as a whole list.
    Paths changed;  // fields of a new game that solving it changes
    int fadeTarget;
    int box;
    int dialogue;
    bool notice;
};

void PrintTo(const MinigameCase& c, std::ostream* os) { *os << "minigame " << c.minigame; }

class MinigameRows : public testing::TestWithParam<MinigameCase> {};

TEST_P(MinigameRows, SolvingChangesExactlyItsRow) {
    const MinigameCase& c = GetParam();
    TGameLogic game;
    game.createNewGame();
    const TGameLogic before = game;

    // applyMinigameCompletion changes the game from the minigame's table row. It returns the
    // effects the caller still has to show, and hasRow tells whether a row was found.
    const MinigameCompletion result = applyMinigameCompletion(game, c.minigame);

    EXPECT_TRUE(result.hasRow);
    // An exact match of the list: a row changing one field too many or too few fails. Minigame 9,
    // for example, may only touch its own open field, InvetoryObject[62].taken and step 120.
    EXPECT_EQ(differences(game, before), c.changed);
    EXPECT_EQ(result.fadeTarget, c.fadeTarget);
    EXPECT_EQ(result.objectFoundBox, c.box);
    EXPECT_EQ(result.dialogue, c.dialogue);
    EXPECT_EQ(result.journalNotice, c.notice);
}

// Effects that a new game already has (minigame 5 starts closed, scene 65 starts
// open, ...) change nothing and are not listed.
INSTANTIATE_TEST_SUITE_P(
    AllMinigames, MinigameRows,
    testing::Values(
        MinigameCase{0,
                     {"logicScene[6].sceneOpen", "logicFlag[19]", "logicHotspot[2].isActive",
                      "logicHint[8].status"},
                     -1, -1, -1, false},
        MinigameCase{1,
                     {"logicScene[37].sceneOpen", "logicMinigame[1].sceneOpen", "logicFlag[28]",
                      "logicHint[50].status"},
                     -1, -1, -1, false},
        MinigameCase{2,
                     {"logicScene[3].sceneOpen", "logicMinigame[2].sceneOpen", "logicFlag[3]",
                      "logicHotspot[1].isActive", "logicHint[3].status"},
                     -1, -1, -1, false},
        MinigameCase{3,
                     {"logicMinigame[3].sceneOpen", "logicObject[28].isAlive", "logicFlag[38]",
                      "logicHotspot[38].isActive", "logicHint[54].status"},
                     -1, -1, -1, false},
        MinigameCase{5,
                     {"logicScene[7].sceneOpen", "logicScene[8].sceneOpen",
                      "logicScene[25].sceneOpen", "logicScene[34].sceneOpen", "logicFlag[18]",
                      "logicHint[14].status"},
                     -1, -1, 4, false},
        MinigameCase{6,
                     {"logicScene[79].sceneOpen", "logicMinigame[6].sceneOpen", "logicFlag[109]",
                      "logicObjective[17].isActive", "logicHint[153].status"},
                     -1, -1, -1, true},
        MinigameCase{7,
                     {"logicMinigame[7].sceneOpen", "logicObjective[7].isActive",
                      "logicHint[93].status"},
                     -1, -1, -1, true},
        MinigameCase{8,
                     {"logicMinigame[8].sceneOpen", "logicObject[56].isAlive", "logicFlag[72]"},
                     -1, -1, -1, false},
        MinigameCase{9,
                     {"logicMinigame[9].sceneOpen", "InvetoryObject[62].taken",
                      "logicHint[120].status"},
                     -1, 62, -1, false},
        MinigameCase{10,
                     {"logicScene[75].sceneOpen", "logicMinigame[10].sceneOpen", "logicFlag[90]",
                      "logicHotspot[57].isActive", "logicHint[147].status"},
                     -1, -1, -1, false},
        MinigameCase{11,
                     {"logicScene[76].sceneOpen", "logicMinigame[11].sceneOpen", "logicFlag[91]",
                      "logicHint[149].status"},
                     -1, -1, -1, false},
        MinigameCase{12,
                     {"logicScene[83].sceneOpen", "logicMinigame[12].sceneOpen",
                      "logicHint[158].status"},
                     83, -1, -1, false},
        MinigameCase{13,
                     {"logicMinigame[13].sceneOpen", "InvetoryObject[95].taken",
                      "logicHint[170].status"},
                     -1, 95, -1, false}),
    [](const testing::TestParamInfo<MinigameCase>& info) {
        return "Minigame" + std::to_string(info.param.minigame);
    });

// Rows whose effects a new game hides: they must still be applied from a state
// where they show.
TEST_F(Completion, RowsApplyEvenWhereANewGameAlreadyAgrees) {
    // The fields start opposite to what the rows set, so each effect becomes visible. Rows 0 and 5
    // close their own minigame, row 5 sets flag 18 to 2, one of the rows reopens scene 65, row 7
    // swaps objective 6 for 7, and row 6 swaps 16 for 17.
    game.logicMinigame[0].sceneOpen = 1;  // opened by the front door rule
    game.logicMinigame[5].sceneOpen = 1;
    game.logicScene[65].sceneOpen = 0;
    game.logicObjective[0].isActive = 0;
    game.logicObjective[6].isActive = 1;
    game.logicObjective[16].isActive = 1;

    applyMinigameCompletion(game, 0);
    applyMinigameCompletion(game, 5);
    applyMinigameCompletion(game, 7);
    applyMinigameCompletion(game, 6);

    EXPECT_EQ(game.logicMinigame[0].sceneOpen, 0);
    EXPECT_EQ(game.logicMinigame[5].sceneOpen, 0);
    EXPECT_EQ(game.logicFlag[18], 2);
    EXPECT_EQ(game.logicScene[65].sceneOpen, 1);
    EXPECT_EQ(game.logicObjective[6].isActive, 0);
    EXPECT_EQ(game.logicObjective[7].isActive, 1);
    EXPECT_EQ(game.logicObjective[16].isActive, 0);
    EXPECT_EQ(game.logicObjective[17].isActive, 1);
}

// Minigame 4 and ids outside the table have no row. The result reports hasRow false and no fade or
// box, and the game is left as it was.
TEST_F(Completion, MinigameWithoutARowChangesNothing) {
    const TGameLogic before = game;
    for (int minigame : {4, -1, 14}) {
        const MinigameCompletion result = applyMinigameCompletion(game, minigame);
        EXPECT_FALSE(result.hasRow) << minigame;
        EXPECT_EQ(result.fadeTarget, -1);
        EXPECT_EQ(result.objectFoundBox, -1);
    }
    EXPECT_EQ(differences(game, before), Paths{});
}

// Every row applied to an empty game must stay inside the tables. The result still reports its
// row, and minigame 9's box is still 62, because that value comes from the row and not from the
// game's tables.
TEST_F(Completion, SolvingWithDamagedTablesDoesNotCrash) {
    TGameLogic empty;
    for (const MinigameCompletionRow& row : minigameCompletionTable()) {
        const MinigameCompletion result = applyMinigameCompletion(empty, row.minigame);
        EXPECT_TRUE(result.hasRow);
    }
    // Minigame 9's box is checked separately to confirm the row's own value still comes through on
    // an empty game.
    EXPECT_EQ(applyMinigameCompletion(empty, 9).objectFoundBox, 62);
}

// The minigame's own finishMinigame hook is not where completion happens.
TEST_F(Completion, FinishMinigameLeavesProgressAlone) {
    // finishMinigame and continueGame leave every field of the logic unchanged. Solving only takes
    // effect through applyMinigameCompletion.
    const TGameLogic before = game;
    game.finishMinigame(9);
    game.continueGame();
    EXPECT_EQ(differences(game, before), Paths{});
}

}  // namespace
