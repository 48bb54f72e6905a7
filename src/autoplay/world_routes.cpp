/*
 * Builds a walking graph of the game's scenes from their level XML files and answers route
 * questions over it. read must run first: it fills each scene's walks from its hotspots, its
 * time-crystal target and the list of quest objects. movesFrom then keeps only the ways whose
 * targets the game logic currently has open and adds the current map's icons. firstMove runs a
 * breadth-first search over movesFrom and returns the first step of a shortest route.
 */
#include "autoplay/world_routes.h"

#include <deque>

#include "core/game_wide.h"
#include "progress/game_logic.h"
#include "scenes/scene.h"

namespace {

// A map icon holds its press point, the scene it opens and which of the two maps it belongs to.
struct MapIcon {
    int x, y, scene;
    bool island;
};
// The map's icons (middle of each hit square) and the scene each leads to.
constexpr std::array<MapIcon, 7> mapIcons{{
    {705 + 16, 143 + 16, 56, true}, {663 + 16, 350 + 16, 51, true}, {643 + 16, 455 + 16, 41, true},
    {490 + 16, 123 + 16, 30, false}, {714 + 16, 482 + 16, 3, false}, {644 + 16, 375 + 16, 15, false},
    {593 + 16, 560 + 16, 0, false},
}};
// Every time-crystal move presses this one point.
constexpr int crystalX = 1036 + 42, crystalY = 643 + 40;
constexpr int timeTravelNeedsFlag = 84;  // this time scene's crystal waits for flag 107

}  // namespace

bool WorldRoutes::read(std::string& error) {
    // Scenes are read by index, from level0.xml up to the last scene number.
    for (int n = 0; n < numberOfScenes; ++n) {
        TScene scene;
        scene.parseDoc("level" + std::to_string(n) + ".xml");
        SceneWays& ways = scenes_[static_cast<size_t>(n)];
        ways.name = scene.backgroundImageName;  // the files carry no names; the picture tells the place
        ways.type = scene.sceneType;
        // Only time scenes (type 3) carry a way back in time; every other scene gets -1.
        ways.backInTime = scene.sceneType == 3 ? scene.backInTime : -1;
        for (const THotspot& spot : scene.sceneHotspot) {
            // Only type-2 hotspots whose target lies from 0 up to the last scene number become
            // walks, and each is pressed at the hotspot's middle.
            if (spot.hotspotType != 2 || spot.jumpTo < 0 || spot.jumpTo >= numberOfScenes) continue;
            WayOut way;
            way.target = spot.jumpTo;
            way.x = spot.posX + spot.width / 2;
            way.y = spot.posY + spot.height / 2;
            ways.walks.push_back(way);
        }
        for (const TQuestObject& object : scene.qo) questObjects_.push_back({n, object.Id});
        // A scene fails the read only when it has no background name and reported a parse problem,
        // and the first problem is given. The scenes read before it stay filled.
        if (scene.backgroundImageName.empty() && !scene.parseProblems.empty()) {
            error = "cannot read scene " + std::to_string(n) + ": " + scene.parseProblems.front();
            return false;
        }
    }
    return true;
}

std::vector<WayOut> WorldRoutes::movesFrom(const TGameLogic& logic, int scene) const {
    std::vector<WayOut> moves;
    const SceneWays& ways = scenes_[static_cast<size_t>(scene)];
    for (const WayOut& walk : ways.walks)
        if (logic.isSceneOpen(walk.target) == 1) moves.push_back(walk);
    // The time crystal counts only for a target in range, and in scene 84 only once flag 107 is 1.
    if (ways.backInTime >= 0 && ways.backInTime < numberOfScenes &&
        (scene != timeTravelNeedsFlag || logic.logicFlag[107] == 1))
        moves.push_back({WayOut::Kind::TimeCrystal, ways.backInTime, crystalX, crystalY});
    // Hidden-object scenes and puzzles are left by finishing them, not walked through.
    if (ways.type != 2) {
        // A mapLocation of 0 selects the icons not on the island, and any other value selects the
        // island ones.
        const bool island = logic.mapLocation != 0;
        for (const MapIcon& icon : mapIcons)
            if (icon.island == island && logic.isSceneOpen(icon.scene) == 1)
                moves.push_back({WayOut::Kind::Map, icon.scene, icon.x, icon.y});
    }
    return moves;
}

// Unlike movesFrom, this lists the current map's icons whether or not their scenes are open.
std::vector<WayOut> WorldRoutes::mapPlaces(const TGameLogic& logic) {
    std::vector<WayOut> places;
    const bool island = logic.mapLocation != 0;
    for (const MapIcon& icon : mapIcons)
        if (icon.island == island) places.push_back({WayOut::Kind::Map, icon.scene, icon.x, icon.y});
    return places;
}

bool WorldRoutes::firstMove(const TGameLogic& logic, int from, int to, const std::set<std::pair<int, int>>& blocked,
                            WayOut& move) const {
    // Ends out of range give no move. A route from a scene to itself also gives none, because the
    // start is already seen and is never reached again.
    if (from < 0 || from >= numberOfScenes || to < 0 || to >= numberOfScenes) return false;
    std::array<WayOut, numberOfScenes> firstMoveTo{};
    std::array<bool, numberOfScenes> seen{};
    std::deque<int> queue{from};
    seen[static_cast<size_t>(from)] = true;
    while (!queue.empty()) {
        const int scene = queue.front();
        queue.pop_front();
        for (const WayOut& way : movesFrom(logic, scene)) {
            // blocked holds the (scene, target) steps the route must not take.
            if (blocked.count({scene, way.target}) || seen[static_cast<size_t>(way.target)]) continue;
            // Walking into a hidden-object scene is a search, not a way onwards.
            if (scenes_[static_cast<size_t>(way.target)].type == 2 && way.target != to) continue;
            seen[static_cast<size_t>(way.target)] = true;
            // Each scene reached keeps the first step out of from. For example, on the route
            // from→A→B, both A and B store the from→A way.
            firstMoveTo[static_cast<size_t>(way.target)] = scene == from ? way : firstMoveTo[static_cast<size_t>(scene)];
            // Breadth-first order makes the first arrival at the target a route with the fewest
            // moves.
            if (way.target == to) {
                move = firstMoveTo[static_cast<size_t>(to)];
                return true;
            }
            queue.push_back(way.target);
        }
    }
    return false;
}
