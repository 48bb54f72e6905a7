// The content of a new game: every table of the progress record is replaced by
// fresh rows, so nothing of a previous game in the same run leaks into it.

#include <array>
#include <string_view>

#include "progress/game_logic.h"
#include "progress/objective_texts.h"

namespace {

constexpr int sceneCount = 86;
constexpr int minigameCount = 14;
constexpr int questObjectCount = 79;
constexpr int flagCount = 150;
constexpr int hotspotCount = 90;

// Scenes a hotspot or the map may lead into from the start; the others are
// opened by the game's rules.
constexpr std::array openScenesAtStart = {
    0,  1,  2,  4,  5,  9,  10, 11, 12, 13, 16, 17, 18, 19, 21, 23, 26, 28,
    29, 33, 36, 38, 40, 42, 44, 45, 46, 47, 49, 50, 51, 52, 53, 54, 58, 60,
    61, 62, 63, 64, 65, 66, 67, 69, 71, 72, 73, 74, 77, 78, 80, 82, 85,
};

struct MinigameStart {
    int sceneOpen;
    int sceneMayBePlayed;
};

// Row n is minigame n. Minigame 4 does not exist; its row is never used.
constexpr std::array<MinigameStart, minigameCount> minigamesAtStart = {{
    {0, 1},  // 0 front door
    {1, 0},  // 1 office shelves
    {1, 0},  // 2 gate
    {1, 0},  // 3 kitchen
    {1, 1},  // 4 none
    {0, 1},  // 5 fusebox
    {1, 0},  // 6 beach
    {1, 0},  // 7 codex
    {1, 1},  // 8 towers
    {1, 1},  // 9 puzzle
    {1, 0},  // 10 seasons
    {1, 0},  // 11 matching
    {1, 1},  // 12 safe
    {1, 0},  // 13 laboratory
}};

// Quest objects that are placed in their scenes only later in the game.
constexpr std::array questObjectsPlacedLater = {
    4,  6,  7,  8,  12, 20, 23, 26, 28, 29, 32, 34, 35, 37, 38, 39, 40, 44,
    46, 47, 49, 51, 56, 57, 59, 60, 61, 62, 64, 67, 68, 69, 70, 73, 77,
};

// Row n is inventory object n.
constexpr std::array<std::string_view, 96> inventoryNames = {
    "Chisel",            "Stone",           "Hammer",         "Rope",
    "Gearwheel Kitchen", "Gearwheel Maze",  "Gearwheel Dining", "Gearwheel Green",
    "Metal Ring",        "Strange Writings", "Axe",           "Knife",
    "Rusty Key",         "Pliers",          "Fuse",           "Old Newspaper",
    "Gold Key",          "Blazon Piece",    "Blazon Piece",   "Knob",
    "Boat Trophy",       "Greenhouse Trophy", "Office Trophy", "Vinyl Disk",
    "Bedroom Trophy",    "Gardensheed Trophy", "Tweezers",    "Piano Key",
    "Piano Key",         "Piano Key",       "Piano Key",      "Rock",
    "Chess Piece",       "Small Key",       "Corkscrew",      "Crowbar",
    "Capsule",           "Faucet",          "Blue Crystal",   "Jerrycan",
    "Funnel",            "Hose",            "Wire",           "Aligator Clip",
    "Medallion",         "Door Handle",     "Metalic Piece",  "Ruby",
    "Ruby",              "Lever",           "Handkerchief",   "Tiny Key",
    "Fish",              "Bucket",          "Hut Key",        "Saphire",
    "Fishing Rod",       "Gas Lamp",        "Saw",            "Saphire",
    "Trowel",            "Ring Handle",     "Ring Handle",    "Pickaxe",
    "Matches",           "Seeds",           "Sulf",           "Boards",
    "Scissors",          "Small Key",       "Water Bucket",   "Small Key",
    "Sword Handle",      "Blade",           "Rose",           "Saphire",
    "Fuse",              "Baton",           "Dynamite",       "Cross",
    "Magnet",            "Pink Crystal",    "Diamond Ring",   "Runes",
    "Sea Horse",         "Electric Lamp",   "Electric Lamp",  "Metallic Wheel",
    "Torch",             "Piston",          "Chemical",       "Chemical",
    "Chemical",          "Acid Recipe",     "Green Crystal",  "Acid",
};

struct FlagStart {
    int flag;
    int value;
};

// Flags that do not start at 0.
constexpr std::array<FlagStart, 8> flagsAtStart = {{
    {9, 3},  // greenhouse entrance counter, counts down
    {10, 1},
    {63, 1},
    {64, 1},
    {65, 1},
    {89, 1},
    {90, 1},
    {94, 1},
}};

struct PageStart {
    int posX;
    int posY;
    int character;
};

// Row n is journal page n: where it is drawn in the open journal and its portrait.
// Page 6 carries the maze-map pieces.
constexpr std::array<PageStart, 16> journalPages = {{
    {697, 146, 0},
    {677, 120, -1},
    {660, 144, -1},
    {689, 120, 0},
    {664, 101, 2},
    {664, 101, 2},
    {698, 151, -1},
    {648, 91, -1},
    {656, 103, 2},
    {647, 93, 2},
    {686, 106, 2},
    {668, 96, 2},
    {656, 103, 2},
    {686, 123, 3},
    {686, 123, 3},
    {699, 102, 0},
}};

// Logic hotspots that are silent from the start.
constexpr std::array silentHotspotsAtStart = {6, 29, 36, 43};

std::vector<TLogicScene> freshSceneRows(int count) {
    std::vector<TLogicScene> rows(count);
    for (int i = 0; i < count; ++i) {
        rows[i].sceneID = i;
        rows[i].sceneOpen = 0;
        rows[i].sceneMayBePlayed = 1;
        rows[i].sceneVisited = 0;
    }
    return rows;
}

}  // namespace

void TGameLogic::createNewGame() {
    // 1. Scenes.
    numberOfLogicScenes = sceneCount;
    logicScene = freshSceneRows(sceneCount);
    for (int scene : openScenesAtStart) logicScene[scene].sceneOpen = 1;

    // 2. Scalars. currentSceneType, currentSceneID, dificulty and hintProgress
    // belong to the caller and stay as they are.
    journalPageCurrent = 0;
    journalPageCollected = 0;
    returnObjectId = -1;
    previousScene = -1;
    tutorialTimeShow = 0;
    mapLocation = 0;
    gameFinished = 0;
    musicProgress = 1;
    labChemicalRedUsed = 0;
    labChemicalYellowUsed = 0;
    labChemicalBlueUsed = 0;
    labChemicalHintUsed = 0;
    labChemicalAcidFacut = 0;

    // 3. Minigames.
    numberOfLogicMinigames = minigameCount;
    logicMinigame = freshSceneRows(minigameCount);
    for (int i = 0; i < minigameCount; ++i) {
        logicMinigame[i].sceneOpen = minigamesAtStart[i].sceneOpen;
        logicMinigame[i].sceneMayBePlayed = minigamesAtStart[i].sceneMayBePlayed;
    }

    // 4. Quest objects.
    numberOfLogicObjects = questObjectCount;
    logicObject.assign(questObjectCount, TLogicObjects());
    for (TLogicObjects& object : logicObject) object.isAlive = 1;
    for (int object : questObjectsPlacedLater) logicObject[object].isAlive = 0;

    // 5. Inventory: every object known by name, none taken.
    numberOfInventoryObjects = static_cast<int>(inventoryNames.size());
    InvetoryObject.assign(inventoryNames.size(), TInventoryObject());
    for (int i = 0; i < numberOfInventoryObjects; ++i) {
        InvetoryObject[i].id = i;
        InvetoryObject[i].name = std::string(inventoryNames[i]);
        InvetoryObject[i].taken = 0;
    }

    // 6. Flags.
    numberOfLogicFlags = flagCount;
    logicFlag.assign(flagCount, 0);
    for (const FlagStart& start : flagsAtStart) logicFlag[start.flag] = start.value;

    // 7. Journal pages: the player starts with page 0.
    numberOfLogicPages = static_cast<int>(journalPages.size());
    logicJournal.assign(journalPages.size(), TLogicJournalPage());
    for (int i = 0; i < numberOfLogicPages; ++i) {
        TLogicJournalPage& page = logicJournal[i];
        page.Id = i;
        page.taken = 0;
        page.pageNumber = -1;
        page.posX = journalPages[i].posX;
        page.posY = journalPages[i].posY;
        page.character = journalPages[i].character;
    }
    logicJournal[0].taken = 1;
    logicJournal[0].pageNumber = 0;

    // 8. Maze-map pieces.
    journalMazeItem.assign(9, 0);

    // 9. Objectives: the first one is shown.
    const std::vector<std::vector<std::string>> texts = objectiveTexts();
    numberOfObjectives = static_cast<int>(texts.size());
    logicObjective.assign(texts.size(), TLogicObjective());
    for (int i = 0; i < numberOfObjectives; ++i) {
        TLogicObjective& objective = logicObjective[i];
        objective.Id = i;
        objective.isActive = 0;
        objective.createObjective(static_cast<int>(texts[i].size()));
        objective.descriptionLine = texts[i];
    }
    logicObjective[0].isActive = 1;

    // 10. Logic hotspots.
    numberOfLogicHotspots = hotspotCount;
    logicHotspot.assign(hotspotCount, TLogicHotspot());
    for (int i = 0; i < hotspotCount; ++i) {
        logicHotspot[i].ID = i;
        logicHotspot[i].isActive = 1;
    }
    for (int hotspot : silentHotspotsAtStart) logicHotspot[hotspot].isActive = 0;

    // 11. The walkthrough behind the hint button.
    newHintSystem();
}
