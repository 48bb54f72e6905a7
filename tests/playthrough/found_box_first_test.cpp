// A press that takes an object and also starts a dialogue or opens the journal:
// the object-found box comes first, what the press started follows once the
// box's OK is pressed, and reading it through leads back to play.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gui/gui.h"
#include "menus/story.h"
#include "scenes/scene.h"
#include "support/game_driver.h"

namespace {

using Frame = std::vector<platform::DrawCall>;

bool drawn(const Frame& frame, const std::string& pictureEnd) {
    for (const auto& call : frame)
        if (call.kind == platform::DrawCall::Kind::Image && call.name.ends_with(pictureEnd)) return true;
    return false;
}

bool wrote(const Frame& frame, const std::string& text) {
    for (const auto& call : frame)
        if (call.kind == platform::DrawCall::Kind::Text && call.name == text) return true;
    return false;
}

// The line in the dialogue box, when the box is on screen ("" for an empty line,
// which draws no text).
std::optional<std::string> dialogueLine(const Frame& frame) {
    if (!drawn(frame, "/gui/storyBox.png")) return std::nullopt;
    for (const auto& call : frame)
        if (call.kind == platform::DrawCall::Kind::Text && call.x == 400 && call.y == 570) return call.name;
    return "";
}

// The arrival before the press: the scene, and what the story has done by then.
void atTheSewerGrate(GameDriver& game) {
    game.goToScene(49);
    // The crowbar has pried the grate open: the blue crystal lies below it.
    gameLogic->logicFlag[44] = 2;
    gameLogic->logicHotspot[49].isActive = 0;
    gameLogic->logicObject[38].isAlive = 1;
}

void atTheSafe(GameDriver& game) {
    game.goToScene(83);
    gameLogic->logicObject[71].isAlive = 1;
    gameLogic->logicObject[72].isAlive = 1;
}

// The dialogue of the island's arrival has been read, so the story stands on
// the empty line that ended it when the safe is reached.
void atTheSafeAfterTheIsland(GameDriver& game) {
    for (TLogicObjective& objective : gameLogic->logicObjective) objective.isActive = 0;
    gameLogic->logicObjective[10].isActive = 1;
    game.goToScene(41);
    ASSERT_EQ(guiMode, 7);
    ASSERT_EQ(story->currentDialogID, 26);
    game.click(640, 300);
    game.click(640, 300);
    ASSERT_EQ(guiMode, 0);
    atTheSafe(game);
}

struct Case {
    const char* name;
    void (*arrive)(GameDriver&);
    int questObject;
    int gives;                       // the inventory object the box announces
    std::vector<std::string> lines;  // the dialogue read after the box, one press each
    const char* journalPage;         // or the page the journal opens on
};

const Case cases[] = {
    {"BlueCrystal", atTheSewerGrate, 38, 38,
     {"I found it. It looks amazing!", "Now I have to find out where the others are."}, nullptr},
    // The overlay opens on the line where the story stands, without setting one.
    {"AcidRecipe", atTheSafeAfterTheIsland, 72, 93, {"", "Now it's time for my dad's crystal."}, nullptr},
    {"GreenCrystal", atTheSafe, 71, 94, {}, "/gui/journal/page16.png"},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class FoundBoxFirst : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.start());
        gameApp->initNewGame();
        gameState = 2;  // past the intro
        guiMode = 0;
    }

    GameDriver game;
};

TEST_P(FoundBoxFirst, TheBoxThenWhatThePressStartedThenPlay) {
    const Case& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(c.arrive(game));
    ASSERT_EQ(guiMode, 0);
    const TQuestObject* object = nullptr;
    for (const TQuestObject& lying : gameApp->myScene->qo)
        if (lying.Id == c.questObject) object = &lying;
    ASSERT_NE(object, nullptr);

    game.click(object->PosX + object->imgWidth / 2 - screenOffsetX, object->PosY + object->imgHeight / 2);
    ASSERT_EQ(gameLogic->logicObject[c.questObject].isAlive, 0) << "taken";
    ASSERT_EQ(guiMode, 4) << "the found box comes first";
    EXPECT_TRUE(drawn(game.backend->lastFrame(), "/gui/object_found_dialog_471_226.png"));
    EXPECT_TRUE(wrote(game.backend->lastFrame(), gameLogic->InvetoryObject[c.gives].name));

    game.click(743, 400);  // OK
    for (const std::string& line : c.lines) {
        ASSERT_EQ(guiMode, 7) << "before the line \"" << line << "\"";
        EXPECT_EQ(dialogueLine(game.backend->lastFrame()), line);
        game.click(640, 300);
    }
    if (c.journalPage) {
        ASSERT_EQ(guiMode, 2) << "the journal opens after the box";
        EXPECT_TRUE(drawn(game.backend->lastFrame(), c.journalPage));
        game.click(1061 + 27, 87 + 31);  // the close corner
    }
    EXPECT_EQ(guiMode, 0) << "back in play";
    game.frames(5);
    EXPECT_EQ(guiMode, 0) << "and nothing else waits";
    EXPECT_EQ(gameLogic->InvetoryObject[c.gives].taken, 1);
}

INSTANTIATE_TEST_SUITE_P(Pickups, FoundBoxFirst, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
