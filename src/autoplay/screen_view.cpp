/*
 * Answers the screen player's questions from the game's globals (gameApp, gameLogic, objectInHand,
 * screenOffsetX) and the GUI's drawing state, reading them afresh on every call and keeping no
 * state of its own. Most answers fall back to a neutral value (-1, Cursor::None, an empty vector,
 * false or nullopt) when the game objects they read are absent. Scene type 1, 2 and 3 mean puzzle,
 * search and time scene, and anything else an adventure scene. Layout x coordinates get
 * screenOffsetX added or removed where the game's own positions sit in another frame.
 */
#include "autoplay/screen_view.h"

#include <algorithm>
#include <regex>

#include "core/game_wide.h"
#include "game/game.h"
#include "gui/gui.h"
#include "minigames/minigame_match.h"
#include "progress/game_logic.h"
#include "scenes/scene.h"

namespace screen {

namespace {

constexpr int fullCrystal = 5;

// Null while no game app exists, so the callers that check it can run before the game is set up.
TGui* gui() { return gameApp ? gameApp->myGui.get() : nullptr; }

}  // namespace

// Relies on the enum's order: only Forward, Right, Back, Left and Zoom (0 to 4) fall inside the
// range, while None, Grab and Look fall outside it.
bool leadsSomewhere(Cursor cursor) { return cursor >= Cursor::Forward && cursor <= Cursor::Zoom; }

int placeNumber() { return gameLogic ? gameLogic->currentSceneID : -1; }

Place placeKind() {
    // With no game logic the type counts as 0, so the place reads as an adventure scene.
    switch (gameLogic ? gameLogic->currentSceneType : 0) {
    case 1: return Place::Puzzle;
    case 2: return Place::Search;
    case 3: return Place::TimeScene;
    default: return Place::Adventure;
    }
}

Cursor cursorAt(int x, int y) {
    if (!gameApp || !gameApp->myScene || !gameLogic) return Cursor::None;
    // The layout x is shifted back by screenOffsetX before the scene is asked. The returned int is
    // cast straight to Cursor, so the two numberings must match.
    return static_cast<Cursor>(navigationCursorAt(*gameApp->myScene, x - screenOffsetX, y));
}

std::vector<int> objectsInBar() {
    // The pairs sort by slot first, so the ids come out in bar order. For example, object 9 in
    // slot 2 and object 4 in slot 0 give [4, 9].
    std::vector<std::pair<int, int>> bySlot;
    if (gameLogic)
        for (const TInventoryObject& object : gameLogic->InvetoryObject)
            if (object.taken == 1) bySlot.emplace_back(object.inventorySlot, object.id);
    std::sort(bySlot.begin(), bySlot.end());
    std::vector<int> objects;
    for (const auto& [slot, id] : bySlot) objects.push_back(id);
    return objects;
}

int objectOnCursor() { return objectInHand; }

// The crystal counts as full only while the fill animation is on frame 5. Any other frame, or no
// GUI, reads as not full.
bool hintCrystalLooksFull() { return gui() && gui()->animBlueCrystalFillCurrentFrame == fullCrystal; }

void hintCrystalMiddle(int& x, int& y) {
    const TRect& crystal = gui()->rectCrystal;
    // The middle is the corner plus half the size, with integer division. For example, X 100 and
    // Width 85 give 142.
    x = crystal.X + crystal.Width / 2;
    y = crystal.Y + crystal.Height / 2;
}

std::optional<HintShown> hintOnScreen() {
    const TGui* g = gui();
    if (!g) return std::nullopt;
    // The destination picture is checked first, so it wins over a puff or flash playing at the
    // same time.
    if (g->isHintSpoofPlaying == 1 && g->imageHintScene) {
        // The picture of the place to go: the same picture as the place's own.
        static const std::regex hintPicture(R"(hint/(\d+)\.png$)");
        std::smatch number;
        // The scene number is the digits of a picture url ending in hint/<number>.png, so
        // ".../hint/17.png" gives 17. Any other url reports no hint at all.
        if (!std::regex_search(g->imageHintScene->url, number, hintPicture)) return std::nullopt;
        HintShown shown;
        shown.kind = HintShown::Kind::Destination;
        shown.scene = std::stoi(number[1]);
        return shown;
    }
    // The puff and the flash are drawn with their corner 64 pixels up and left of the spot.
    if (g->isSpoofPlaying == 1)
        return HintShown{HintShown::Kind::Puff, g->spoofPosX + 64 + screenOffsetX, g->spoofPosY + 64, -1};
    // The flash is reported only when no puff is playing.
    if (g->flagPlayHintAnimation == 1)
        return HintShown{HintShown::Kind::Flash, g->hintAnimationPosX + 64 + screenOffsetX, g->hintAnimationPosY + 64, -1};
    return std::nullopt;
}

std::vector<int> journalPages() {
    std::vector<int> pages;
    if (gameLogic)
        for (const TLogicJournalPage& page : gameLogic->logicJournal)
            if (page.taken == 1) pages.push_back(page.Id);
    return pages;
}

bool puzzleWaitsForAnObject() {
    // The puzzle must be the current scene type 1, and its number must index logicMinigame. It
    // waits for an object when sceneMayBePlayed is 0.
    if (!gameLogic || gameLogic->currentSceneType != 1) return false;
    const int id = gameLogic->currentSceneID;
    if (id < 0 || id >= static_cast<int>(gameLogic->logicMinigame.size())) return false;
    return gameLogic->logicMinigame[static_cast<size_t>(id)].sceneMayBePlayed == 0;
}

std::vector<MapPlace> mapPlaces() {
    std::vector<MapPlace> places;
    const TGui* g = gui();
    if (!g) return places;
    for (int i = 0; i < TGui::numberOfMapIcons; ++i) {
        // Only the icons TGui::onCurrentMap accepts by index are listed, each with its scene and
        // the middle of its rectangle.
        if (!TGui::onCurrentMap(i)) continue;
        const TMapIcon& icon = g->mapIcon[static_cast<size_t>(i)];
        places.push_back({icon.SceneID, icon.Rect.X + icon.Rect.Width / 2, icon.Rect.Y + icon.Rect.Height / 2});
    }
    return places;
}

std::optional<ChestShown> chestOnScreen() {
    constexpr int chestScene = 28;
    // Only scene 28 shown as an adventure scene (type 0) counts as the chest.
    if (!gameLogic || gameLogic->currentSceneID != chestScene || gameLogic->currentSceneType != 0) return std::nullopt;
    // The scene draws the knob and the dials' strips from these values.
    const std::vector<int>& drawn = gameLogic->logicFlag;
    ChestShown chest;
    // In flag 27, 0 means no knob, any other value means the knob is in place, and 2 means it is
    // also turned. Flags 23 to 26 hold the four dials' digits.
    chest.knobInPlace = drawn[27] != 0;
    chest.knobTurned = drawn[27] == 2;
    for (size_t i = 0; i < chest.digits.size(); ++i) chest.digits[i] = drawn[23 + i];
    return chest;
}

std::optional<RuneTilesShown> runeTilesOnScreen() {
    constexpr int runeTiles = 11;
    if (!gameApp || !gameLogic || gameLogic->currentSceneType != 1 || gameLogic->currentSceneID != runeTiles)
        return std::nullopt;
    const auto* tiles = dynamic_cast<const TMiniGameMatch2*>(gameApp->minigame(runeTiles));
    // A minigame object for puzzle 11 that is not a TMiniGameMatch2 gives no answer.
    if (!tiles) return std::nullopt;
    RuneTilesShown shown;
    for (int s = 0; s < TMiniGameMatch2::numberOfSlots; ++s) {
        const TSlot& place = tiles->slot[static_cast<size_t>(s)];
        shown.middles.emplace_back(place.posX + tiles->slotWidth / 2, place.posY + tiles->slotHeight / 2);
        // A rune of -1 marks that slot's tile as gone.
        shown.gone.push_back(tiles->rune[static_cast<size_t>(s)] == -1);
    }
    // Only a tile turned up shows its face.
    for (const int s : {tiles->runeSelected1, tiles->runeSelected2})
        if (s != -1 && tiles->rune[static_cast<size_t>(s)] != -1)
            shown.turnedUp.emplace_back(s, tiles->rune[static_cast<size_t>(s)]);
    // A pair counts as shown while timePause is 1.
    shown.pairShown = tiles->timePause == 1;
    return shown;
}

}  // namespace screen
