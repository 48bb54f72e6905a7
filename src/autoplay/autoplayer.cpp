/*
 * Drives a whole game from input alone. beforeFrame first lets hands_ play queued presses. When
 * nothing is queued, it compares a snapshot of game state with the last one to notice a stall,
 * then decide picks the menu, intro or play handler from gameState. In play, a scene follows the
 * walkthrough's first pending hint step: it takes lying objects, travels along WorldRoutes, and
 * then works through a list of tries at the step's place, rebuilt whenever the step or the world
 * changes. Blocked ways and refused objects are forgotten when their snapshots change, and a small
 * state machine in saving_ leaves for the main menu and continues three times over a run.
 */
#include "autoplay/autoplayer.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "autoplay/common_moves.h"
#include "autoplay/puzzle_solvers.h"
#include "core/game_wide.h"
#include "game/game.h"
#include "gui/gui.h"
#include "menus/menu.h"
#include "minigames/minigame.h"
#include "minigames/minigame_table.h"
#include "platform/platform.h"
#include "platform/recording_session.h"
#include "progress/game_logic.h"
#include "progress/hint_advice.h"
#include "scenes/scene.h"

namespace {

using namespace moves;

// Counted from the last frame on which progressSnapshot changed. A change at frame 1000 with no
// other leads to failure at frame 21001.
constexpr int stuckFrames = 20000;  // nothing moved for this long: the player is stuck
// triesAtStep_ resets only when the step number changes, not when the try list is rebuilt, so this
// caps all tries at one step together.
constexpr int maximumTriesAtStep = 4000;
// The sweep grid spans x 40 to 1240 and y 40 to 590, which gives 25 columns by 12 rows, or 300
// points for each object held.
constexpr int sweepStep = 50;      // the grid of the last-resort sweep
constexpr int saveAtStep = 10;      // the first time back to the main menu, from a scene

// Every x of a press goes through screenX, while y values are passed on unchanged.
int x(int layoutX) { return screenX(layoutX); }

}  // namespace

AutoPlayer::AutoPlayer(std::string profileName) : profileName_(std::move(profileName)) {}

bool AutoPlayer::prepare(std::string& error) { return world_.read(error); }

bool AutoPlayer::beforeFrame() {
    if (finished_ || !failure_.empty()) return false;
    // While this returns true, the frame belongs to queued input, and neither the stall check nor
    // decide runs.
    if (hands_.tick()) return true;
    const std::vector<int> now = progressSnapshot();
    if (now != lastSnapshot_) {
        lastSnapshot_ = now;
        lastChangeFrame_ = platform::frameNumber();
    } else if (platform::frameNumber() - lastChangeFrame_ > stuckFrames) {
        fail("nothing has changed for " + std::to_string(stuckFrames) + " frames");
        return false;
    }
    decide();
    return !finished_ && failure_.empty();
}

void AutoPlayer::interrupt() {
    // A try at the place whose press is dropped is tried again.
    if ((usingObject_ || (hands_.busy() && attemptQueued_)) && nextAttempt_ > 0) --nextAttempt_;
    attemptQueued_ = false;
    hands_.clear();
    usingObject_ = false;
    travelFrom_ = travelTo_ = -1;
    takingId_ = -1;
}

void AutoPlayer::fail(const std::string& why) {
    failureReason_ = why;
    // firstPendingHintStep is asked only when there is game logic, otherwise the step is reported
    // as -1. A non-empty failure_ makes every later beforeFrame return false.
    const int step = gameLogic ? firstPendingHintStep(*gameLogic) : -1;
    failure_ = "Autoplay cannot go on at walkthrough step " + std::to_string(step);
    if (gameLogic && step >= 0) {
        const THintSystem& row = gameLogic->logicHint[static_cast<size_t>(step)];
        failure_ += " (\"" + row.sceneLocationName + "\", scene " + std::to_string(row.sceneLocationId) + " at " +
                    std::to_string(row.screenPosX) + "," + std::to_string(row.screenPosY) + ")";
    }
    failure_ += ", " + whereWeAre() + ": " + why;
    if (!tried_.empty()) {
        failure_ += ". Tried:";
        for (const std::string& what : tried_) failure_ += " " + what + ";";
    }
    if (!quiet_) platform::print(failure_);
}

// Compared by travelTowards with its last copy: any difference clears the set of blocked ways.
std::vector<int> AutoPlayer::openWays() const {
    std::vector<int> ways{firstPendingHintStep(*gameLogic)};
    for (const auto& scene : gameLogic->logicScene) ways.push_back(scene.sceneOpen);
    for (const auto& spot : gameLogic->logicHotspot) ways.push_back(spot.isActive);
    ways.insert(ways.end(), gameLogic->logicFlag.begin(), gameLogic->logicFlag.end());
    return ways;
}

std::string AutoPlayer::whereWeAre() const {
    // Outside gameState 2, or without game logic, only the state number is reported.
    if (!gameLogic || gameState != 2) return "gameState " + std::to_string(gameState);
    const int scene = gameLogic->currentSceneID;
    if (gameLogic->currentSceneType == 1) return "in puzzle " + std::to_string(scene);
    return "in scene " + std::to_string(scene) + " (" + world_.sceneName(scene) + ")";
}

std::vector<int> AutoPlayer::progressSnapshot() const {
    std::vector<int> s{gameState, menuState, guiMode, fadeState, objectInHand};
    const std::vector<int> world = worldSnapshot();
    s.insert(s.end(), world.begin(), world.end());
    // Each puzzle press increments puzzlePresses_, so a press inside a puzzle resets the stall
    // count even if no piece state is part of the snapshot.
    s.push_back(puzzlePresses_);
    return s;
}

std::vector<int> AutoPlayer::worldSnapshot() const {
    std::vector<int> s;
    // Empty without game logic, so all such frames compare equal.
    if (!gameLogic) return s;
    const TGameLogic& g = *gameLogic;
    s.push_back(g.currentSceneID);
    s.push_back(g.currentSceneType);
    for (const auto& hint : g.logicHint) s.push_back(hint.status);
    for (const auto& object : g.InvetoryObject) s.push_back(object.taken);
    for (const auto& object : g.logicObject) s.push_back(object.isAlive);
    for (const auto& scene : g.logicScene) s.push_back(scene.sceneOpen);
    for (const auto& puzzle : g.logicMinigame) {
        s.push_back(puzzle.sceneOpen);
        s.push_back(puzzle.sceneMayBePlayed);
    }
    for (const auto& spot : g.logicHotspot) s.push_back(spot.isActive);
    for (const auto& page : g.logicJournal) s.push_back(page.taken);
    s.insert(s.end(), g.logicFlag.begin(), g.logicFlag.end());
    // Pieces moving inside a puzzle or objects found count as change too.
    if (gameApp && gameApp->myScene) for (const THiddenObject& object : gameApp->myScene->ho) s.push_back(object.isVisible);
    return s;
}

void AutoPlayer::decide() {
    // Cleared on every decision; only tryAtPlace sets it again, so it marks just the presses
    // queued by the latest decision.
    attemptQueued_ = false;
    switch (gameState) {
    case 0: hands_.wait(10); return;  // the logos
    case 1: inMainMenu(); return;
    case 3: hands_.click(anywhereX, anywhereY, 10); return;  // the intro's pages
    case 4: finished_ = true; platform::print("Autoplay reached the outro."); return;
    default: inPlay(); return;
    }
}

void AutoPlayer::inMainMenu() {
    // The leave is confirmed by reaching the menu at all, and once the main screen shows, the
    // state becomes Continuing, which inPlay reports after the game is re-entered.
    if (saving_ == Saving::LeaveAsked) saving_ = Saving::AtMainMenu;
    if (menuState == menuscreen::main && saving_ == Saving::AtMainMenu) saving_ = Saving::Continuing;
    if (!startFromMainMenu(hands_, profileName_))
        fail("the main menu shows screen " + std::to_string(menuState) + ", which the automatic player does not use");
}

void AutoPlayer::inPlay() {
    // No decision is made during a fade or before the logic and GUI exist; two frames are waited
    // and the check is repeated.
    if (!gameLogic || !gameApp || !gameApp->myGui || fadeState != 0) {
        hands_.wait(2);
        return;
    }
    if (saving_ == Saving::Continuing) {
        ++savesContinued_;
        platform::print("Autoplay saved the game and continued it, " + whereWeAre() + ".");
        if (!savedFrom_.empty())
            platform::print("Autoplay: the game was left " + savedFrom_ + " and continued where it was entered from.");
        saving_ = Saving::No;
    }
    // The save sequence: saveAndContinueWhen pressed Escape, then when guiMode is 6 the main-menu
    // button is pressed, then when guiMode is 8 or 9 the yes button is pressed.
    if (saving_ == Saving::MenuAsked) {
        if (guiMode == 6) {
            hands_.click(x(mainMenuX), mainMenuY, 4);
            saving_ = Saving::LeaveAsked;
            return;
        }
    } else if (saving_ == Saving::LeaveAsked) {
        if (guiMode == 8 || guiMode == 9) {
            hands_.click(x(yesX), yesY, 10);
            return;
        }
    }
    // Overlays and a playing hint are closed before any play decision is made.
    if (gameApp->myGui->isHintSpoofPlaying == 1 || guiMode != 0) {
        closeOverlay(hands_);
        return;
    }
    switch (gameLogic->currentSceneType) {
    case 1: solvePuzzle(); return;
    case 2: searchHiddenObjects(); return;
    default: followHint(); return;
    }
}

void AutoPlayer::saveAndContinueWhen(bool occasion) {
    // Starts only from Saving::No, so one occasion cannot start a second leave while the first is
    // under way.
    if (!occasion || saving_ != Saving::No) return;
    saving_ = Saving::MenuAsked;
    const int type = gameLogic->currentSceneType;
    savedFrom_ = type == 1 ? "in puzzle " + std::to_string(gameLogic->currentSceneID)
                 : type == 2 ? "in the search of scene " + std::to_string(gameLogic->currentSceneID)
                             : "";
    hands_.key(platform::KEY_ESCAPE, 4);
}

void AutoPlayer::searchHiddenObjects() {
    // Third save of the run: the first comes from a scene at step 10 or later, the second from a
    // puzzle after three presses, and this one from a search after three objects are found.
    saveAndContinueWhen(savesContinued_ == 2 && objectsFoundHere_ >= 3);
    if (saving_ != Saving::No) return;
    switch (pressAListedObject(hands_)) {
    case SearchPress::Pressed: ++objectsFoundHere_; return;
    case SearchPress::NotFindable:
        tried_ = {"every listed object still to find"};
        fail("a listed object shows no pixel a press could find");
        return;
    case SearchPress::NoneLeft: hands_.wait(10); return;  // the search ends by itself once the last object has faded
    }
}

void AutoPlayer::solvePuzzle() {
    const int number = gameLogic->currentSceneID;
    objectsFoundHere_ = 0;
    TMiniGame* puzzle = gameApp->minigame(number);
    if (!puzzle) {
        fail("puzzle " + std::to_string(number) + " is not built");
        return;
    }
    // A help screen is dismissed with a press anywhere before anything else.
    if (puzzle->showHelp == 1) {
        hands_.click(anywhereX, anywhereY, 2);
        return;
    }
    const MinigameRow* row = minigameRow(number);
    // When the puzzle's row names a placed object and checkHand returns 0, that object must be
    // placed first. It is fetched from the bar, or, if it has not been found, the puzzle is left
    // by its back button.
    if (row && row->placedObject >= 0 && puzzle->checkHand() == 0) {
        if (gameLogic->InvetoryObject[static_cast<size_t>(row->placedObject)].taken != 1) {
            // The puzzle needs an object not found yet: back to the scene.
            hands_.click(x(puzzleBackX), puzzleBackY, 4);
            return;
        }
        // The press in the middle is queued only once takeInHand succeeds; otherwise the next
        // decision tries again.
        if (takeInHand(hands_, row->placedObject)) hands_.click(x(puzzleMiddleX), puzzleMiddleY, 4);
        return;
    }
    saveAndContinueWhen(savesContinued_ == 1 && puzzlePresses_ >= 3);
    if (saving_ != Saving::No) return;
    if (!canSolvePuzzle(number)) {
        fail("the automatic player does not know how to solve puzzle " + std::to_string(number));
        return;
    }
    const std::optional<PuzzlePress> press = nextPuzzlePress(number, *puzzle);
    if (!press) {
        hands_.wait(5);  // solved: the host ends it
        return;
    }
    // A press that needs an object in hand waits until takeInHand succeeds, and it is not counted
    // before then.
    if (press->holding >= 0 && !takeInHand(hands_, press->holding)) return;
    ++puzzlePresses_;
    hands_.click(x(press->x), press->y, 3);
}

void AutoPlayer::followHint() {
    // Being in a scene means any puzzle or search has ended, so their counters start again from
    // zero.
    puzzlePresses_ = 0;
    objectsFoundHere_ = 0;
    const Goal goal = currentGoal();
    saveAndContinueWhen(savesContinued_ == 0 && goal.step >= saveAtStep);
    if (saving_ != Saving::No) return;
    if (takeWhatLiesHere()) return;
    // A gather trip ends on arrival, and the objects there are taken by takeWhatLiesHere on the
    // following decisions.
    if (gatherScene_ == gameLogic->currentSceneID) gatherScene_ = -1;
    if (gatherScene_ != -1) {
        travelTowards(gatherScene_);
        return;
    }
    if (gameLogic->currentSceneID != goal.scene) {
        travelTowards(goal.scene);
        return;
    }
    travelFrom_ = travelTo_ = -1;
    tryAtPlace(goal);
}

AutoPlayer::Goal AutoPlayer::currentGoal() const {
    const int step = firstPendingHintStep(*gameLogic);
    if (step >= 0) {
        const THintSystem& row = gameLogic->logicHint[static_cast<size_t>(step)];
        // objectId is -1 when the hint row names no object, and tryAtPlace then adds no
        // step-object try.
        return {step, row.sceneLocationId, row.screenPosX, row.screenPosY, row.objectId};
    }
    // The walkthrough is done: the three crystals go into the machine of scene 84,
    // whose crystal then leads to the last scene, where the story ends.
    const int afterLastStep = gameLogic->numberOfLogicHints;
    if (gameLogic->logicFlag[107] != 1) return {afterLastStep, 84, 673, 352, -1};
    return {afterLastStep + 1, 85, anywhereX, anywhereY, -1};
}

void AutoPlayer::travelTowards(int target) {
    const int here = gameLogic->currentSceneID;
    const std::vector<int> now = openWays();
    if (now != blockedWays_) {
        // Something opened or closed: ways that did not work may work now.
        blockedWays_ = now;
        blocked_.clear();
    }
    // Still where the last move started: that move did not work from here.
    if (travelFrom_ == here && travelTo_ != -1) blocked_.insert({travelFrom_, travelTo_});
    WayOut move;
    if (!world_.firstMove(*gameLogic, here, target, blocked_, move)) {
        // On failure, tried_ lists exactly the ways that were blocked.
        tried_.clear();
        for (const auto& [from, to] : blocked_)
            tried_.push_back("the way from scene " + std::to_string(from) + " to " + std::to_string(to));
        fail("no open way to scene " + std::to_string(target) + " (" + world_.sceneName(target) + ")");
        return;
    }
    travelFrom_ = here;
    travelTo_ = move.target;
    switch (move.kind) {
    case WayOut::Kind::Walk:
    case WayOut::Kind::TimeCrystal: hands_.click(x(move.x), move.y, 6); return;
    case WayOut::Kind::Map:
        // A map move is two presses: the map button first, then the destination on the map.
        hands_.click(x(mapButtonX), mapButtonY, 4);
        hands_.click(x(move.x), move.y, 6);
        return;
    }
}

// Rules of a scene that make a small puzzle of their own: what a player who has
// read the clue presses next. False when the scene has none or it is not on now.
bool AutoPlayer::scenePuzzlePress(int& px, int& py) const {
    const std::vector<int>& flag = gameLogic->logicFlag;
    if (gameLogic->currentSceneID == 28 && flag[27] != 0) {
        // The chest outside: four dials set to the code on the page of the
        // journal, then the knob turned.
        if (flag[27] == 1) {
            // Dials are checked in order against flags 23 onwards. The first dial whose flag
            // differs from its code digit gets one press. Only when all dials match, or flag 27 is
            // not 1, is the knob pressed.
            for (size_t i = 0; i < chestCode.size(); ++i)
                if (flag[23 + i] != chestCode[i]) {
                    px = chestDialX[i];
                    py = chestDialY;
                    return true;
                }
        }
        px = chestKnobX;
        py = chestKnobY;
        return true;
    }
    return false;
}

void AutoPlayer::tryAtPlace(const Goal& goal) {
    const int step = goal.step;
    // A scene's own puzzle takes precedence over the try list and does not advance it.
    if (int px = 0, py = 0; scenePuzzlePress(px, py)) {
        hands_.click(x(px), py, 4);
        return;
    }
    if (usingObject_) {
        // Second half of an object try: once the object is in hand, the press at the place is
        // queued and marked as a try.
        if (takeInHand(hands_, using_.object)) {
            usingObject_ = false;
            attemptQueued_ = true;
            hands_.click(x(using_.x), using_.y, 6);
        }
        return;
    }
    if (objectInHand != -1) {
        // Something stayed on the cursor: a press on the board puts it back.
        hands_.click(x(boardX), boardY, 2);
        return;
    }
    const std::vector<int> now = worldSnapshot();
    // The list is rebuilt on any world change, starting again from its first entry. The record of
    // tries and their count are reset only for a new step.
    if (attemptsStep_ != step || now != attemptsSnapshot_) {
        if (attemptsStep_ != step) {
            tried_.clear();
            triesAtStep_ = 0;
        }
        attemptsStep_ = step;
        attemptsSnapshot_ = now;
        nextAttempt_ = 0;
        attempts_.clear();
        const Goal& row = goal;
        const TScene& scene = *gameApp->myScene;
        // A quest object that is the step's object, where it lies.
        for (const TQuestObject& object : scene.qo) {
            if (gameLogic->logicObject[static_cast<size_t>(object.Id)].isAlive != 1) continue;
            if (row.objectId < 0 || object.InvetoryID != row.objectId) continue;
            // The centre's y is clamped to 600, as it is for every point below.
            attempts_.push_back({-1, object.PosX + object.imgWidth / 2, std::min(object.PosY + object.imgHeight / 2, 600),
                                 "taking quest object " + std::to_string(object.Id)});
        }
        // The spot marks the place; what to press may lie a little beside it, or be
        // a thing to look at near it.
        struct Point {
            int x, y;
            std::string where;
        };
        std::vector<Point> points{{row.x, std::min(row.y, 600), "the spot"}};
        // For a spot at (500, 300) these give (500, 260), (500, 220), (460, 300), (540, 300),
        // (500, 340) and (500, 180).
        for (const auto& [dx, dy] : std::array<std::pair<int, int>, 6>{{{0, -40}, {0, -80}, {-40, 0}, {40, 0}, {0, 40}, {0, -120}}})
            points.push_back({row.x + dx, std::min(row.y + dy, 600),
                              std::to_string(dx) + "," + std::to_string(dy) + " from the spot"});
        for (const THotspot& spot : scene.sceneHotspot) {
            if (spot.hotspotType != 1) continue;
            const int cx = spot.posX + spot.width / 2, cy = std::min(spot.posY + spot.height / 2, 600);
            // Only hotspots of type 1 whose centre is within a Manhattan distance of 300 from the
            // spot are kept.
            if (std::abs(cx - row.x) + std::abs(cy - row.y) > 300) continue;
            points.push_back({cx, cy, "the middle of the hotspot at " + std::to_string(spot.posX) + "," + std::to_string(spot.posY)});
        }
        for (const Point& point : points) attempts_.push_back({-1, point.x, point.y, "an empty-hand press at " + point.where});
        // Quest objects near the spot.
        for (const TQuestObject& object : scene.qo) {
            if (gameLogic->logicObject[static_cast<size_t>(object.Id)].isAlive != 1) continue;
            const int cx = object.PosX + object.imgWidth / 2, cy = std::min(object.PosY + object.imgHeight / 2, 600);
            // Nearby means a Manhattan distance of at most 200 from the spot.
            if (std::abs(cx - row.x) + std::abs(cy - row.y) > 200) continue;
            attempts_.push_back({-1, cx, cy, "taking quest object " + std::to_string(object.Id)});
        }
        // Each taken object is tried at each point, in the order of the inventory table.
        for (const TInventoryObject& object : gameLogic->InvetoryObject)
            if (object.taken == 1)
                for (const Point& point : points)
                    attempts_.push_back({object.id, point.x, point.y,
                                         "using \"" + object.name + "\" (" + std::to_string(object.id) + ") at " + point.where});
        // Last, as a player who has run out of ideas: every object over the whole
        // scene, nearest places first (no area of a rule is narrower than the grid).
        std::vector<Point> grid;
        for (int gy = 40; gy <= 590; gy += sweepStep)
            for (int gx = 40; gx <= 1240; gx += sweepStep) grid.push_back({gx, gy, ""});
        // Stable, so points at equal distance keep their row-by-row order.
        std::stable_sort(grid.begin(), grid.end(), [&](const Point& a, const Point& b) {
            return std::abs(a.x - row.x) + std::abs(a.y - row.y) <
                   std::abs(b.x - row.x) + std::abs(b.y - row.y);
        });
        for (const TInventoryObject& object : gameLogic->InvetoryObject)
            if (object.taken == 1)
                for (const Point& point : grid)
                    attempts_.push_back({object.id, point.x, point.y, ""});
        // Only sweep entries have an empty description, and they come last, so this is the index
        // of the first one. For example, 10 named tries plus 2 objects times 300 points gives 610
        // entries, 600 of them empty, so the sweep starts at 10.
        sweepFrom_ = attempts_.size() - static_cast<size_t>(std::count_if(attempts_.begin(), attempts_.end(),
                                                                          [](const Attempt& a) { return a.what.empty(); }));
    }
    // Fails when the list is used up or more than 4000 tries have been made at this step. With no
    // object held, the sweep is empty and the list ends here.
    if (nextAttempt_ >= attempts_.size() || ++triesAtStep_ > maximumTriesAtStep) {
        fail("nothing done at the place completes the step");
        return;
    }
    if (nextAttempt_ == sweepFrom_) {
        // Before pressing everywhere: something lying elsewhere may be what is missing.
        gatherScene_ = sceneWithSomethingToTake();
        if (gatherScene_ != -1) {
            tried_.push_back("going to take what lies in scene " + std::to_string(gatherScene_));
            travelTowards(gatherScene_);
            return;
        }
    }
    const Attempt attempt = attempts_[nextAttempt_++];
    if (!attempt.what.empty()) tried_.push_back(attempt.what);
    else if (nextAttempt_ == sweepFrom_ + 1) tried_.push_back("every object over the whole scene");
    if (attempt.object < 0) {
        attemptQueued_ = true;
        hands_.click(x(attempt.x), attempt.y, 6);
        return;
    }
    // An object try is only recorded here; the next decision takes the object from the bar and
    // then presses.
    using_ = attempt;
    usingObject_ = true;
}

bool AutoPlayer::takeWhatLiesHere() {
    const std::vector<int> world = worldSnapshot();
    // Same world as the last call, and the object pressed then is still alive, means the press did
    // not take it, so it is not pressed again until something changes.
    if (world != refusedWorld_) {
        refusedWorld_ = world;
        refused_.clear();
    } else if (takingId_ != -1 && gameLogic->logicObject[static_cast<size_t>(takingId_)].isAlive == 1) {
        refused_.insert(takingId_);  // pressed, and it is still there
    }
    takingId_ = -1;
    // Takes the first alive, unrefused quest object in the scene's order, pressing the centre of
    // its image.
    for (const TQuestObject& object : gameApp->myScene->qo) {
        if (gameLogic->logicObject[static_cast<size_t>(object.Id)].isAlive != 1 || refused_.count(object.Id)) continue;
        takingId_ = object.Id;
        hands_.click(x(object.PosX + object.imgWidth / 2), std::min(object.PosY + object.imgHeight / 2, 600), 6);
        return true;
    }
    return false;
}

int AutoPlayer::sceneWithSomethingToTake() const {
    const int here = gameLogic->currentSceneID;
    for (const QuestObjectPlace& place : world_.questObjects()) {
        if (place.scene == here || gameLogic->logicObject[static_cast<size_t>(place.id)].isAlive != 1) continue;
        WayOut move;
        // No ways are excluded here: the first quest-object place, in questObjects order, that has
        // any route is chosen.
        if (world_.firstMove(*gameLogic, here, place.scene, {}, move)) return place.scene;
    }
    return -1;
}
