// The walkthrough behind the hint button: its content, how steps get done, and
// what the hint points at.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "progress/game_logic.h"
#include "progress/hint_advice.h"
#include "progress/hint_walkthrough.h"
#include "progress/minigame_completion.h"
#include "progress/scene_completion.h"
#include "record_diff.h"

namespace {

using progress_test::differences;
using Lines = std::vector<std::string>;

class Hints : public testing::Test {
protected:
    void SetUp() override { game.createNewGame(); }
    // Marks steps 0 to upTo-1 done through markHintDone. For example, completeSteps(3) marks steps
    // 0, 1 and 2.
    void completeSteps(int upTo) {
        for (int i = 0; i < upTo; ++i) game.markHintDone(i);
    }
    TGameLogic game;
};

// Spot checks of the walkthrough as a new game builds it: the place name, the object to find (-1
// for a step with nothing to pick up), the scene to go to and the screen point. A new game starts
// with hintSystemId 0.
TEST_F(Hints, StepsCarryTheirPlaceObjectAndSpot) {
    struct Case {
        int step;
        const char* name;
        int objectId, scene, x, y;
    };
    const Case cases[] = {
        {0, "Car", 0, 1, 929, 489},
        {1, "Front Gate", -1, 0, 415, 460},
        {32, "Dinning Room", 6, 9, 408, 257},
        {56, "Gardensheed Extension", 27, 23, 998, 112},
        {64, "Boathsed", 20, 30, 398, 348},
        {85, "Center Maze", -1, 48, 960, 552},
        {92, "Maze Center", 36, 48, 627, 479},
        {109, "Hut Window", 54, 67, 690, 333},
        {143, "Boat", 80, 41, 263, 360},
        {171, "Cave Tunnel 2", -1, 81, 262, 355},
    };
    for (const Case& c : cases) {
        const THintSystem& step = game.logicHint[c.step];
        EXPECT_EQ(step.sceneLocationName, c.name) << "step " << c.step;
        EXPECT_EQ(step.objectId, c.objectId) << "step " << c.step;
        EXPECT_EQ(step.sceneLocationId, c.scene) << "step " << c.step;
        EXPECT_EQ(step.screenPosX, c.x) << "step " << c.step;
        EXPECT_EQ(step.screenPosY, c.y) << "step " << c.step;
    }
    EXPECT_EQ(game.hintSystemId, 0);
}

// Row i has step number i, so a step number can index hintWalkthrough directly.
TEST(HintWalkthrough, RowsAreNumberedInOrder) {
    for (size_t i = 0; i < hintWalkthrough.size(); ++i)
        EXPECT_EQ(hintWalkthrough[i].step, static_cast<int>(i));
}

// Object ids lie in 0 to 95, and no object belongs to two steps, so taking an object can complete
// at most one step.
TEST(HintWalkthrough, NoObjectIsAskedForByTwoSteps) {
    std::map<int, int> stepOfObject;
    for (const HintStepRow& row : hintWalkthrough) {
        if (row.objectId == -1) continue;
        EXPECT_GE(row.objectId, 0);
        EXPECT_LT(row.objectId, 96);
        const auto [it, inserted] = stepOfObject.emplace(row.objectId, row.step);
        EXPECT_TRUE(inserted) << "object " << row.objectId << " in steps " << it->second
                              << " and " << row.step;
    }
}

// Each pair in hintStepOfTakenObject must name the same object that its step's row asks for.
TEST(HintWalkthrough, TakingAnObjectCompletesTheStepAboutIt) {
    for (const HintObjectStep& pair : hintStepOfTakenObject)
        EXPECT_EQ(hintWalkthrough[pair.step].objectId, pair.objectId) << "step " << pair.step;
}

// Every hidden-object reward is the object of its step, and the step sends the
// player to the scene the hidden-object scene is entered from.
TEST(HintWalkthrough, HiddenObjectRewardsPointAtTheEntryScene) {
    // Maps each hidden-object scene to the scene it is entered from. at() throws for a scene
    // missing from this map, which fails the test.
    const std::map<int, int> entryScene = {{2, 1},   {5, 4},   {21, 19}, {29, 27},
                                           {31, 30}, {32, 20}, {44, 43}, {45, 41},
                                           {65, 36}, {72, 70}, {75, 59}, {78, 79}};
    for (const HiddenObjectScene& scene : hiddenObjectScenes()) {
        for (const HiddenObjectPass& pass : scene.passes) {
            const HintStepRow& row = hintWalkthrough[pass.hintStep];
            EXPECT_EQ(row.objectId, pass.reward) << "scene " << scene.scene;
            EXPECT_EQ(row.sceneLocationId, entryScene.at(scene.scene)) << "scene " << scene.scene;
        }
    }
}

// Taking object 8 sets the status of step 2 and nothing else.
TEST_F(Hints, TakingAnObjectMarksOnlyItsStep) {
    const TGameLogic before = game;
    game.updateTheHintSystem(8);  // Metal Ring
    EXPECT_EQ(differences(game, before), Lines{"logicHint[2].status"});
    game.updateTheHintSystem(94);  // Green Crystal
    EXPECT_EQ(game.logicHint[159].status, 1);
}

// None of these ids completes a step when taken. Rewards are marked by finishScene, some objects
// are marked by other events, and the last ids are out of range.
TEST_F(Hints, ObjectsWithoutAPickUpStepChangeNothing) {
    const TGameLogic before = game;
    // -1 (a quest object without inventory object), rewards of hidden-object
    // scenes, objects whose step completes by another event, numbers out of range
    for (int object : {-1, 0, 2, 35, 54, 67, 79, 95, 96, 1000}) game.updateTheHintSystem(object);
    EXPECT_EQ(differences(game, before), Lines{});
}

// The list holds steps 0 to 171, so -1 and 172 are ignored. An empty game's list is not grown by
// taking an object.
TEST_F(Hints, MarkingStepsOutsideTheListIsHarmless) {
    const TGameLogic before = game;
    game.markHintDone(-1);
    game.markHintDone(172);
    EXPECT_EQ(differences(game, before), Lines{});
    TGameLogic empty;
    empty.updateTheHintSystem(8);
    EXPECT_TRUE(empty.logicHint.empty());
}

// newHintSystem resets hintSystemId to 0 and rebuilds all 172 steps as pending, whatever was done
// before.
TEST_F(Hints, NewHintSystemMakesEveryStepPendingAgain) {
    completeSteps(50);
    game.hintSystemId = 3;
    game.newHintSystem();
    EXPECT_EQ(game.hintSystemId, 0);
    EXPECT_EQ(game.numberOfLogicHints, 172);
    for (const THintSystem& step : game.logicHint) EXPECT_EQ(step.status, 0);
}

// repairAfterLoad sets step 143's scene from 45 back to 41 and keeps its status. A list too short
// to have step 143 is left as it is.
TEST_F(Hints, LoadedGameGetsTheMagnetStepBackOnTheBoat) {
    game.logicHint[143].sceneLocationId = 45;
    game.logicHint[143].status = 1;
    game.repairAfterLoad();
    EXPECT_EQ(game.logicHint[143].sceneLocationId, 41);
    EXPECT_EQ(game.logicHint[143].status, 1);

    TGameLogic shortList;
    shortList.logicHint.resize(10);
    shortList.numberOfLogicHints = 10;
    shortList.repairAfterLoad();  // nothing to repair, nothing read out of bounds
    EXPECT_EQ(shortList.logicHint.size(), 10u);
}

// ---- what the hint points at

TEST_F(Hints, AtTheRightPlaceTheHintPuffsAtTheSpot) {
    // The first pending step is 0, searched for in scene 1. Standing there gives the spot to puff
    // at and one console line with the object and coordinates, and no destination picture.
    game.currentSceneID = 1;
    const HintAdvice advice = adviseHint(game);
    EXPECT_EQ(advice.step, 0);
    EXPECT_TRUE(advice.atPlace);
    EXPECT_EQ(advice.spotX, 929);
    EXPECT_EQ(advice.spotY, 489);
    EXPECT_TRUE(advice.destinationPicture.empty());
    EXPECT_EQ(advice.consoleLines, Lines{"Search for the: Chisel at: 929;489"});
}

// Away from the step's scene, the picture file is numbered by the step's scene id: hint/1.png for
// the Car in scene 1, and hint/0.png for the Front Gate in scene 0 further down.
TEST_F(Hints, ElsewhereTheHintNamesThePlaceAndShowsItsPicture) {
    game.currentSceneID = 0;
    const HintAdvice advice = adviseHint(game);
    EXPECT_EQ(advice.step, 0);
    EXPECT_FALSE(advice.atPlace);
    EXPECT_EQ(advice.destinationPicture, "zip::graphics.zip//graphics/gui/hint/1.png");
    EXPECT_EQ(advice.consoleLines,
              (Lines{"You should go to: Car", "And search for the: Chisel"}));
}

// Step 1 has object -1. In its scene it counts as at the place, and its console line gives only
// the coordinates.
TEST_F(Hints, AnActionStepHasNothingToSearchFor) {
    completeSteps(1);
    game.currentSceneID = 0;
    HintAdvice advice = adviseHint(game);
    EXPECT_EQ(advice.step, 1);
    EXPECT_TRUE(advice.atPlace);
    EXPECT_EQ(advice.consoleLines, Lines{"nu e nimic de cautat. coordonate:  415;460"});

    game.currentSceneID = 4;
    advice = adviseHint(game);
    EXPECT_EQ(advice.destinationPicture, "zip::graphics.zip//graphics/gui/hint/0.png");
    EXPECT_EQ(advice.consoleLines, Lines{"You should go to: Front Gate"});
}

// Object 8 completes step 2 early, but step 0 stays first while it is pending. Scene 2's first
// pass completes step 0, leaving step 1. Marking step 1 then skips the already done step 2 and
// leads to step 3.
TEST_F(Hints, AnObjectFoundEarlyDoesNotMoveTheHint) {
    game.updateTheHintSystem(8);
    game.currentSceneID = 1;
    EXPECT_EQ(adviseHint(game).step, 0);
    game.finishScene(2);
    EXPECT_EQ(adviseHint(game).step, 1);
    game.markHintDone(1);
    EXPECT_EQ(adviseHint(game).step, 3);  // step 2 was done early
}

// With all 172 steps done the step is -1 and nothing is shown. A default game with no list gives
// -1 too.
TEST_F(Hints, WithEveryStepDoneThereIsNothingToShow) {
    completeSteps(172);
    const HintAdvice advice = adviseHint(game);
    EXPECT_EQ(advice.step, -1);
    EXPECT_TRUE(advice.consoleLines.empty());
    EXPECT_TRUE(advice.destinationPicture.empty());
    EXPECT_EQ(adviseHint(TGameLogic()).step, -1);
}

// adviseHint only reads the game; a hint press must not count as progress.
TEST_F(Hints, AskingForAHintNeverMarksAStep) {
    game.currentSceneID = 1;
    const TGameLogic before = game;
    adviseHint(game);
    EXPECT_EQ(differences(game, before), Lines{});
}

}  // namespace

// What a hint press would show, for progress states along the game. Scene 9 is a
// time scene (its crystal moves through time), 2 a hidden-object scene.
TEST_F(Hints, WhatTheHintShowsAlongTheGame) {
    // Two visible entries, in slots 3 and 7. Slot 7 is the last visible one, so a hidden-object
    // hint flashes it, as the "flash 7 \"Lamp\"" case expects.
    std::array<TGuiObject, 12> listed{};
    listed[3] = TGuiObject{"Hammer", 100, 100, 1, 20, 20};
    listed[7] = TGuiObject{"Lamp", 300, 100, 1, 20, 20};
    struct Case {
        const char* name;
        int stepsDone;  // steps 0 .. stepsDone-1 are done
        int scene, sceneType;
        const char* shows;
    };
    // describeHint writes "puff x y" at the step's place, "go scene \"name\"" elsewhere, "search"
    // for an object to find, "flash slot \"name\"" in a hidden-object scene (type 2), and "none"
    // in a time scene (type 3) or when every step is done.
    const Case cases[] = {
        {"new game, at the car", 0, 1, 0, "step 0 puff 929 489 search \"Chisel\""},
        {"new game, elsewhere", 0, 5, 0, "step 0 go 1 \"Car\" search \"Chisel\""},
        {"action at the gate", 1, 0, 0, "step 1 puff 415 460"},
        {"puzzle step, from the road", 3, 1, 0, "step 3 go 0 \"Front Gate\""},
        {"in a hidden-object scene", 4, 5, 2, "step 4 flash 7 \"Lamp\""},
        {"a step in a time scene, from elsewhere", 32, 3, 0, "step 32 go 9 \"Dinning Room\" search \"Gearwheel Dining\""},
        {"standing in that time scene", 32, 9, 3, "step 32 none"},
        {"the last step, there", 171, 81, 0, "step 171 puff 262 355"},
        {"the last step, elsewhere", 171, 50, 0, "step 171 go 81 \"Cave Tunnel 2\""},
        {"every step done", 172, 81, 0, "none"},
    };
    // Each case builds a new game, because completeSteps adds to the steps already marked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.createNewGame();
        completeSteps(c.stepsDone);
        game.currentSceneID = c.scene;
        game.currentSceneType = c.sceneType;
        // The scene type is passed in as well as set on the game, together with the list of hidden
        // objects the hint may flash.
        const HintAdvice advice = adviseHintInScene(game, c.sceneType, listed);
        EXPECT_EQ(describeHint(game, advice, listed), c.shows);
    }
}

// hiddenObjectToFlash returns the highest index of a visible entry, or -1 when none is visible. In
// a hidden-object scene with nothing visible the hint shows nothing.
TEST_F(Hints, HiddenObjectHintTakesTheLastListedEntry) {
    std::array<TGuiObject, 12> listed{};
    EXPECT_EQ(hiddenObjectToFlash(listed), -1);
    listed[0].isVisible = 1;
    EXPECT_EQ(hiddenObjectToFlash(listed), 0);
    listed[11].isVisible = 1;
    EXPECT_EQ(hiddenObjectToFlash(listed), 11);
    EXPECT_EQ(adviseHintInScene(game, 2, listed).shows, HintShows::HiddenObject);
    listed = {};
    EXPECT_EQ(adviseHintInScene(game, 2, listed).shows, HintShows::Nothing);
}

// Every way of marking steps only ever sets them from 0 to 1: run them all, twice,
// on a game where every step is done, and on a fresh game where they mark only.
TEST_F(Hints, StepsOnlyEverGoFromPendingToDone) {
    // Runs every marking path in turn: objects -1 to 96, minigames 0 to 13, and five finishes for
    // each of scenes 0 to 85. The whole run is done twice, so repeats are covered too.
    auto markEveryWay = [](TGameLogic& g) {
        for (int round = 0; round < 2; ++round) {
            for (int object = -1; object < 97; ++object) g.updateTheHintSystem(object);
            for (int minigame = 0; minigame < 14; ++minigame) applyMinigameCompletion(g, minigame);
            for (int scene = 0; scene < 86; ++scene)
                for (int pass = 0; pass < 5; ++pass) g.finishScene(scene);
        }
    };
    // On a game where every step is done, the marking must not reset any step or push it past 1.
    completeSteps(172);
    markEveryWay(game);
    for (const THintSystem& step : game.logicHint) EXPECT_EQ(step.status, 1);

    // A fresh game shows that the marking paths do mark steps, and that every status stays 0 or 1;
    // the count of steps done has to exceed 60.
    TGameLogic fresh;
    fresh.createNewGame();
    markEveryWay(fresh);
    int done = 0;
    for (const THintSystem& step : fresh.logicHint) {
        EXPECT_TRUE(step.status == 0 || step.status == 1);
        done += step.status;
    }
    EXPECT_GT(done, 60) << "the objects, the puzzles and the hidden-object passes mark their steps";
}
