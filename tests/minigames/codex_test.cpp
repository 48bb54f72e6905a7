// The codex (minigame 7): the Capsule goes in, then each of the five lines of its
// paper is read by laying the right stencil card at the right column and row.
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/game_wide.h"
#include "core/globals.h"
#include "minigames/minigame_codex.h"
#include "minigames/minigame_fixture.h"

namespace {

constexpr int laboratory = 50;  // the scene the codex stands in
constexpr int capsule = 36;

// The first pixel of each cell of the scales: rows are 13.6 px apart from y 135,
// columns 14.4 px apart from x 454.
int rowY(int row) { return 135 + static_cast<int>(std::ceil(13.6 * row)); }
int columnX(int column) { return 454 + static_cast<int>(std::ceil(14.4 * column)); }
constexpr int verticalScaleX = 780, horizontalScaleY = 580;

// A point well inside each card's area.
constexpr std::array<std::array<int, 2>, 3> cardPoint{{{950, 220}, {930, 400}, {1090, 350}}};

struct Setting {
    int column, row, card;
    bool operator==(const Setting&) const = default;
};

class Codex : public MinigameTest {
protected:
    TMiniGameCodex& codex() { return dynamic_cast<TMiniGameCodex&>(puzzle(7)); }
    Setting setting() { return {codex().horizontalButon, codex().verticalButon, codex().cardId}; }
    std::array<int, 5> found() { return codex().phraseDone; }

    void putTheCapsuleIn() {
        hold(capsule);
        game.click(640, 300);
        ASSERT_EQ(codex().isCapsule, 1);
    }
    void chooseCard(int card, int offset = 0) {
        const auto& p = cardPoint[static_cast<size_t>(card - 1)];
        game.click(p[0] - offset, p[1]);
    }
    void chooseColumn(int column, int offset = 0) { game.click(columnX(column) - offset, horizontalScaleY); }
    void chooseRow(int row, int offset = 0) { game.click(verticalScaleX - offset, rowY(row)); }
    void lay(Setting s) {
        chooseCard(s.card);
        chooseColumn(s.column);
        chooseRow(s.row);
    }
};

TEST_F(Codex, WithoutTheCapsuleOnlyTheBackAreaAndTheCapsuleReact) {
    enter(7, laboratory);
    ASSERT_EQ(codex().isCapsule, 0);
    chooseCard(2);
    chooseColumn(5);
    chooseRow(9);
    pressHelp();
    EXPECT_EQ(setting(), (Setting{1, 1, 1}));
    EXPECT_EQ(codex().showHelp, 0);
    EXPECT_EQ(gameApp->myGui->textToDisplay, "I should find the missing item first.");

    // Another object is only let go and stays in the inventory.
    hold(35);
    chooseCard(3);
    EXPECT_EQ(objectInHand, -1);
    EXPECT_EQ(gameLogic->InvetoryObject[35].taken, 1);
    EXPECT_EQ(codex().isCapsule, 0);
    EXPECT_EQ(gameLogic->logicMinigame[7].sceneMayBePlayed, 0);

    leave();
    EXPECT_EQ(gameLogic->currentSceneType, 0);
    EXPECT_EQ(gameLogic->currentSceneID, laboratory);
}

TEST_F(Codex, TheFiveLinesAreReadAndTheMessageSolvesThePuzzle) {
    enter(7, laboratory);
    putTheCapsuleIn();
    EXPECT_EQ(objectInHand, -1);
    EXPECT_EQ(gameLogic->InvetoryObject[capsule].taken, 0) << "the host took the capsule from the bar";
    EXPECT_EQ(gameLogic->logicMinigame[7].sceneMayBePlayed, 1);
    EXPECT_EQ(setting(), (Setting{1, 1, 1}));

    // Line 1: card 1 is already chosen; the column alone is not enough, the row
    // completes it on the second press.
    chooseColumn(2);
    EXPECT_EQ(found(), (std::array<int, 5>{0, 0, 0, 0, 0}));
    chooseRow(3);
    EXPECT_EQ(found(), (std::array<int, 5>{1, 0, 0, 0, 0}));

    lay({11, 17, 3});
    EXPECT_EQ(found(), (std::array<int, 5>{1, 1, 0, 0, 0}));
    lay({11, 9, 2});
    EXPECT_EQ(found(), (std::array<int, 5>{1, 1, 1, 0, 0}));
    lay({6, 5, 3});
    EXPECT_EQ(found(), (std::array<int, 5>{1, 1, 1, 1, 0}));
    EXPECT_EQ(gameLogic->logicMinigame[7].sceneOpen, 1) << "four lines do not solve it";

    lay({1, 17, 2});
    EXPECT_EQ(codex().isFinished, 1);
    EXPECT_EQ(gameLogic->logicMinigame[7].sceneOpen, 0);
    EXPECT_EQ(gameLogic->logicHint[93].status, 1);
    EXPECT_EQ(gameLogic->logicObjective[6].isActive, 0);
    EXPECT_EQ(gameLogic->logicObjective[7].isActive, 1);
    EXPECT_EQ(gameLogic->logicScene[65].sceneOpen, 1);
    game.settleFade();
    EXPECT_EQ(gameLogic->currentSceneType, 0);
    EXPECT_EQ(gameLogic->currentSceneID, laboratory);
}

TEST_F(Codex, TheRightPlaceWithTheWrongCardReadsNothing) {
    enter(7, laboratory);
    putTheCapsuleIn();
    // Every place of a line with each of the two other cards, in an order in which
    // no press on the way sets a line's place either.
    for (const Setting s : {Setting{2, 3, 2}, Setting{2, 3, 3}, Setting{11, 17, 2}, Setting{11, 17, 1},
                            Setting{11, 9, 1}, Setting{11, 9, 3}, Setting{6, 5, 1}, Setting{6, 5, 2},
                            Setting{1, 17, 1}, Setting{1, 17, 3}}) {
        lay(s);
        ASSERT_EQ(setting(), s);
        EXPECT_EQ(found(), (std::array<int, 5>{0, 0, 0, 0, 0})) << s.column << "," << s.row << " card " << s.card;
    }
}

TEST_F(Codex, TheScalesReachFromTheFirstToTheLastPixel) {
    enter(7, laboratory);
    putTheCapsuleIn();
    struct Press {
        int x, y;
        Setting after;
    };
    // Starting from column 1, row 1, card 1; each press in turn.
    const Press presses[] = {
        {verticalScaleX, 135, {1, 0, 1}},    // row 0
        {verticalScaleX, 408, {1, 20, 1}},   // row 20
        {verticalScaleX, 134, {1, 20, 1}},   // above the scale
        {verticalScaleX, 409, {1, 20, 1}},   // below it
        {767, 200, {1, 20, 1}},              // left of it
        {768, 200, {1, 4, 1}},               // its first column of pixels: trunc(65 / 13.6)
        {451, horizontalScaleY, {0, 4, 1}},  // column 0: trunc of a small negative fraction
        {647, horizontalScaleY, {13, 4, 1}}, // column 13
        {450, horizontalScaleY, {13, 4, 1}}, // left of the scale
        {648, horizontalScaleY, {13, 4, 1}}, // right of it
        {500, 571, {13, 4, 1}},              // above it
        {500, 572, {3, 4, 1}},               // its top row: trunc(46 / 14.4)
        {950, 297, {3, 4, 1}},               // between cards 1 and 2
        {950, 298, {3, 4, 2}},
        {950, 296, {3, 4, 1}},
        {1029, 280, {3, 4, 1}},              // where cards 1 and 3 overlap, card 1 wins
        {1031, 280, {3, 4, 3}},
    };
    for (const Press& p : presses) {
        game.click(p.x, p.y);
        EXPECT_EQ(setting(), p.after) << "after a press at " << p.x << "," << p.y;
    }
}

TEST_F(Codex, ResetClearsTheLinesAndHelpTakesOnePress) {
    enter(7, laboratory);
    putTheCapsuleIn();
    chooseColumn(2);
    chooseRow(3);
    lay({6, 5, 3});
    ASSERT_EQ(found(), (std::array<int, 5>{1, 0, 0, 1, 0}));

    pressHelp();
    EXPECT_EQ(codex().showHelp, 1);
    chooseCard(2);
    EXPECT_EQ(codex().showHelp, 0);
    EXPECT_EQ(codex().cardId, 3) << "the press only closed the help";

    pressReset();
    EXPECT_EQ(setting(), (Setting{1, 1, 1}));
    EXPECT_EQ(found(), (std::array<int, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(codex().isCapsule, 1) << "the capsule stays in";
}

TEST_F(Codex, LeavingKeepsTheLinesAndANewLoadForgetsThemButNotTheCapsule) {
    enter(7, laboratory);
    putTheCapsuleIn();
    lay({11, 9, 2});
    leave();
    ASSERT_EQ(gameLogic->currentSceneID, laboratory);
    enter(7, laboratory);
    EXPECT_EQ(found(), (std::array<int, 5>{0, 0, 1, 0, 0}));
    EXPECT_EQ(setting(), (Setting{11, 9, 2}));
    leave();

    // Saved and continued: the progress record keeps the capsule, not the lines read.
    ASSERT_TRUE(Globals::GetInstance()->saveGame());
    gameApp->initLoadGame();
    guiMode = 0;
    ASSERT_EQ(gameLogic->currentSceneID, laboratory);
    enter(7, laboratory);
    EXPECT_EQ(found(), (std::array<int, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(codex().isCapsule, 1);
    EXPECT_EQ(gameLogic->InvetoryObject[capsule].taken, 0);
    lay({11, 9, 2});
    EXPECT_EQ(found(), (std::array<int, 5>{0, 0, 1, 0, 0}));
}

// Where the last presented frame drew pictures whose name ends in `file`.
std::vector<std::pair<int, int>> drawnAt(const GameDriver& game, const std::string& file) {
    std::vector<std::pair<int, int>> at;
    for (const platform::DrawCall& call : game.backend->lastFrame())
        if (call.kind == platform::DrawCall::Kind::Image && call.name.ends_with("/" + file))
            at.emplace_back(static_cast<int>(call.x), static_cast<int>(call.y));
    return at;
}

using Spots = std::vector<std::pair<int, int>>;

class CodexDrawing : public Codex, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(ScreenOffsets, CodexDrawing, testing::Values(0, 128));

TEST_P(CodexDrawing, TheBoardFollowsTheRulerAndShowsWhatWasRead) {
    const int shift = GetParam();
    screenOffsetX = shift;
    enter(7, laboratory);
    game.frames(1);
    EXPECT_EQ(drawnAt(game, "hartie_capsula_156_39.png"), Spots{}) << "no paper before the capsule";
    EXPECT_EQ(drawnAt(game, "capsula2_78_250.png"), Spots{});

    putTheCapsuleIn();
    chooseColumn(2, shift);
    chooseRow(3, shift);
    chooseCard(2, shift);
    chooseColumn(1, shift);
    chooseRow(17, shift);
    ASSERT_EQ(found(), (std::array<int, 5>{1, 0, 0, 0, 1}));
    game.frames(1);

    // Row 17: trunc(13.6 * 17 + 113) = 344; column 1: trunc(14.5 + 432) = 446.
    EXPECT_EQ(drawnAt(game, "butonVertical_761_114.png"), (Spots{{761 - shift, 344}}));
    EXPECT_EQ(drawnAt(game, "butonOrizontal_426_589.png"), (Spots{{446 - shift, 565}}));
    EXPECT_EQ(drawnAt(game, "rigla_438_139.png"), (Spots{{438 - shift, 344}}));
    EXPECT_EQ(drawnAt(game, "c2.png"), (Spots{{466 - shift, 347}}));
    EXPECT_EQ(drawnAt(game, "c1.png"), Spots{});
    EXPECT_EQ(drawnAt(game, "capsula2_78_250.png"), (Spots{{78 - shift, 250}}));
    EXPECT_EQ(drawnAt(game, "hartie_capsula_156_39.png"), (Spots{{156 - shift, 39}}));
    EXPECT_EQ(drawnAt(game, "linie_taiat_164_120.png"), (Spots{{168 - shift, 98}, {168 - shift, 191}}));
    EXPECT_EQ(drawnAt(game, "msg1_761_577.png"), (Spots{{761 - shift, 577}}));
    EXPECT_EQ(drawnAt(game, "msg5_873_586.png"), (Spots{{837 - shift, 586}})) << "not at its name's 873";
    EXPECT_EQ(drawnAt(game, "msg3_923_543.png"), Spots{});
}

TEST_F(Codex, TheBackCursorShowsOnlyOverTheLowerPartOfTheBackArea) {
    enter(7, laboratory);
    for (const auto& [y, over] : {std::pair{600, 0}, std::pair{627, 0}, std::pair{628, 1}, std::pair{661, 1},
                                  std::pair{662, 0}}) {
        game.backend->setMouse(640, y);
        game.frames(1);
        EXPECT_EQ(codex().mouseOverAbandon, over) << "at y " << y;
    }
    // The upper part still takes the press.
    game.click(640, 600);
    game.settleFade();
    EXPECT_EQ(gameLogic->currentSceneID, laboratory);
}

TEST_F(Codex, OnTheNarrowScreenEveryAreaMovesLeftBy128) {
    screenOffsetX = 128;
    enter(7, laboratory);
    putTheCapsuleIn();
    // The help and reset buttons keep their own places on the narrow screen.
    game.click(950, 506);
    EXPECT_EQ(codex().showHelp, 1);
    game.click(950, 506);
    chooseCard(3, 128);
    chooseColumn(6, 128);
    chooseRow(5, 128);
    EXPECT_EQ(setting(), (Setting{6, 5, 3}));
    EXPECT_EQ(found(), (std::array<int, 5>{0, 0, 0, 1, 0}));
    // The wide screen's last column is off the shifted scale.
    game.click(647, horizontalScaleY);
    EXPECT_EQ(codex().horizontalButon, 6);
    game.click(640 - 128, 620);
    game.settleFade();
    EXPECT_EQ(gameLogic->currentSceneID, laboratory);
}

}  // namespace
