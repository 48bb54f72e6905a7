// The walkthrough behind the hint button: its content, how steps get done, and
// what the hint points at.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "progress/game_logic.h"
#include "progress/hint_advice.h"
#include "progress/hint_walkthrough.h"
#include "progress/scene_completion.h"
#include "record_diff.h"

namespace {

using progress_test::differences;
using Lines = std::vector<std::string>;

class Hints : public testing::Test {
protected:
    void SetUp() override { game.createNewGame(); }
    void completeSteps(int upTo) {
        for (int i = 0; i < upTo; ++i) game.markHintDone(i);
    }
    TGameLogic game;
};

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

TEST(HintWalkthrough, RowsAreNumberedInOrder) {
    for (size_t i = 0; i < hintWalkthrough.size(); ++i)
        EXPECT_EQ(hintWalkthrough[i].step, static_cast<int>(i));
}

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

TEST(HintWalkthrough, TakingAnObjectCompletesTheStepAboutIt) {
    for (const HintObjectStep& pair : hintStepOfTakenObject)
        EXPECT_EQ(hintWalkthrough[pair.step].objectId, pair.objectId) << "step " << pair.step;
}

// Every hidden-object reward is the object of its step, and the step sends the
// player to the scene the hidden-object scene is entered from.
TEST(HintWalkthrough, HiddenObjectRewardsPointAtTheEntryScene) {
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

TEST_F(Hints, TakingAnObjectMarksOnlyItsStep) {
    const TGameLogic before = game;
    game.updateTheHintSystem(8);  // Metal Ring
    EXPECT_EQ(differences(game, before), Lines{"logicHint[2].status"});
    game.updateTheHintSystem(94);  // Green Crystal
    EXPECT_EQ(game.logicHint[159].status, 1);
}

TEST_F(Hints, ObjectsWithoutAPickUpStepChangeNothing) {
    const TGameLogic before = game;
    // -1 (a quest object without inventory object), rewards of hidden-object
    // scenes, objects whose step completes by another event, numbers out of range
    for (int object : {-1, 0, 2, 35, 54, 67, 79, 95, 96, 1000}) game.updateTheHintSystem(object);
    EXPECT_EQ(differences(game, before), Lines{});
}

TEST_F(Hints, MarkingStepsOutsideTheListIsHarmless) {
    const TGameLogic before = game;
    game.markHintDone(-1);
    game.markHintDone(172);
    EXPECT_EQ(differences(game, before), Lines{});
    TGameLogic empty;
    empty.updateTheHintSystem(8);
    EXPECT_TRUE(empty.logicHint.empty());
}

TEST_F(Hints, NewHintSystemMakesEveryStepPendingAgain) {
    completeSteps(50);
    game.hintSystemId = 3;
    game.newHintSystem();
    EXPECT_EQ(game.hintSystemId, 0);
    EXPECT_EQ(game.numberOfLogicHints, 172);
    for (const THintSystem& step : game.logicHint) EXPECT_EQ(step.status, 0);
}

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
    game.currentSceneID = 1;
    const HintAdvice advice = adviseHint(game);
    EXPECT_EQ(advice.step, 0);
    EXPECT_TRUE(advice.atPlace);
    EXPECT_EQ(advice.spotX, 929);
    EXPECT_EQ(advice.spotY, 489);
    EXPECT_TRUE(advice.destinationPicture.empty());
    EXPECT_EQ(advice.consoleLines, Lines{"Search for the: Chisel at: 929;489"});
}

TEST_F(Hints, ElsewhereTheHintNamesThePlaceAndShowsItsPicture) {
    game.currentSceneID = 0;
    const HintAdvice advice = adviseHint(game);
    EXPECT_EQ(advice.step, 0);
    EXPECT_FALSE(advice.atPlace);
    EXPECT_EQ(advice.destinationPicture, "zip::graphics.zip//graphics/gui/hint/1.png");
    EXPECT_EQ(advice.consoleLines,
              (Lines{"You should go to: Car", "And search for the: Chisel"}));
}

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

TEST_F(Hints, AnObjectFoundEarlyDoesNotMoveTheHint) {
    game.updateTheHintSystem(8);
    game.currentSceneID = 1;
    EXPECT_EQ(adviseHint(game).step, 0);
    game.finishScene(2);
    EXPECT_EQ(adviseHint(game).step, 1);
    game.markHintDone(1);
    EXPECT_EQ(adviseHint(game).step, 3);  // step 2 was done early
}

TEST_F(Hints, WithEveryStepDoneThereIsNothingToShow) {
    completeSteps(172);
    const HintAdvice advice = adviseHint(game);
    EXPECT_EQ(advice.step, -1);
    EXPECT_TRUE(advice.consoleLines.empty());
    EXPECT_TRUE(advice.destinationPicture.empty());
    EXPECT_EQ(adviseHint(TGameLogic()).step, -1);
}

TEST_F(Hints, AskingForAHintNeverMarksAStep) {
    game.currentSceneID = 1;
    const TGameLogic before = game;
    adviseHint(game);
    EXPECT_EQ(differences(game, before), Lines{});
}

}  // namespace
