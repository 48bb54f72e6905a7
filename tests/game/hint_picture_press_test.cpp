// The press that closes the hint's picture, through whole frames: the adventure
// click rules run before the interface in a frame, and that press must reach
// neither them nor anything else; the next press acts as usual.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "gui/gui.h"
#include "scenes/scene.h"
#include "support/game_driver.h"

namespace {

// A press at the front gate that a click rule acts on, and what it changes.
struct ActingPress {
    const char* what;
    int held;  // the inventory object on the cursor, -1 none
    int questObject;  // pressed at its middle, or -1 for the point below
    int x, y;
    bool (*acted)();
};

void PrintTo(const ActingPress& press, std::ostream* out) { *out << press.what; }

const ActingPress pressesThatAct[] = {
    {"an empty hand on the torn page takes it", -1, 0, 0, 0,
     [] { return gameLogic->logicObject[0].isAlive == 0; }},
    {"the chisel on the loose bricks breaks them", 0, -1, 418, 455,
     [] { return gameLogic->logicFlag[2] == 1; }},
};

class HintPicturePress : public testing::TestWithParam<ActingPress> {
protected:
    void SetUp() override {
        game.playInTheFirstScene();
        ASSERT_EQ(gameLogic->currentSceneID, 0);
    }

    // The middle of quest object `id` of the scene shown (above the interface bar).
    void questObjectAt(int id, int& x, int& y) {
        for (const TQuestObject& object : gameApp->myScene->qo) {
            if (object.Id != id) continue;
            x = object.PosX + object.imgWidth / 2 - screenOffsetX;
            y = std::min(object.PosY + object.imgHeight / 2, 580);
            return;
        }
        FAIL() << "no quest object " << id << " in the scene";
    }

    bool drawn(const std::string& ending) const {
        return std::any_of(game.backend->lastFrame().begin(), game.backend->lastFrame().end(),
                           [&](const platform::DrawCall& call) { return call.name.ends_with(ending); });
    }

    GameDriver game;
};

INSTANTIATE_TEST_SUITE_P(FrontGate, HintPicturePress, testing::ValuesIn(pressesThatAct));

TEST_P(HintPicturePress, ThePressThatClosesThePictureOnlyClosesIt) {
    const ActingPress& c = GetParam();
    SCOPED_TRACE(c.what);
    int x = c.x, y = c.y;
    if (c.questObject != -1) questObjectAt(c.questObject, x, y);
    if (c.held != -1) {
        gameLogic->InvetoryObject[static_cast<size_t>(c.held)].taken = 1;
        objectInHand = c.held;
    }
    TGui& gui = *gameApp->myGui;
    gui.createHintSpoof(1);  // the picture of the car, as a hint elsewhere opens it
    game.frames(1);
    ASSERT_TRUE(drawn("hint/1.png"));

    game.click(x, y);
    EXPECT_EQ(gui.isHintSpoofPlaying, 0);
    EXPECT_FALSE(drawn("hint/1.png"));
    EXPECT_FALSE(c.acted()) << "the press that closed the picture acted on the scene";
    EXPECT_EQ(objectInHand, c.held) << "a held object stays on the cursor";
    EXPECT_EQ(guiMode, 0);
    EXPECT_EQ(fadeState, 0);

    game.click(x, y);
    EXPECT_TRUE(c.acted()) << "the next press acts as usual";
}

}  // namespace
