// The journal button's animation over whole frames: a page whose trail arrives
// while the mouse rests on the button after its hover has played plays the
// button once more to its end, and the hover rules of the bar go on after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/gui.h"
#include "support/game_driver.h"

namespace {

class JournalButton : public testing::Test {
protected:
    void SetUp() override {
        game.playInTheFirstScene();
    }

    // The middle of a rectangle of the bar.
    static void middle(const TRect& rect, int& x, int& y) {
        x = rect.X + rect.Width / 2 - screenOffsetX;
        y = rect.Y + rect.Height / 2;
    }

    // The frame the journal button was drawn with in the last frame (-1: not drawn).
    int buttonFrame() const {
        for (const platform::DrawCall& call : game.backend->lastFrame())
            if (call.name.ends_with("/journal.png")) return call.frame;
        return -1;
    }

    // The button's frames over `count` frames of play.
    std::vector<int> buttonFrames(int count) {
        std::vector<int> seen;
        for (int i = 0; i < count; ++i) {
            game.frames(1);
            seen.push_back(buttonFrame());
        }
        return seen;
    }

    bool drawn(const std::string& ending) const {
        return std::any_of(game.backend->lastFrame().begin(), game.backend->lastFrame().end(),
                           [&](const platform::DrawCall& call) { return call.name.ends_with(ending); });
    }

    // Whether the frames rise from the start (the first step may come in the very
    // first frame) to the last frame and hold it.
    static bool playsToItsEnd(const std::vector<int>& frames) {
        return !frames.empty() && frames.front() <= 1 && std::is_sorted(frames.begin(), frames.end()) &&
               frames.back() == 9;
    }

    GameDriver game;
};

TEST_F(JournalButton, APageArrivingAfterTheHoverPlayedPlaysItAgainAndReleasesTheBar) {
    TGui& gui = *gameApp->myGui;
    int journalX = 0, journalY = 0, crystalX = 0, crystalY = 0;
    middle(gui.rectButtonJournal, journalX, journalY);
    middle(gui.rectCrystal, crystalX, crystalY);
    ASSERT_EQ(gui.animBlueCrystalFillCurrentFrame, 5) << "a full crystal spins under the mouse";

    game.backend->setMouse(journalX, journalY);
    game.frames(60);
    ASSERT_EQ(buttonFrame(), 9) << "the hover has played and holds its last frame";

    // A page found in the scene sends its trail to the button, as the rules do.
    gui.guiParticle.make(640, 300);
    std::vector<int> afterArrival;
    for (int i = 0; i < 500 && gui.guiParticle.isActive == 1; ++i) game.frames(1);
    ASSERT_EQ(gui.guiParticle.isActive, 0) << "the trail arrives";
    afterArrival.push_back(buttonFrame());
    for (int frame : buttonFrames(60)) afterArrival.push_back(frame);
    EXPECT_TRUE(playsToItsEnd(afterArrival)) << "the forced animation plays from its first frame to its last";
    EXPECT_EQ(gui.flagForceAnimation, 0);

    // Elsewhere the bar rests; the crystal spins only while the mouse is on it.
    game.backend->setMouse(640, 300);
    game.frames(2);
    EXPECT_EQ(buttonFrame(), 0);
    game.backend->setMouse(crystalX, crystalY);
    game.frames(2);
    EXPECT_TRUE(drawn("bluespin.png"));
    game.backend->setMouse(640, 300);
    game.frames(2);
    EXPECT_FALSE(drawn("bluespin.png")) << "the crystal's hover label stays behind";
    EXPECT_EQ(gui.flagUIAnimationName, "null");

    game.backend->setMouse(journalX, journalY);
    EXPECT_TRUE(playsToItsEnd(buttonFrames(60))) << "a later hover animates the button again";
}

}  // namespace
