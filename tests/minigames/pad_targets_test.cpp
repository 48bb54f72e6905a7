// What a gamepad's pointer finds in a puzzle, at the places the puzzle takes its
// presses: the help and reset buttons once it may be played (in either width of
// the screen), and the BACK plate as the way back out of it.
#include <algorithm>

#include "minigames/minigame_fixture.h"
#include "minigames/minigame_gate.h"

namespace {

using platform::PointerTarget;
using Role = PointerTarget::Role;

class PuzzleTargets : public MinigameTest {
protected:
    TMiniGameGate& gate() { return dynamic_cast<TMiniGameGate&>(puzzle(2)); }
    // What the game lists for the pad after a frame.
    std::vector<PointerTarget> listed() {
        game.frames(1);
        return platform::pointerTargets();
    }
    // The listed things on the panel beside the puzzle, top to bottom.
    std::vector<PointerTarget> onThePanel() {
        std::vector<PointerTarget> panel;
        for (const PointerTarget& t : listed())
            if (t.centreX() > 900 && t.centreY() > 480 && t.centreY() < 600) panel.push_back(t);
        std::sort(panel.begin(), panel.end(), [](auto& a, auto& b) { return a.y < b.y; });
        return panel;
    }
    void pressAt(const PointerTarget& t) { game.click(t.centreX(), t.centreY()); }
};

TEST_F(PuzzleTargets, HelpAndResetOnceThePuzzleMayBePlayed) {
    enter(2, 0);
    EXPECT_TRUE(onThePanel().empty()) << "no panel while the ring is missing";
    hold(8);
    game.click(640, 329);
    ASSERT_EQ(gate().isRing, 1);

    for (const int offset : {0, 128}) {
        screenOffsetX = offset;
        const std::vector<PointerTarget> panel = onThePanel();
        ASSERT_EQ(panel.size(), 2u) << "offset " << offset;
        gate().showHelp = 0;
        pressAt(panel[0]);
        EXPECT_EQ(gate().showHelp, 1) << "help, offset " << offset;
        gate().showHelp = 0;
        game.click(640 - offset, 329 - 200);  // the outer ring turns
        ASSERT_NE(gate().ringAngle[0], 30);
        pressAt(panel[1]);
        EXPECT_EQ(gate().ringAngle, (std::array<int, 3>{30, 45, 90})) << "reset, offset " << offset;
    }
    screenOffsetX = 0;
}

TEST_F(PuzzleTargets, TheBackPlateIsTheWayOut) {
    enter(2, 0);
    const auto targets = listed();
    const auto back = std::find_if(targets.begin(), targets.end(), [](auto& t) { return t.role == Role::Back; });
    ASSERT_NE(back, targets.end());
    pressAt(*back);
    game.settleFade();
    EXPECT_EQ(gameLogic->currentSceneType, 0);
    EXPECT_EQ(gameLogic->currentSceneID, 0);
}

}  // namespace
