#pragma once
// The ways between scenes as the scene files describe them, and the shortest
// way from one scene to another through the ways open now: walking through a
// scene's way areas, the time crystal of a time scene, or the map.

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

class TGameLogic;

// One move the player can make from a scene.
struct WayOut {
    enum class Kind { Walk, TimeCrystal, Map };
    Kind kind = Kind::Walk;
    int target = -1;
    int x = 0, y = 0;  // where to press (a map icon's middle for Map)
};

// Which scene a quest object lies in, as its scene file places it.
struct QuestObjectPlace {
    int scene = -1, id = -1;
};

class WorldRoutes {
public:
    static constexpr int numberOfScenes = 86;

    // Reads every scene file under levels/ of the data folder (the working folder).
    bool read(std::string& error);

    int sceneType(int scene) const { return scenes_[static_cast<size_t>(scene)].type; }
    // The scene's background picture, which tells a reader the place.
    const std::string& sceneName(int scene) const { return scenes_[static_cast<size_t>(scene)].name; }

    // The first move of a shortest way from `from` to `to` through what is open now,
    // leaving out the moves in `blocked` (pairs of scene and target that did not work).
    // False when there is none.
    const std::vector<QuestObjectPlace>& questObjects() const { return questObjects_; }

    bool firstMove(const TGameLogic& logic, int from, int to, const std::set<std::pair<int, int>>& blocked,
                   WayOut& move) const;

    // The moves open now from `scene`.
    std::vector<WayOut> movesFrom(const TGameLogic& logic, int scene) const;
    // Every place on the map shown now (the island's or the home grounds'), open or not.
    static std::vector<WayOut> mapPlaces(const TGameLogic& logic);

private:
    struct SceneWays {
        std::string name;
        int type = 0;
        int backInTime = -1;
        std::vector<WayOut> walks;
    };
    std::array<SceneWays, numberOfScenes> scenes_;
    std::vector<QuestObjectPlace> questObjects_;
};
