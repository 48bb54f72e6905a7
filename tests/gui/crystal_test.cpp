// The crystal: the blue hint crystal charging and spent on a hint (puff, the
// destination picture, the hidden-object flash), the magenta time crystal, and
// how the crystal area is drawn in each kind of scene.
#include "core/game_wide.h"
#include "gui_fixture.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace guitest {
namespace {

constexpr int crystalX = 1078, crystalY = 683;  // inside rectCrystal

// Adds helpers that put the game in a scene and that set or read the hint state the crystal works
// on.
class CrystalTest : public GuiTest {
protected:
    // Sets the fixture's scene and gameLogic's current scene together so they match. The type
    // defaults to 0; the tests below use 2 for hidden-object scenes and 3 for time scenes.
    void inScene(int id, int type = 0) {
        scene.sceneID = id;
        scene.sceneType = type;
        gameLogic->currentSceneID = id;
        gameLogic->currentSceneType = type;
    }
    // Frames 0 to 4 still count as charging in DoesNotFireBeforeItIsFull. After this call, every
    // press test expects the crystal to be spent.
    void fillBlue() { gui.resetCrystal(0); }
    // A snapshot of every hint step's status. Tests compare it before and after presses to show
    // that no step was marked.
    std::vector<int> statuses() const {
        std::vector<int> out;
        for (const THintSystem& step : gameLogic->logicHint) out.push_back(step.status);
        return out;
    }
};

// The clock starts at 1000. At 11000, exactly 10000 ms later, no step is given. At 11001 the first
// step is.
TEST_F(CrystalTest, ChargesOneStepPerTenSecondsOfPlay) {
    backend->setTime(1000);
    gui.emptyTheBlueCrystal();
    gui.update(11000, 0, 0);
    EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, 0) << "a step waits more than 10000 ms";
    gui.update(11001, 0, 0);
    EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, 1);
    // A long pause in an overlay gives at most one step back in play.
    guiMode = 2;
    gui.update(60000, 0, 0);
    EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, 1);
    guiMode = 0;
    // 60001 is 50000 ms after the step at 11001. Yet only one step comes back once guiMode is 0
    // again.
    gui.update(60001, 0, 0);
    EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, 2);
    // Thirteen updates 10001 ms apart follow (70002 up to 190014), which is more than the three
    // steps still to fill.
    for (float t = 70002; t < 200000; t += 10001) gui.update(t, 0, 0);
    EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, 5) << "full after five steps, and it stays full";
}

// With dificulty 1 a step needs more than 20000 ms. From a start at 0, 15000 gives nothing and
// 20001 gives the first step.
TEST_F(CrystalTest, HardDifficultyChargesInTwentySeconds) {
    gameLogic->dificulty = 1;
    backend->setTime(0);
    gui.emptyTheBlueCrystal();
    gui.update(15000, 0, 0);
    EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, 0);
    gui.update(20001, 0, 0);
    EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, 1);
}

// Presses on each charging frame from 0 to 4. Each one is refused with wrong.wav, and none spends
// the charge or prints a hint.
TEST_F(CrystalTest, DoesNotFireBeforeItIsFull) {
    inScene(1);
    const std::vector<int> before = statuses();
    for (int frame = 0; frame <= 4; ++frame) {
        SCOPED_TRACE(frame);
        gui.animBlueCrystalFillCurrentFrame = frame;
        press(crystalX, crystalY);
        EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, frame) << "a press does not spend a charging crystal";
        EXPECT_EQ(gui.isSpoofPlaying, 0);
        EXPECT_EQ(gui.isHintSpoofPlaying, 0);
        EXPECT_FALSE(pressStillDown());
    }
    EXPECT_TRUE(heard("wrong.wav"));
    EXPECT_FALSE(heard("hint.wav"));
    EXPECT_FALSE(printed("Search for the: Chisel at: 929;489"));
    EXPECT_EQ(statuses(), before);
}

// The puff's top-left is the chisel's spot less 64 on each axis: (929 - 64, 489 - 64) = (865,
// 425).
TEST_F(CrystalTest, FullCrystalAtTheSpotPuffsOverIt) {
    inScene(1);  // step 0: the chisel, found in the car's hidden-object scene
    fillBlue();
    press(crystalX, crystalY);
    EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, 0);
    EXPECT_TRUE(heard("hint.wav"));
    EXPECT_TRUE(printed("Search for the: Chisel at: 929;489"));
    ASSERT_EQ(gui.isSpoofPlaying, 1);
    EXPECT_EQ(gui.isHintSpoofPlaying, 0);
    drawFrame();
    const auto puff = picture("spoof.png");
    ASSERT_TRUE(puff);
    EXPECT_EQ(puff->x, 929 - 64);
    EXPECT_EQ(puff->y, 489 - 64);
    EXPECT_EQ(puff->state.blend, platform::Blend::Light);
    EXPECT_FALSE(pressStillDown());
}

// The press moves 128 left to hit the same crystal. The puff lands at 929 - 128 - 64 = 737.
TEST_F(CrystalTest, PuffMovesWithTheNarrowScreen) {
    screenOffsetX = 128;
    inScene(1);
    fillBlue();
    press(crystalX - 128, crystalY);
    EXPECT_EQ(gui.spoofPosX, 801 - 64);
}

// Scene 5 is not where step 0's object lies, so a press shows the destination picture with its
// smoke instead of a puff.
TEST_F(CrystalTest, ElsewhereItShowsThePlaceToGo) {
    inScene(5);
    fillBlue();
    press(crystalX, crystalY);
    EXPECT_TRUE(printed("You should go to: Car"));
    EXPECT_TRUE(printed("And search for the: Chisel"));
    ASSERT_EQ(gui.isHintSpoofPlaying, 1);
    drawFrame();
    const auto place = picture("hint/1.png");
    ASSERT_TRUE(place);
    EXPECT_EQ(place->x, 370);
    EXPECT_EQ(place->y, 137);
    EXPECT_EQ(countPictures("smoke.png"), TGui::numberOfHintPuffs);

    // The next press anywhere, even on a HUD button, only closes the picture.
    press(247, 662);
    EXPECT_EQ(gui.isHintSpoofPlaying, 0);
    EXPECT_EQ(guiMode, 0);
    drawFrame();
    EXPECT_FALSE(picture("hint/1.png"));
}

// Once step 0 is done, step 1 has no object to find, so the puff lands on the action point: 415 -
// 64 = 351.
TEST_F(CrystalTest, ActionStepAtThePlacePuffsWithoutAnObject) {
    gameLogic->markHintDone(0);
    inScene(0);  // step 1: use the chisel at the gate
    fillBlue();
    press(crystalX, crystalY);
    EXPECT_TRUE(printed("nu e nimic de cautat. coordonate:  415;460"));
    EXPECT_EQ(gui.isSpoofPlaying, 1);
    EXPECT_EQ(gui.spoofPosX, 415 - 64);
}

// Marks steps 0 to 171 as done. The crystal still empties and plays hint.wav, but it shows neither
// a puff nor a picture.
TEST_F(CrystalTest, WithEveryStepDoneTheCrystalIsSpentOnNothing) {
    for (int i = 0; i < 172; ++i) gameLogic->markHintDone(i);
    inScene(1);
    fillBlue();
    press(crystalX, crystalY);
    EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, 0);
    EXPECT_TRUE(heard("hint.wav"));
    EXPECT_EQ(gui.isSpoofPlaying, 0);
    EXPECT_EQ(gui.isHintSpoofPlaying, 0);
}

// Presses in scenes 1, 5 and 0. The second press in each round closes any destination picture;
// otherwise the next crystal press would only close it.
TEST_F(CrystalTest, HintsNeverMarkAStep) {
    const std::vector<int> before = statuses();
    for (int sceneId : {1, 5, 0}) {
        inScene(sceneId);
        fillBlue();
        press(crystalX, crystalY);
        press(600, 300);  // closes a destination picture
    }
    EXPECT_EQ(statuses(), before);
}

// Object 11 sits at x = 100 + 10·11 = 210 and is 41 by 30. The flash is centred at (210 + 20, 200
// + 15), so its top-left is that point less 64: (166, 151).
TEST_F(CrystalTest, HiddenObjectHintFlashesTheLastListedObject) {
    inScene(2, 2);
    for (size_t i = 0; i < hiddenObjectList.size(); ++i) {
        hiddenObjectList[i] = TGuiObject{"object " + std::to_string(i), 100 + 10 * static_cast<int>(i), 200, 1, 0, 0};
    }
    hiddenObjectList[11].width = 41;
    hiddenObjectList[11].height = 30;
    fillBlue();
    backend->setTime(5000);
    press(crystalX, crystalY);
    ASSERT_EQ(gui.flagPlayHintAnimation, 1);
    EXPECT_EQ(gui.hintAnimationPosX, 210 + 20 - 64);
    EXPECT_EQ(gui.hintAnimationPosY, 200 + 15 - 64);
    EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, 0);

    drawFrame();
    const auto flash = picture("fxHint.png");
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->x, 166);

    // Thirty frames of 20 ms, then it ends.
    int frames = 0;
    // Each update comes 21 ms after the last, past one 20 ms frame, so the loop counts animation
    // frames until the flag clears. The 7000 bound stops the loop if it never clears.
    for (float t = 5021; gui.flagPlayHintAnimation == 1 && t < 7000; t += 21) {
        gui.update(t, 0, 0);
        ++frames;
    }
    EXPECT_EQ(frames, 30);
}

// Uses the fixture's hiddenObjectList without filling it. No flash starts, but the charge is still
// spent.
TEST_F(CrystalTest, HiddenObjectHintWithNothingListedOnlySpendsTheCrystal) {
    inScene(2, 2);
    fillBlue();
    press(crystalX, crystalY);
    EXPECT_EQ(gui.flagPlayHintAnimation, 0);
    EXPECT_EQ(gui.animBlueCrystalFillCurrentFrame, 0);
}

// In a type-3 scene the magenta crystal needs no blue charge. The press starts a fade to
// scene.backInTime (10) with colour 255.
TEST_F(CrystalTest, TimeCrystalMovesThroughTimeWithAWhiteFade) {
    inScene(9, 3);
    scene.backInTime = 10;
    gui.emptyTheBlueCrystal();  // needs no charge
    press(crystalX, crystalY);
    EXPECT_EQ(fadeState, 1);
    EXPECT_EQ(fadeTargetId, 10);
    EXPECT_EQ(fadeTargetKind, 0);
    EXPECT_EQ(fadeColor, 255);
    EXPECT_TRUE(heard("portal.wav"));
    EXPECT_EQ(gui.isSpoofPlaying, 0) << "no hint in a time scene";
}

// In scene 84 the jump to 85 waits for logicFlag[107]. The button is released between presses so
// the second press counts as a new one.
TEST_F(CrystalTest, TimeCrystalOfTheLastRoomWaitsForItsFlag) {
    inScene(84, 3);
    scene.backInTime = 85;
    press(crystalX, crystalY);
    EXPECT_EQ(fadeState, 0);
    backend->setMouseButton(1, false);
    gameLogic->logicFlag[107] = 1;
    press(crystalX, crystalY);
    EXPECT_EQ(fadeState, 1);
    EXPECT_EQ(fadeTargetId, 85);
}

// Every scene type draws its crystal at (1058, 654). Blue types show the charge frame 3 set here.
// Type 3 shows the spinning magenta picture and its time label instead, so its frame is not
// checked.
TEST_F(CrystalTest, AreaShowsTheCrystalOfTheScene) {
    struct Case {
        int sceneType;
        const char* crystal;
        const char* label;  // nullptr: none
    };
    const Case cases[] = {{0, "bluefill.png", nullptr},
                          {2, "bluefill.png", nullptr},
                          {3, "magentaspin.png", "time_1057_735.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sceneType);
        scene.sceneType = c.sceneType;
        gui.animBlueCrystalFillCurrentFrame = 3;
        drawFrame();
        const auto crystal = picture(c.crystal);
        ASSERT_TRUE(crystal);
        EXPECT_EQ(crystal->x, 1058);
        EXPECT_EQ(crystal->y, 654);
        if (c.sceneType != 3) EXPECT_EQ(crystal->frame, 3);
        if (c.label) EXPECT_TRUE(picture(c.label));
    }
}

// Frame 4 is one short of full. Hovering sets the spincrystal animation, yet bluespin.png appears
// only after fillBlue.
TEST_F(CrystalTest, OnlyAFullBlueCrystalSpinsUnderTheMouse) {
    gui.animBlueCrystalFillCurrentFrame = 4;
    gui.update(0, crystalX, crystalY);
    ASSERT_EQ(gui.flagUIAnimationName, "spincrystal");
    drawFrame();
    EXPECT_FALSE(picture("bluespin.png"));
    fillBlue();
    drawFrame();
    EXPECT_TRUE(picture("bluespin.png"));
}

}  // namespace
}  // namespace guitest
