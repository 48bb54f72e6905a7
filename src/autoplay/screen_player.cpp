#include "autoplay/screen_player.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <optional>

#include "autoplay/common_moves.h"
#include "autoplay/puzzle_solvers.h"
#include "core/game_wide.h"
#include "game/game.h"
#include "minigames/minigame.h"
#include "platform/platform.h"
#include "platform/recording_session.h"
#include "progress/game_logic.h"
#include "progress/hint_advice.h"
#include "scenes/scene.h"

using namespace moves;
using screen::Cursor;

namespace {

constexpr int scanStep = 10;         // the grid the cursor is moved over to read a scene
constexpr int lowestY = 584;         // the interface bar starts below
constexpr int pressSettle = 6;       // frames a press is given to show what it did
constexpr int nearTheSpot = 90;      // how far from the puff the marked places tried first reach
constexpr int puffReach = 40;        // presses around the puff's middle, inside its cloud
constexpr int apartInAPatch = 160;   // points of one cursor's patch tried as separate things
constexpr int stuckFrames = 60000;   // nothing has moved on for this long
constexpr int hintsInVain = 12;      // hints in a row that led to nothing

int pressX(int layoutX) { return screenX(layoutX); }

int distance(int ax, int ay, int bx, int by) { return std::abs(ax - bx) + std::abs(ay - by); }

// An empty hand first (-1), then each object of the bar.
std::vector<int> handsToTry() {
    std::vector<int> hands{-1};
    for (const int object : screen::objectsInBar()) hands.push_back(object);
    return hands;
}

using Points = std::vector<std::pair<int, int>>;

// The middles of a grid's cells over the scene above the bar.
Points gridPoints(int step) {
    Points points;
    for (int py = step / 2; py <= lowestY; py += step)
        for (int px = step / 2; px < 1280; px += step) points.emplace_back(px, py);
    return points;
}

void nearestFirst(Points& points, int x, int y) {
    std::stable_sort(points.begin(), points.end(), [&](const auto& a, const auto& b) {
        return distance(a.first, a.second, x, y) < distance(b.first, b.second, x, y);
    });
}

bool isAdventure(screen::Place place) {
    return place == screen::Place::Adventure || place == screen::Place::TimeScene;
}

}  // namespace

ScreenPlayer::ScreenPlayer(std::string profileName) : profileName_(std::move(profileName)) {}

bool ScreenPlayer::beforeFrame() {
    if (finished_ || !failure_.empty()) return false;
    if (hands_.tick()) return true;
    if (gameState == 2 && platform::frameNumber() - lastProgressFrame_ > stuckFrames) {
        fail("nothing has moved on for " + std::to_string(stuckFrames) + " frames");
        return false;
    }
    decide();
    return !finished_ && failure_.empty();
}

void ScreenPlayer::decide() {
    switch (gameState) {
    case 0: hands_.wait(10); return;  // the logos
    case 1:
        if (!startFromMainMenu(hands_, profileName_))
            fail("the main menu shows screen " + std::to_string(menuState) + ", which the player does not use");
        return;
    case 3: hands_.click(anywhereX, anywhereY, 10); return;  // the intro's pages
    case 4:
        finished_ = true;
        platform::print("Player reached the outro: " + std::to_string(hintsUsed_) + " hints used, " +
                        std::to_string(stepsAtTheSpot_) + " of " +
                        std::to_string(gameLogic ? gameLogic->numberOfLogicHints : 0) +
                        " walkthrough steps done by pressing where the hint's puff showed; " + std::to_string(hunts_) +
                        " times pressed all over a scene; the crystal looked full and did not fire " +
                        std::to_string(crystalRefusals_) + " times.");
        return;
    default: inPlay(); return;
    }
}

std::string ScreenPlayer::hintText() const {
    switch (goal_.kind) {
    case Goal::Kind::Puff:
        return "the puff at " + std::to_string(goal_.x) + "," + std::to_string(goal_.y) + " in scene " +
               std::to_string(goal_.scene);
    case Goal::Kind::Go: return "the picture of scene " + std::to_string(goal_.scene);
    case Goal::Kind::Here: return "the picture of scene " + std::to_string(goal_.scene) + ", reached";
    default: return "nothing";
    }
}

void ScreenPlayer::fail(const std::string& why) {
    // The walkthrough is read here only to name the step in the report.
    const int step = gameLogic ? firstPendingHintStep(*gameLogic) : -1;
    failure_ = "Player cannot go on at walkthrough step " + std::to_string(step) + ", in scene " +
               std::to_string(screen::placeNumber()) + ", the hint showed " + hintText() + ": " + why;
    if (!lastDone_.empty()) {
        failure_ += ". Tried:";
        for (const std::string& what : lastDone_) failure_ += " " + what + ";";
    }
    platform::print(failure_);
}

std::vector<int> ScreenPlayer::progressSeen() const {
    std::vector<int> seen = screen::objectsInBar();
    seen.push_back(-1);
    for (const int page : screen::journalPages()) seen.push_back(page);
    return seen;
}

// Progress is what a person notices in the bar and the journal: something new in
// it or something used up. What failed before may work after it.
void ScreenPlayer::noteProgress() {
    std::vector<int> seen = progressSeen();
    if (seen != seenProgress_) {
        seenProgress_ = std::move(seen);
        ++epoch_;
    }
}

std::vector<ScreenPlayer::Region> ScreenPlayer::scanScene() const {
    constexpr int columns = 1280 / scanStep, rows = (lowestY + 1) / scanStep;
    std::vector<int> grid(static_cast<size_t>(columns * rows));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            grid[static_cast<size_t>(row * columns + column)] =
                static_cast<int>(screen::cursorAt(column * scanStep + scanStep / 2, row * scanStep + scanStep / 2));
    // One region for each patch of one cursor; its point is the patch's cell
    // farthest inside it, so a press there does not miss by the patch's edge.
    std::vector<Region> regions;
    std::vector<bool> seen(grid.size(), false);
    for (size_t start = 0; start < grid.size(); ++start) {
        if (seen[start] || grid[start] == -1) continue;
        const int cursor = grid[start];
        std::vector<size_t> cells;
        std::deque<size_t> queue{start};
        seen[start] = true;
        while (!queue.empty()) {
            const size_t cell = queue.front();
            queue.pop_front();
            cells.push_back(cell);
            const int row = static_cast<int>(cell) / columns, column = static_cast<int>(cell) % columns;
            const std::array<std::pair<int, int>, 4> next{{{row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}}};
            for (const auto& [r, c] : next) {
                if (r < 0 || r >= rows || c < 0 || c >= columns) continue;
                const size_t n = static_cast<size_t>(r * columns + c);
                if (!seen[n] && grid[n] == cursor) {
                    seen[n] = true;
                    queue.push_back(n);
                }
            }
        }
        auto depth = [&](size_t cell) {
            const int row = static_cast<int>(cell) / columns, column = static_cast<int>(cell) % columns;
            int d = 0;
            for (; d < 8; ++d) {
                const bool inside = row - d - 1 >= 0 && row + d + 1 < rows && column - d - 1 >= 0 &&
                                    column + d + 1 < columns &&
                                    grid[static_cast<size_t>((row - d - 1) * columns + column)] == cursor &&
                                    grid[static_cast<size_t>((row + d + 1) * columns + column)] == cursor &&
                                    grid[static_cast<size_t>(row * columns + column - d - 1)] == cursor &&
                                    grid[static_cast<size_t>(row * columns + column + d + 1)] == cursor;
                if (!inside) break;
            }
            return d;
        };
        // One patch of one cursor may be two things side by side (a desk beside a
        // chessboard): the deepest cell first, then cells far from those chosen.
        std::stable_sort(cells.begin(), cells.end(), [&](size_t a, size_t b) { return depth(a) > depth(b); });
        std::vector<std::pair<int, int>> chosen;
        for (const size_t cell : cells) {
            const int x = static_cast<int>(cell) % columns * scanStep + scanStep / 2;
            const int y = static_cast<int>(cell) / columns * scanStep + scanStep / 2;
            const bool farFromChosen = std::all_of(chosen.begin(), chosen.end(), [&](const auto& p) {
                return distance(p.first, p.second, x, y) >= apartInAPatch;
            });
            if (!farFromChosen || depth(cell) < std::min(2, depth(cells.front()))) continue;
            chosen.emplace_back(x, y);
            regions.push_back({x, y, static_cast<Cursor>(cursor)});
        }
    }
    return regions;
}

// Presses once the hands are free; the outcome is judged when the screen has settled.
bool ScreenPlayer::press(Pending::Kind kind, int x, int y, int object, bool atHintSpot, bool hunting) {
    pending_ = {kind, screen::placeNumber(), x, y, object, atHintSpot, hunting, progressSeen(),
                gameLogic ? hintStepsDone(*gameLogic) : 0};
    hands_.click(pressX(x), y, pressSettle);
    return true;
}

void ScreenPlayer::inPlay() {
    if (!gameLogic || !gameApp || !gameApp->myGui || !gameApp->myScene || fadeState != 0) {
        hands_.wait(2);
        return;
    }
    // The hint's picture of the place to go stays until a press closes it.
    if (const auto hint = screen::hintOnScreen(); hint && hint->kind == screen::HintShown::Kind::Destination) {
        if (pending_.kind == Pending::Kind::Crystal) {
            ++hintsUsed_;
            followHint(Goal::Kind::Go, hint->scene);
            pending_ = {};
        }
        hands_.click(pressX(boardX), boardY, 4);
        return;
    }
    if (guiMode != 0) {
        closeOverlay(hands_);
        return;
    }
    judgePending();
    if (!failure_.empty()) return;
    switch (screen::placeKind()) {
    case screen::Place::Puzzle: inPuzzle(); return;
    case screen::Place::Search: inSearch(); return;
    default: inAdventure(); return;
    }
}

void ScreenPlayer::judgePending() {
    if (pending_.kind == Pending::Kind::None) return;
    const Pending done = pending_;
    pending_ = {};
    const int here = screen::placeNumber();
    const bool moved = here != done.scene;
    if (moved && done.kind != Pending::Kind::Map) {
        // A way is known once taken; a place may lead elsewhere once something changed
        // (a solved puzzle's place opens the way behind it).
        std::erase_if(links_, [&](const Link& l) { return l.from == done.scene && l.x == done.x && l.y == done.y; });
        links_.push_back({done.scene, done.x, done.y, here, isAdventure(screen::placeKind()), epoch_});
    }
    if (done.kind == Pending::Kind::Way && !moved) deadWays_.insert({done.scene, done.x, done.y});
    if (done.kind == Pending::Kind::Map && !moved) refusedMapPlaces_.insert(done.object);
    if (done.kind == Pending::Kind::Crystal) {
        const auto hint = screen::hintOnScreen();
        ++hintsUsed_;
        if (hint && hint->kind == screen::HintShown::Kind::Puff) {
            followHint(Goal::Kind::Puff, here, hint->x, hint->y);
        } else if (!hint && !screen::hintCrystalLooksFull()) {
            goal_ = {};  // the crystal was spent and showed nothing: the walkthrough is over
        } else if (!hint) {
            --hintsUsed_;
            ++crystalRefusals_;  // it looked full and did not fire
        }
        return;
    }
    const std::vector<int> after = progressSeen();
    if (after != done.before) {
        lastProgressFrame_ = platform::frameNumber();
        if (done.atHintSpot && gameLogic) stepsAtTheSpot_ += std::max(0, hintStepsDone(*gameLogic) - done.stepsDoneBefore);
        if (done.hunting)
            platform::print("Player: found it at " + std::to_string(done.x) + "," + std::to_string(done.y) + " in scene " +
                            std::to_string(done.scene) + " with " +
                            (done.object < 0 ? std::string("an empty hand") : "object " + std::to_string(done.object)) +
                            ", where no cursor showed anything (" + hintText() + ")");
        goal_ = {};
        hunting_ = false;
        lastDone_.clear();
    } else if (moved && done.kind == Pending::Kind::Try && goal_.kind == Goal::Kind::Puff) {
        // The puff was over a way: what it asks for lies beyond.
        lastProgressFrame_ = platform::frameNumber();
        lastPuffScene_ = done.scene;
        ledFromPuffTo_ = here;
    }
}

void ScreenPlayer::note(const std::string& what) {
    lastDone_.push_back(what);
    if (lastDone_.size() > 12) lastDone_.erase(lastDone_.begin());
}

bool ScreenPlayer::takeSomethingHere() {
    const int here = screen::placeNumber();
    for (const Region& region : regions_[here]) {
        if (region.cursor != Cursor::Grab || tried_.count({here, region.x, region.y, -1})) continue;
        tried_.insert({here, region.x, region.y, -1});
        note("taking what the hand shows at " + std::to_string(region.x) + "," + std::to_string(region.y));
        return press(Pending::Kind::Try, region.x, region.y);
    }
    return false;
}

bool ScreenPlayer::pressHintCrystal() {
    if (screen::placeKind() != screen::Place::Adventure || !screen::hintCrystalLooksFull()) return false;
    int x = 0, y = 0;
    screen::hintCrystalMiddle(x, y);
    return press(Pending::Kind::Crystal, x, y);
}

// The places to try around a spot: the spot itself, then the marked places near it;
// first with an empty hand, then with each object of the bar.
// Every point with an empty hand, then every point with each object of the bar.
void ScreenPlayer::addTries(std::vector<Try>& tries, const Points& points, bool atHintSpot, bool hunting) {
    for (const int object : handsToTry())
        for (const auto& [px, py] : points) tries.push_back({px, py, object, atHintSpot, hunting});
}

std::vector<ScreenPlayer::Try> ScreenPlayer::triesAt(int x, int y, int radius, bool atHintSpot) const {
    std::vector<Try> tries;
    // The puff's cloud is about 128 pixels wide: a person presses anywhere in it.
    Points cloud;
    for (const auto& [dx, dy] : std::array<std::pair<int, int>, 5>{{{0, 0}, {0, -puffReach}, {0, puffReach}, {-puffReach, 0}, {puffReach, 0}}})
        cloud.emplace_back(x + dx, std::min(y + dy, lowestY));
    addTries(tries, cloud, atHintSpot);
    // Then the marked things near it, then every marked spot of the scene, nearest first
    // (one patch of the eye cursor may cover several things drawn side by side).
    Points near;
    const auto found = regions_.find(screen::placeNumber());
    if (found != regions_.end())
        for (const Region& region : found->second)
            if (!screen::leadsSomewhere(region.cursor) && distance(region.x, region.y, x, y) <= radius)
                near.emplace_back(region.x, region.y);
    addTries(tries, near);
    Points marked = gridPoints(40);
    std::erase_if(marked, [](const auto& p) {
        const Cursor cursor = screen::cursorAt(p.first, p.second);
        return cursor != Cursor::Look && cursor != Cursor::Grab;
    });
    nearestFirst(marked, x, y);
    addTries(tries, marked);
    return tries;
}

// Every marked place of the scene on screen with an empty hand, then with each object.
std::vector<ScreenPlayer::Try> ScreenPlayer::triesEverywhereHere() const {
    Points points;
    const auto found = regions_.find(screen::placeNumber());
    if (found != regions_.end())
        for (const Region& region : found->second)
            if (region.cursor == Cursor::Look || region.cursor == Cursor::Grab) points.emplace_back(region.x, region.y);
    std::vector<Try> tries;
    addTries(tries, points);
    return tries;
}

// Pressing all over the scene, nearest to (x, y) first, with an empty hand and
// each object: what a person does when nothing marked does anything.
std::vector<ScreenPlayer::Try> ScreenPlayer::pixelHunt(int x, int y) const {
    Points points = gridPoints(40);
    nearestFirst(points, x, y);
    std::vector<Try> tries;
    addTries(tries, points, false, true);
    return tries;
}

// The next try of the list for the goal here; false when none is left.
bool ScreenPlayer::workTheTries() {
    const int here = screen::placeNumber();
    if (triesScene_ != here || triesEpoch_ != epoch_ || triesRepeats_ != goal_.repeats || tries_.empty()) {
        triesScene_ = here;
        triesEpoch_ = epoch_;
        triesRepeats_ = goal_.repeats;
        const bool atPuff = goal_.kind == Goal::Kind::Puff;
        tries_ = atPuff ? triesAt(goal_.x, goal_.y, nearTheSpot, true) : triesEverywhereHere();
        // Pressing everywhere only once the hint has shown the same again.
        if (goal_.repeats > 0) {
            const std::vector<Try> hunt = pixelHunt(atPuff ? goal_.x : 640, atPuff ? goal_.y : 300);
            tries_.insert(tries_.end(), hunt.begin(), hunt.end());
        }
        nextTry_ = 0;
    }
    while (nextTry_ < tries_.size()) {
        const Try next = tries_[nextTry_++];
        if (tried_.count({here, next.x, next.y, next.object})) continue;
        tried_.insert({here, next.x, next.y, next.object});
        if (next.hunting && !hunting_) {
            hunting_ = true;
            ++hunts_;
            platform::print("Player: nothing marked near the hint does anything in scene " + std::to_string(here) +
                            "; pressing all over the scene with each object");
        }
        note((next.object < 0 ? "an empty hand" : "object " + std::to_string(next.object)) + " at " +
                            std::to_string(next.x) + "," + std::to_string(next.y));
        if (next.object < 0) return press(Pending::Kind::Try, next.x, next.y, -1, next.atHintSpot, next.hunting);
        usingObject_ = next.object;
        using_ = next;
        return true;
    }
    return false;
}

void ScreenPlayer::inAdventure() {
    const int here = screen::placeNumber();
    noteProgress();
    if (forgottenAt_ != epoch_) {
        forgottenAt_ = epoch_;
        tried_.clear();
        deadWays_.clear();
        refusedMapPlaces_.clear();
    }
    regions_[here] = scanScene();
    lookedAt_[here] = epoch_;
    if (screen::placeKind() == screen::Place::TimeScene) {
        // The magenta crystal of a time scene is a way too.
        int cx = 0, cy = 0;
        screen::hintCrystalMiddle(cx, cy);
        regions_[here].push_back({cx, cy, Cursor::Forward});
    }
    if (usingObject_ >= 0) {
        if (takeInHand(hands_, usingObject_)) {
            const int object = usingObject_;
            usingObject_ = -1;
            press(Pending::Kind::Try, using_.x, using_.y, object, using_.atHintSpot, using_.hunting);
        }
        return;
    }
    if (screen::objectOnCursor() != -1) {
        hands_.click(pressX(boardX), boardY, 2);  // a press on the board puts it back
        return;
    }
    if (dialsOfTheChest()) return;
    if (takeSomethingHere()) return;
    if (goal_.repeats >= hintsInVain) {
        fail("the hint showed the same " + std::to_string(hintsInVain) + " times and nothing tried changed anything");
        return;
    }
    if (pressHintCrystal()) return;  // whenever it is full
    const bool hintHere = screen::placeKind() == screen::Place::Adventure;
    switch (goal_.kind) {
    case Goal::Kind::Puff:
        if (goal_.scene != here) {
            travelTowards(goal_.scene);
            return;
        }
        if (workTheTries()) return;
        hands_.wait(30);  // everything near the puff is tried: the next hint may say more
        return;
    case Goal::Kind::Go:
    case Goal::Kind::Here:
        if (goal_.scene != here) {
            travelTowards(goal_.scene);
            return;
        }
        // Arrived. Where the crystal works, its next puff tells what to do here;
        // elsewhere (a time scene, or a place the puff's own scene sends back to)
        // everything marked is tried.
        if (hintHere && !goal_.noHintHere) {
            hands_.wait(30);
            return;
        }
        if (workTheTries()) return;
        goal_ = {};
        break;
    case Goal::Kind::None: break;
    }
    if (exploreAWay()) return;
    if (tryWhatIsLeft()) return;
    hands_.wait(30);  // nothing new to try: the crystal charges
}

// With no hint to follow and no way left to take: the nearest known place where
// an object of the bar has not been tried on something marked.
bool ScreenPlayer::tryWhatIsLeft() {
    for (const auto& [scene, first] : reachable()) {
        if (!untriedHere(scene)) continue;
        goal_ = {Goal::Kind::Here, scene};
        goal_.noHintHere = true;
        return first ? press(Pending::Kind::Way, first->x, first->y) : workTheTries();
    }
    return false;
}

bool ScreenPlayer::untriedHere(int scene) const {
    const auto found = regions_.find(scene);
    if (found == regions_.end()) return false;
    for (const Region& region : found->second) {
        if (region.cursor != Cursor::Look && region.cursor != Cursor::Grab) continue;
        for (const int object : handsToTry())
            if (!tried_.count({scene, region.x, region.y, object})) return true;
    }
    return false;
}

// What the hint showed; the same again without progress between counts as a repeat.
void ScreenPlayer::followHint(Goal::Kind kind, int scene, int x, int y) {
    const int here = screen::placeNumber();
    Goal next{kind, scene, x, y};
    if (kind == Goal::Kind::Go && scene == lastPuffScene_ && here == ledFromPuffTo_) {
        // The puff there led here, and the hint sends back: what it means is here.
        next = {Goal::Kind::Here, here};
        next.noHintHere = true;
    }
    const bool same = next.kind == goal_.kind && next.scene == goal_.scene && next.x == goal_.x && next.y == goal_.y;
    next.repeats = same ? goal_.repeats + 1 : 0;
    goal_ = next;
    if (!same) tries_.clear();
}

// The ways known, by breadth from here; the first move towards `target`.
// The scenes the known ways reach from here, nearest first, each with the first
// way to take towards it (none for here).
std::vector<std::pair<int, const ScreenPlayer::Link*>> ScreenPlayer::reachable() const {
    const int here = screen::placeNumber();
    std::vector<std::pair<int, const Link*>> order{{here, nullptr}};
    std::map<int, const Link*> firstLink{{here, nullptr}};
    for (size_t next = 0; next < order.size(); ++next) {
        const int scene = order[next].first;
        for (const Link& link : links_) {
            if (link.from != scene || !link.toAdventure || firstLink.count(link.to)) continue;
            if (deadWays_.count({link.from, link.x, link.y})) continue;
            const Link* first = scene == here ? &link : firstLink[scene];
            firstLink[link.to] = first;
            order.emplace_back(link.to, first);
        }
    }
    return order;
}

void ScreenPlayer::travelTowards(int target) {
    const int here = screen::placeNumber();
    for (const auto& [scene, first] : reachable()) {
        if (scene != target || !first) continue;
        note("the way from scene " + std::to_string(here) + " to " + std::to_string(first->to));
        press(Pending::Kind::Way, first->x, first->y);
        return;
    }
    // The map, when the place is on it.
    for (const screen::MapPlace& place : screen::mapPlaces()) {
        if (place.scene != target || refusedMapPlaces_.count(place.scene) || here == target) continue;
        travelByMap(place);
        return;
    }
    if (exploreAWay()) return;
    fail("no way found to scene " + std::to_string(target));
}

void ScreenPlayer::travelByMap(const screen::MapPlace& place) {
    hands_.click(pressX(mapButtonX), mapButtonY, 4);
    pending_ = {};
    pending_.kind = Pending::Kind::Map;
    pending_.scene = screen::placeNumber();
    pending_.object = place.scene;
    hands_.click(pressX(place.x), place.y, pressSettle);
}

// Takes a way not taken yet: here, or in the nearest scene that has one; then
// the map's places not visited yet.
bool ScreenPlayer::exploreAWay() {
    const int here = screen::placeNumber();
    auto untakenWay = [&](int scene) -> const Region* {
        const auto found = regions_.find(scene);
        if (found == regions_.end()) return nullptr;
        for (const Region& region : found->second) {
            if (!screen::leadsSomewhere(region.cursor) || deadWays_.count({scene, region.x, region.y})) continue;
            // A way into a puzzle or a search is worth another look once something changed.
            const bool taken = std::any_of(links_.begin(), links_.end(), [&](const Link& l) {
                return l.from == scene && distance(l.x, l.y, region.x, region.y) <= 2 * scanStep &&
                       (l.toAdventure || l.epoch == epoch_);
            });
            if (!taken) return &region;
        }
        return nullptr;
    };
    if (const Region* way = untakenWay(here)) {
        note("a new way at " + std::to_string(way->x) + "," + std::to_string(way->y));
        return press(Pending::Kind::Way, way->x, way->y);
    }
    // The nearest scene with a way not taken.
    const std::vector<std::pair<int, const Link*>> known = reachable();
    for (const auto& [scene, first] : known)
        if (first && untakenWay(scene)) return press(Pending::Kind::Way, first->x, first->y);
    for (const screen::MapPlace& place : screen::mapPlaces()) {
        if (regions_.count(place.scene) || refusedMapPlaces_.count(place.scene) || place.scene == here) continue;
        travelByMap(place);
        return true;
    }
    // A place not looked at since something changed may show a way now.
    for (const auto& [scene, link] : known) {
        if (!link || lookedAt_[scene] == epoch_) continue;
        note("going to look at scene " + std::to_string(scene) + " again");
        return press(Pending::Kind::Way, link->x, link->y);
    }
    return false;
}

void ScreenPlayer::inSearch() {
    noteProgress();
    switch (pressAListedObject(hands_)) {
    case SearchPress::Pressed: return;
    case SearchPress::NotFindable: fail("a listed object shows no pixel a press could find"); return;
    case SearchPress::NoneLeft: hands_.wait(10); return;  // the search ends by itself once the last object has faded
    }
}

void ScreenPlayer::inPuzzle() {
    const int number = screen::placeNumber();
    TMiniGame* puzzle = gameApp->minigame(number);
    if (!puzzle) {
        fail("puzzle " + std::to_string(number) + " is not built");
        return;
    }
    if (puzzle->showHelp == 1) {
        hands_.click(anywhereX, anywhereY, 2);
        return;
    }
    noteProgress();
    if (screen::puzzleWaitsForAnObject()) {
        // Each object of the bar is offered to the puzzle; none fits: back to the scene.
        for (const int object : screen::objectsInBar()) {
            if (tried_.count({1000 + number, 0, 0, object})) continue;
            if (takeInHand(hands_, object)) {
                tried_.insert({1000 + number, 0, 0, object});
                hands_.click(pressX(puzzleMiddleX), puzzleMiddleY, 4);
            }
            return;
        }
        if (screen::objectOnCursor() != -1) hands_.click(pressX(boardX), boardY, 2);
        hands_.click(pressX(puzzleBackX), puzzleBackY, 4);
        return;
    }
    if (const std::optional<screen::RuneTilesShown> tiles = screen::runeTilesOnScreen()) {
        turnTilesFromMemory(*tiles);
        return;
    }
    if (!canSolvePuzzle(number)) {
        fail("the player does not know how to solve puzzle " + std::to_string(number));
        return;
    }
    const std::optional<PuzzlePress> next = nextPuzzlePress(number, *puzzle);
    if (!next) {
        hands_.wait(5);  // solved: the host ends it
        return;
    }
    if (next->holding >= 0) {
        const std::vector<int> bar = screen::objectsInBar();
        if (std::find(bar.begin(), bar.end(), next->holding) == bar.end() && screen::objectOnCursor() != next->holding) {
            hands_.click(pressX(puzzleBackX), puzzleBackY, 4);  // what the puzzle needs is not found yet
            return;
        }
        if (!takeInHand(hands_, next->holding)) return;
    }
    lastProgressFrame_ = platform::frameNumber();
    hands_.click(pressX(next->x), next->y, 3);
}

// The rune tiles: a face is known once it was turned up, as a person remembers it.
// A known pair is turned first; else a tile never seen, and then its twin if seen.
void ScreenPlayer::turnTilesFromMemory(const screen::RuneTilesShown& tiles) {
    if (tiles.pairShown) {
        hands_.wait(5);
        return;
    }
    for (const auto& [slot, face] : tiles.turnedUp) facesSeen_[slot] = face;
    std::erase_if(facesSeen_, [&](const auto& seen) { return tiles.gone[static_cast<size_t>(seen.first)]; });
    auto turn = [&](int slot) {
        lastProgressFrame_ = platform::frameNumber();
        hands_.click(pressX(tiles.middles[static_cast<size_t>(slot)].first), tiles.middles[static_cast<size_t>(slot)].second, 3);
    };
    auto twinOf = [&](int slot) {
        for (const auto& [other, face] : facesSeen_)
            if (other != slot && face == facesSeen_[slot]) return other;
        return -1;
    };
    const int up = tiles.turnedUp.empty() ? -1 : tiles.turnedUp.front().first;
    if (up != -1 && twinOf(up) != -1) return turn(twinOf(up));
    if (up == -1)
        for (const auto& [slot, face] : facesSeen_)
            if (twinOf(slot) != -1) return turn(slot);
    for (int slot = 0; slot < static_cast<int>(tiles.gone.size()); ++slot)
        if (!tiles.gone[static_cast<size_t>(slot)] && slot != up && !facesSeen_.count(slot)) return turn(slot);
    // Every face is known and none pairs with the one turned up: turn any other.
    for (int slot = 0; slot < static_cast<int>(tiles.gone.size()); ++slot)
        if (!tiles.gone[static_cast<size_t>(slot)] && slot != up) return turn(slot);
    hands_.wait(5);
}

// The chest outside the bedroom: a socket for a knob above four dials. The code
// is read on the journal page that tells of it; the dials show their digits.
bool ScreenPlayer::dialsOfTheChest() {
    const std::optional<screen::ChestShown> chest = screen::chestOnScreen();
    if (!chest) return false;
    const std::vector<int> bar = screen::objectsInBar();
    if (!chest->knobInPlace) {
        constexpr int knob = 19;  // the knob's picture in the bar matches the empty socket
        if (std::find(bar.begin(), bar.end(), knob) == bar.end() || tried_.count({28, chestKnobX, chestKnobY, knob}))
            return false;
        tried_.insert({28, chestKnobX, chestKnobY, knob});
        usingObject_ = knob;
        using_ = {chestKnobX, chestKnobY, knob, false};
        return true;
    }
    if (!knowsTheChestCode()) return false;
    if (chest->knobTurned) return press(Pending::Kind::Try, chestKnobX, chestKnobY);
    for (size_t i = 0; i < chestDialX.size(); ++i)
        if (chest->digits[i] != chestCode[i]) {
            lastProgressFrame_ = platform::frameNumber();
            hands_.click(pressX(chestDialX[i]), chestDialY, 4);
            return true;
        }
    return press(Pending::Kind::Try, chestKnobX, chestKnobY);
}

// The chest's code is known once the page that gives it has been read.
bool ScreenPlayer::knowsTheChestCode() const {
    constexpr int pageWithTheCode = 3;
    const std::vector<int> pages = screen::journalPages();
    return std::find(pages.begin(), pages.end(), pageWithTheCode) != pages.end();
}
