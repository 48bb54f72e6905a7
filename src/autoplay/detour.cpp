/*
 * Plays one detour from an automatic player's route: a short, dice-driven spell of off-route play
 * such as stray presses, a wrong object, a walk, an overlay opened and shut, a crystal, a puzzle
 * or search entered or left, or a way out to the main menu. The constructor fixes the kind and,
 * for the leaving kinds, rolls ahead the main-menu screens to look at; step is then called turn by
 * turn and dispatches on the kind. A turn that queues presses returns true; false ends the detour.
 * Most kinds advance stage_ from 0, each stage first checking that the screen its last press
 * should open has come.
 */
#include "autoplay/detour.h"

#include <utility>

#include "autoplay/common_moves.h"
#include "autoplay/world_routes.h"
#include "core/game_wide.h"
#include "game/game.h"
#include "gui/gui.h"
#include "interactions/rule_types.h"
#include "progress/game_logic.h"
#include "scenes/scene.h"

using namespace moves;

namespace {

// Skip is exempt because its crystal wait alone may take up to 200 turns.
constexpr int mostSteps = 240;  // a detour that has not ended by then gives up (the skip's wait aside)
constexpr int journalButtonX = 129 + 33, journalButtonY = 631 + 46;
constexpr int menuButtonX = 146 + 64, menuButtonY = 732 + 15;
constexpr int crystalX = 1036 + 42, crystalY = 643 + 40;
constexpr int fullCrystal = 5;
// Each wait is 30 frames, so the skip waits at most 200 × 30 = 6000 frames for the crystal's fill
// to reach fullCrystal.
constexpr int crystalWaits = 200;  // of 30 frames: more than the skip crystal takes to fill

using Spot = std::pair<int, int>;

// Checked first by most moves, since the helpers below dereference gameLogic and gameApp without
// checks.
bool inPlay() { return gameState == 2 && gameLogic && gameApp && gameApp->myGui && gameApp->myScene; }
int placeType() { return gameLogic->currentSceneType; }
// Types 0 and 3 are the adventure and time scenes; 1 is a puzzle and 2 a search.
bool inAdventure() { return placeType() == 0 || placeType() == 3; }
// Settled: no overlay open, no fade running, and isHintSpoofPlaying not 1.
bool settled() { return guiMode == 0 && fadeState == 0 && gameApp->myGui->isHintSpoofPlaying != 1; }

bool onCrystal(int x, int y) { return x >= 1030 && x <= 1127 && y >= 637 && y <= 730; }

std::string where() {
    const int id = gameLogic->currentSceneID;
    switch (placeType()) {
    case 1: return "in puzzle " + std::to_string(id);
    case 2: return "in the search of scene " + std::to_string(id);
    default: return "in scene " + std::to_string(id);
    }
}

std::string at(const Spot& spot) { return std::to_string(spot.first) + "," + std::to_string(spot.second); }

Spot middle(const interactions::Area& area) { return {(area.x1 + area.x2) / 2, (area.y1 + area.y2) / 2}; }

// A random spot of the screen. Without skips the crystal of a puzzle is left
// alone: full, it would skip the puzzle.
Spot randomSpot(RoundDice& dice, bool skips) {
    // Draws again until the spot is allowed, so in a puzzle without skips a spot on the crystal is
    // never returned.
    for (;;) {
        const Spot spot{dice.between(2, 1277), dice.between(2, 765)};
        if (skips || placeType() != 1 || !onCrystal(spot.first, spot.second)) return spot;
    }
}

// What a player's eye is drawn to in an adventure scene: its hotspots, what lies
// about, and the places the rules of the scene answer.
std::vector<Spot> markedPlaces() {
    // Rules that work anywhere have no area to press and are left out.
    std::vector<Spot> places;
    const TScene& scene = *gameApp->myScene;
    for (const THotspot& spot : scene.sceneHotspot)
        places.emplace_back(spot.posX + spot.width / 2, spot.posY + spot.height / 2);
    for (const TQuestObject& object : scene.qo)
        places.emplace_back(object.PosX + object.imgWidth / 2, object.PosY + object.imgHeight / 2);
    for (const interactions::HandRule& rule : interactions::handRules())
        if (rule.scene == scene.sceneID && !rule.where.anywhere) places.push_back(middle(rule.where));
    for (const interactions::UseRule& rule : interactions::useRules())
        if (rule.scene == scene.sceneID && !rule.where.anywhere) places.push_back(middle(rule.where));
    return places;
}

std::vector<int> objectsInBar() {
    std::vector<int> objects;
    for (const TInventoryObject& object : gameLogic->InvetoryObject)
        if (object.taken == 1) objects.push_back(object.id);
    return objects;
}

std::string objectName(int id) {
    return "\"" + gameLogic->InvetoryObject[static_cast<size_t>(id)].name + "\" (" + std::to_string(id) + ")";
}

}  // namespace

const char* detourName(Detour::Kind kind) {
    switch (kind) {
    case Detour::Kind::PressEmpty: return "empty-hand presses";
    case Detour::Kind::PressObject: return "a wrong object";
    case Detour::Kind::UseEarly: return "an object used early";
    case Detour::Kind::Wander: return "a walk";
    case Detour::Kind::TravelByMap: return "the map";
    case Detour::Kind::TimeCrystal: return "the time crystal";
    case Detour::Kind::EnterPlace: return "into a puzzle or search";
    case Detour::Kind::LeaveHalfDone: return "leaving half done";
    case Detour::Kind::Journal: return "the journal";
    case Detour::Kind::Map: return "the map opened";
    case Detour::Kind::InGameMenu: return "the in-game menu";
    case Detour::Kind::AskAndSayNo: return "asked to leave, no";
    case Detour::Kind::HintCrystal: return "the hint crystal";
    case Detour::Kind::LeaveNow: return "to the main menu";
    case Detour::Kind::LeaveInFade: return "to the main menu during a fade";
    case Detour::Kind::Quit: return "quitting the program";
    case Detour::Kind::Skip: return "the skip crystal";
    }
    return "?";
}

Detour::Detour(Kind kind, RoundDice dice, const WorldRoutes& world, bool skips)
    : kind_(kind), dice_(dice), world_(world), skips_(skips) {
    // In the main menu: the profiles (0), the options (2), the credits (3), the
    // question to quit answered no (4).
    if (kind == Kind::LeaveNow || kind == Kind::LeaveInFade || kind == Kind::Quit) {
        // The leaving kinds roll dice_.below(3) main-menu screens to look at, each one of the four
        // listed above.
        const int looks = dice_.below(3);
        for (int i = 0; i < looks; ++i) extras_.push_back(dice_.pick(std::vector<int>{0, 2, 3, 4}));
        saidNo_ = !dice_.chance(25);
    }
}

// With two notes it reads, for example, "the journal: opened in scene 4, pressed the journal at
// 300,200"; with none, "the journal: nothing done".
std::string Detour::said() const {
    std::string text = detourName(kind_);
    text += ":";
    if (done_.empty()) return text + " nothing done";
    for (size_t i = 0; i < done_.size(); ++i) text += (i ? ", " : " ") + done_[i];
    return text;
}

void Detour::note(const std::string& what) { done_.push_back(what); }

void Detour::press(InputScript& hands, int x, int y, int settle) { hands.click(screenX(x), y, settle); }

bool Detour::step(InputScript& hands) {
    // steps_ counts every call, waiting turns included, so any detour but Skip ends after 240 of
    // them.
    if (++steps_ > mostSteps && kind_ != Kind::Skip) {
        note("gave up");
        return false;
    }
    switch (kind_) {
    case Kind::PressEmpty: return pressEmpty(hands);
    case Kind::PressObject:
    case Kind::UseEarly: return pressObject(hands);
    case Kind::Wander: return wander(hands);
    case Kind::TravelByMap: return travelByMap(hands);
    case Kind::EnterPlace: return enterPlace(hands);
    case Kind::LeaveHalfDone: return leaveHalfDone(hands);
    case Kind::Journal:
    case Kind::Map:
    case Kind::InGameMenu: return overlay(hands);
    case Kind::AskAndSayNo: return askAndSayNo(hands);
    case Kind::TimeCrystal:
    case Kind::HintCrystal:
    case Kind::Skip: return pressCrystal(hands);
    case Kind::LeaveNow:
    case Kind::LeaveInFade:
    case Kind::Quit: return leave(hands);
    }
    return false;
}

// Runs once per detour: handEmptied_ is set before the overlay check, so a hand left full behind
// an overlay is not tried again. Never used in searches; true only when it pressed.
bool Detour::emptyHand(InputScript& hands) {
    if (!inPlay() || objectInHand == -1 || handEmptied_ || placeType() == 2) return false;
    handEmptied_ = true;  // once: the automatic player copes with what is left
    if (guiMode != 0) return false;
    press(hands, boardX, boardY, 4);
    return true;
}

bool Detour::pressEmpty(InputScript& hands) {
    if (!inPlay()) return false;
    if (stage_ == 0) {
        // The number of presses is rolled on the first call only; stage_ 1 keeps it from being
        // rolled again.
        count_ = dice_.between(1, 4);
        stage_ = 1;
    }
    // A press that opened something or started a fade ends it.
    if (!settled() || count_-- <= 0) return false;
    const std::vector<Spot> marked = inAdventure() ? markedPlaces() : std::vector<Spot>{};
    // Half the time, when the scene has marked places, one of them; otherwise a random spot.
    const Spot spot = !marked.empty() && dice_.chance(50) ? dice_.pick(marked) : randomSpot(dice_, skips_);
    note("pressed " + at(spot) + " " + where());
    press(hands, spot.first, spot.second);
    return true;
}

bool Detour::pressObject(InputScript& hands) {
    if (!inPlay() || placeType() == 2) return false;
    switch (stage_) {
    case 0: {
        if (!settled() || objectInHand != -1) return false;
        const std::vector<int> bar = objectsInBar();
        if (bar.empty()) return false;
        target_ = dice_.pick(bar);
        std::vector<std::pair<int, Spot>> uses;  // an object of the bar and where a rule of this scene takes it
        // UseEarly gathers the use rules of this scene whose objects are already in the bar, so
        // the press lands where a rule of the scene takes that object.
        if (kind_ == Kind::UseEarly && inAdventure())
            for (const interactions::UseRule& rule : interactions::useRules())
                if (rule.scene == gameLogic->currentSceneID && !rule.where.anywhere)
                    for (const int object : rule.objects)
                        if (gameLogic->InvetoryObject[static_cast<size_t>(object)].taken == 1)
                            uses.emplace_back(object, middle(rule.where));
        const std::vector<Spot> marked = inAdventure() ? markedPlaces() : std::vector<Spot>{};
        if (!uses.empty()) {
            const auto& [object, place] = dice_.pick(uses);
            target_ = object;
            x_ = place.first;
            y_ = place.second;
        } else {
            // Otherwise the object goes to a marked place when dice_.chance(60) comes up and there
            // are any, else to a random spot.
            const Spot place = !marked.empty() && dice_.chance(60) ? dice_.pick(marked) : randomSpot(dice_, skips_);
            x_ = place.first;
            y_ = place.second;
        }
        stage_ = 1;
        count_ = 0;
        // Stage 0 falls straight into stage 1 on the same turn, so taking the object starts at
        // once.
        [[fallthrough]];
    }
    case 1:
        if (!settled()) return false;
        // takeInHand may take several presses (scrolling arrows, then the slot); the twelfth call
        // that still finds the object not in hand ends the detour.
        if (!takeInHand(hands, target_)) return ++count_ < 12;
        note("pressed " + objectName(target_) + " at " + at({x_, y_}) + " " + where());
        press(hands, x_, y_);
        stage_ = 2;
        return true;
    // Stage 2 and on: one empty-hand press, then false ends the detour.
    default: return emptyHand(hands);
    }
}

bool Detour::wander(InputScript& hands) {
    if (!inPlay()) return false;
    if (stage_ == 0) {
        if (!settled() || !inAdventure()) return false;
        std::vector<int> places;
        WayOut move;
        const int here = gameLogic->currentSceneID;
        // Only open adventure or time scenes other than this one that firstMove can route to from
        // here are candidates.
        for (int scene = 0; scene < WorldRoutes::numberOfScenes; ++scene) {
            const int type = world_.sceneType(scene);
            if (scene != here && (type == 0 || type == 3) && gameLogic->isSceneOpen(scene) == 1 &&
                world_.firstMove(*gameLogic, here, scene, {}, move))
                places.push_back(scene);
        }
        if (places.empty()) return false;
        target_ = dice_.pick(places);
        count_ = 8;  // moves at most
        stage_ = 1;
    }
    // An overlay, or a place that is not an adventure scene, ends the walk.
    if (guiMode != 0 || !inAdventure()) return false;
    if (fadeState != 0) {
        hands.wait(2);
        return true;
    }
    const int here = gameLogic->currentSceneID;
    if (here == target_) {
        note("reached scene " + std::to_string(here));
        return false;
    }
    WayOut move;
    // The route is worked out again from wherever the last move led; when count_ runs out or no
    // route is left, the walk ends short of its target.
    if (count_-- <= 0 || !world_.firstMove(*gameLogic, here, target_, {}, move)) return false;
    switch (move.kind) {
    case WayOut::Kind::Walk:
        note("walked from scene " + std::to_string(here) + " towards " + std::to_string(move.target));
        press(hands, move.x, move.y);
        return true;
    case WayOut::Kind::TimeCrystal:
        note("the time crystal from scene " + std::to_string(here));
        press(hands, move.x, move.y);
        return true;
    case WayOut::Kind::Map:
        note("the map from scene " + std::to_string(here) + " to " + std::to_string(move.target));
        // The map takes two presses: its button, then the target's place on it.
        press(hands, mapButtonX, mapButtonY, 4);
        press(hands, move.x, move.y);
        return true;
    }
    return false;
}

bool Detour::travelByMap(InputScript& hands) {
    if (!inPlay()) return false;
    switch (stage_) {
    case 0:
        if (!settled()) return false;
        press(hands, mapButtonX, mapButtonY, 4);
        stage_ = 1;
        return true;
    case 1: {
        if (guiMode != 1) return false;
        // Any place of the map may be picked, open or not; the note marks a closed one.
        const WayOut place = dice_.pick(WorldRoutes::mapPlaces(*gameLogic));
        note("the map's place of scene " + std::to_string(place.target) +
             (gameLogic->isSceneOpen(place.target) == 1 ? "" : " (not open)") + " " + where());
        press(hands, place.x, place.y);
        stage_ = 2;
        return true;
    }
    default: return false;
    }
}

bool Detour::enterPlace(InputScript& hands) {
    // One turn only: stage_ is set before the search, so a second call returns false.
    if (!inPlay() || !settled() || !inAdventure() || stage_ != 0) return false;
    stage_ = 1;
    struct Entry {
        int place;
        bool puzzle;
        Spot spot;
    };
    std::vector<Entry> entries;
    for (const THotspot& spot : gameApp->myScene->sceneHotspot) {
        const Spot inside{spot.posX + spot.width / 2, spot.posY + spot.height / 2};
        // Entrances are open puzzle hotspots (type 3) and ways (type 2) into open search scenes.
        if (spot.hotspotType == 3 && gameLogic->isMinigameOpen(spot.jumpToMinigame) == 1)
            entries.push_back({spot.jumpToMinigame, true, inside});
        else if (spot.hotspotType == 2 && spot.jumpTo >= 0 && spot.jumpTo < WorldRoutes::numberOfScenes &&
                 world_.sceneType(spot.jumpTo) == 2 && gameLogic->isSceneOpen(spot.jumpTo) == 1)
            entries.push_back({spot.jumpTo, false, inside});
    }
    if (entries.empty()) return false;
    const Entry& entry = dice_.pick(entries);
    entered_ = entry.place;
    enteredPuzzle_ = entry.puzzle;
    note("pressed the way into " + std::to_string(entry.place) + " at " + at(entry.spot) + " " + where());
    press(hands, entry.spot.first, entry.spot.second);
    // Returns false right after its press: the detour ends, and entered_ and enteredPuzzle_ keep
    // where it went.
    return false;
}

bool Detour::leaveHalfDone(InputScript& hands) {
    if (!inPlay() || (placeType() != 1 && placeType() != 2)) return false;
    // The hand is emptied first, on a turn of its own.
    if (emptyHand(hands)) return true;
    if (!settled()) return false;
    // The main menu is the slow way out (everything is loaded again): the rarest.
    const int how = dice_.below(placeType() == 1 ? 7 : 4);
    // Roll 0 turns the detour into LeaveNow; in a search any other roll takes the map, and in a
    // puzzle rolls up to 3 take the map while higher ones press BACK.
    if (how == 0) {
        // Changing kind_ with stage_ back at 0 makes later steps carry on as that kind.
        kind_ = Kind::LeaveNow;
        stage_ = 0;
        return leave(hands);
    }
    if (placeType() == 2 || how <= 3) {
        kind_ = Kind::TravelByMap;
        stage_ = 0;
        return travelByMap(hands);
    }
    note("pressed BACK " + where());
    press(hands, puzzleBackX, puzzleBackY);
    return false;
}

bool Detour::overlay(InputScript& hands) {
    if (!inPlay()) return false;
    // The guiMode each kind's overlay shows: journal 2, map 1, in-game menu 6, the same modes
    // closeOverlay answers.
    const int mode = kind_ == Kind::Journal ? 2 : kind_ == Kind::Map ? 1 : 6;
    switch (stage_) {
    case 0:
        if (!settled()) return false;
        if (kind_ == Kind::Journal) press(hands, journalButtonX, journalButtonY, 4);
        else if (kind_ == Kind::Map) press(hands, mapButtonX, mapButtonY, 4);
        else if (dice_.chance(50)) hands.key(platform::KEY_ESCAPE, 4);
        else press(hands, menuButtonX, menuButtonY, 4);
        note("opened " + where());
        // Only the journal is leafed through, a rolled number of presses; the others close on the
        // next turn.
        count_ = kind_ == Kind::Journal ? dice_.below(4) : 0;
        stage_ = 1;
        return true;
    case 1:
        // If the overlay did not open, the detour ends here.
        if (guiMode != mode) return false;
        if (count_-- > 0) {
            // Leafing: the page corners, or anywhere on the book.
            const Spot spot{dice_.between(250, 1030), dice_.between(90, 600)};
            note("pressed the journal at " + at(spot));
            press(hands, spot.first, spot.second, 4);
            return true;
        }
        closeOverlay(hands);
        stage_ = 2;
        return true;
    default: return false;
    }
}

bool Detour::askAndSayNo(InputScript& hands) {
    if (!inPlay()) return false;
    // Escape opens the in-game menu, its main-menu button asks the question (guiMode 8 or 9), no
    // returns to the menu, and closeOverlay resumes; a stage whose screen does not show ends the
    // detour.
    switch (stage_) {
    case 0:
        if (!settled()) return false;
        hands.key(platform::KEY_ESCAPE, 4);
        stage_ = 1;
        return true;
    case 1:
        if (guiMode != 6) return false;
        press(hands, mainMenuX, mainMenuY, 4);
        stage_ = 2;
        return true;
    case 2:
        if (guiMode != 8 && guiMode != 9) return false;
        note("answered no " + where());
        press(hands, noX, noY, 4);
        stage_ = 3;
        return true;
    case 3:
        if (guiMode != 6) return false;
        closeOverlay(hands);
        stage_ = 4;
        return true;
    default: return false;
    }
}

bool Detour::pressCrystal(InputScript& hands) {
    if (!inPlay() || !settled() || stage_ != 0) return false;
    const int type = placeType();
    // The skip crystal fills only while the puzzle is shown: wait for it, as a
    // player who means to skip does.
    if (kind_ == Kind::Skip && type == 1 && gameApp->myGui->animYellowCrystalFillCurrentFrame != fullCrystal &&
        ++count_ <= crystalWaits) {
        // Once crystalWaits turns are spent, the crystal is pressed whether full or not.
        hands.wait(30);
        return true;
    }
    stage_ = 1;
    // Each crystal is pressed only where it belongs: the time crystal in time scenes, the hint
    // crystal in adventure scenes and searches, the skip crystal in puzzles and only when skips
    // are allowed.
    const bool fits = kind_ == Kind::TimeCrystal ? type == 3
                      : kind_ == Kind::HintCrystal ? type == 0 || type == 2
                                                   : skips_ && type == 1;
    if (!fits) return false;
    // skipped_ records whether the crystal was full when pressed, so a press after the wait ran
    // out counts as not skipped.
    if (kind_ == Kind::Skip) skipped_ = gameApp->myGui->animYellowCrystalFillCurrentFrame == fullCrystal;
    note(std::string(kind_ == Kind::Skip && !skipped_ ? "pressed the crystal, not yet full, " : "pressed the crystal ") +
         where());
    press(hands, crystalX, crystalY);
    return false;
}
