// The fusebox (minigame 5): eight buttons pressed in one fixed order, each lighting
// its bulb; a wrong press lets every button up again.
#include <algorithm>

#include "menus/story.h"
#include "minigames/minigame_fixture.h"
#include "minigames/minigame_fusebox.h"

namespace {

using Row = std::array<int, 8>;

// The buttons stand 24 pixels apart from x 547, between y 451 and 509.
int buttonX(int button) { return 547 + 24 * button + 12; }
// Vertical middle of the button row, which spans y 451 to 509.
constexpr int buttonY = 480;

class Fusebox : public MinigameTest {
protected:
    TMiniGameFusebox& fusebox() { return dynamic_cast<TMiniGameFusebox&>(puzzle(5)); }
    // Clicks each listed button at its centre, 547 + 24·b + 12. For example, button 4 is at x 655.
    void press(std::initializer_list<int> buttons) {
        for (const int button : buttons) game.click(buttonX(button), buttonY);
    }
    Row down() { return fusebox().buttonPressed; }
    Row lit() { return fusebox().becAprins; }
    // True only if some captured console line equals line exactly.
    bool printed(const std::string& line) {
        const auto& lines = platform::capturedConsole();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(Fusebox, TheOrderFromTheLeftBringsThePowerBack) {
    enter(5, 23);
    EXPECT_EQ(fusebox().buttonsStatus, 0);
    // Buttons 5, 1, 2, 8, 4, 6, 7 and 3 counted from one.
    press({4, 0, 1, 7, 3, 5, 6});
    // buttonsStatus counts correct presses in order, so it is 7 after seven.
    EXPECT_EQ(fusebox().buttonsStatus, 7);
    // Every button except 2, the last one in the order, is down, and each lit bulb matches its
    // pressed button.
    EXPECT_EQ(down(), (Row{1, 1, 0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(lit(), down());
    ASSERT_EQ(fusebox().isFinished, 0);
    press({2});
    EXPECT_EQ(fusebox().isFinished, 1);
    EXPECT_EQ(gameLogic->logicMinigame[5].sceneOpen, 0);
    // Finishing sets flag 18 to 2, opens four scenes, and starts dialog 4 in gui mode 7.
    EXPECT_EQ(gameLogic->logicFlag[18], 2);
    for (const int scene : {7, 8, 25, 34}) EXPECT_EQ(gameLogic->logicScene[scene].sceneOpen, 1) << scene;
    EXPECT_EQ(gameLogic->logicHint[14].status, 1);
    EXPECT_EQ(guiMode, 7);
    EXPECT_EQ(story->currentDialogID, 4);
    game.settleFade();
    EXPECT_EQ(gameLogic->currentSceneType, 0);
    EXPECT_EQ(gameLogic->currentSceneID, 23);
}

TEST_F(Fusebox, AWrongPressLetsEveryButtonUp) {
    enter(5, 23);
    press({4, 0, 1});
    EXPECT_EQ(lit(), (Row{1, 1, 0, 0, 1, 0, 0, 0}));
    // After 4, 0 and 1 the order expects 7, so pressing 2 is wrong. All buttons and bulbs go back
    // up, and the count returns to 0.
    press({2});
    EXPECT_EQ(down(), Row{}) << "the wrong button is let up as well";
    EXPECT_EQ(lit(), Row{});
    EXPECT_EQ(fusebox().buttonsStatus, 0);

    // A button that is already down counts as a press like any other.
    press({4, 4});
    // The first 4 is correct (count 1). The second 4 is not the expected 0, so it resets
    // everything.
    EXPECT_EQ(down(), Row{});
    EXPECT_EQ(fusebox().buttonsStatus, 0);

    press({4, 0, 1, 7, 3, 5, 6, 2});
    EXPECT_EQ(fusebox().isFinished, 1) << "the order still works after wrong presses";
}

TEST_F(Fusebox, OnlyTheRowOfButtonsAnswers) {
    enter(5, 23);
    platform::captureConsole(true, false);
    // (739 − 547) / 24 = 8 is past the last button index, 7, so the press is logged but nothing
    // goes down.
    game.click(739, buttonY);  // past the eighth button: number 8
    EXPECT_TRUE(printed("tmpButonApasat: 8"));
    EXPECT_EQ(down(), Row{});
    EXPECT_EQ(fusebox().buttonsStatus, 0);

    // The box's edges are outside; its first inner pixel is button 0.
    const int misses[][2] = {{547, buttonY}, {740, buttonY}, {buttonX(4), 451}, {buttonX(4), 509}, {buttonX(4), 300}};
    for (const auto& at : misses) game.click(at[0], at[1]);
    EXPECT_EQ(down(), Row{});
    game.click(548, 452);
    EXPECT_TRUE(printed("tmpButonApasat: 0"));
    EXPECT_EQ(down(), Row{}) << "button 0 is not the first of the order";
    // (594 − 547) / 24 gives 1.96, which truncates to 1, so this is button 1's last column. Its y
    // of 508 is the last inner row.
    game.click(571 + 23, 508);
    EXPECT_TRUE(printed("tmpButonApasat: 1"));
    platform::captureConsole(false);
}

TEST_F(Fusebox, LeavingKeepsTheButtonsAndResetLetsThemUp) {
    enter(5, 23);
    EXPECT_EQ(gameLogic->logicMinigame[5].sceneMayBePlayed, 1) << "no object is needed";
    press({4, 0});
    leave();
    EXPECT_EQ(gameLogic->currentSceneID, 23);
    enter(5, 23);
    EXPECT_EQ(down(), (Row{1, 0, 0, 0, 1, 0, 0, 0}));
    // Leaving kept both down buttons and the count of 2.
    EXPECT_EQ(fusebox().buttonsStatus, 2);

    pressHelp();
    EXPECT_EQ(fusebox().showHelp, 1);
    press({1});
    EXPECT_EQ(fusebox().showHelp, 0);
    EXPECT_EQ(fusebox().buttonsStatus, 2) << "the press only closed the help";

    pressReset();
    EXPECT_EQ(down(), Row{});
    EXPECT_EQ(lit(), Row{});
    EXPECT_EQ(fusebox().buttonsStatus, 0);

    // A held object is dropped by a press, which still presses the button.
    hold(15);
    // The press drops object 15 and still counts. Button 4 is first in the order, so the count
    // becomes 1.
    press({4});
    EXPECT_EQ(objectInHand, -1);
    EXPECT_EQ(fusebox().buttonsStatus, 1);
}

TEST_F(Fusebox, EveryPictureIsInThePack) {
    platform::recordLoads(true);
    enter(5, 23);
    int loads = 0;
    for (const platform::LoadRecord& load : platform::loadRecords()) {
        if (load.url.find("minigame") == std::string::npos) continue;
        ++loads;
        EXPECT_TRUE(load.ok) << load.url;
    }
    platform::recordLoads(false);
    // Eighteen loaded pictures are expected, and each must have loaded successfully.
    EXPECT_EQ(loads, 18) << "background, help, eight buttons and eight bulbs";
}

}  // namespace
