// The content of a new game: every table of the progress record is replaced by
// fresh rows, so nothing of a previous game in the same run leaks into it.

#include <array>
#include <string_view>

#include "progress/game_logic.h"
#include "progress/objective_texts.h"
#include "platform/text_mark.h"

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
    N_("Chisel"),            N_("Stone"),           N_("Hammer"),         N_("Rope"),
    N_("Gearwheel Kitchen"), N_("Gearwheel Maze"),  N_("Gearwheel Dining"), N_("Gearwheel Green"),
    N_("Metal Ring"),        N_("Strange Writings"), N_("Axe"),           N_("Knife"),
    N_("Rusty Key"),         N_("Pliers"),          N_("Fuse"),           N_("Old Newspaper"),
    N_("Gold Key"),          N_("Blazon Piece"),    N_("Blazon Piece"),   N_("Knob"),
    N_("Boat Trophy"),       N_("Greenhouse Trophy"), N_("Office Trophy"), N_("Vinyl Disk"),
    N_("Bedroom Trophy"),    N_("Gardensheed Trophy"), N_("Tweezers"),    N_("Piano Key"),
    N_("Piano Key"),         N_("Piano Key"),       N_("Piano Key"),      N_("Rock"),
    N_("Chess Piece"),       N_("Small Key"),       N_("Corkscrew"),      N_("Crowbar"),
    N_("Capsule"),           N_("Faucet"),          N_("Blue Crystal"),   N_("Jerrycan"),
    N_("Funnel"),            N_("Hose"),            N_("Wire"),           N_("Aligator Clip"),
    N_("Medallion"),         N_("Door Handle"),     N_("Metalic Piece"),  N_("Ruby"),
    N_("Ruby"),              N_("Lever"),           N_("Handkerchief"),   N_("Tiny Key"),
    N_("Fish"),              N_("Bucket"),          N_("Hut Key"),        N_("Saphire"),
    N_("Fishing Rod"),       N_("Gas Lamp"),        N_("Saw"),            N_("Saphire"),
    N_("Trowel"),            N_("Ring Handle"),     N_("Ring Handle"),    N_("Pickaxe"),
    N_("Matches"),           N_("Seeds"),           N_("Sulf"),           N_("Boards"),
    N_("Scissors"),          N_("Small Key"),       N_("Water Bucket"),   N_("Small Key"),
    N_("Sword Handle"),      N_("Blade"),           N_("Rose"),           N_("Saphire"),
    N_("Fuse"),              N_("Baton"),           N_("Dynamite"),       N_("Cross"),
    N_("Magnet"),            N_("Pink Crystal"),    N_("Diamond Ring"),   N_("Runes"),
    N_("Sea Horse"),         N_("Electric Lamp"),   N_("Electric Lamp"),  N_("Metallic Wheel"),
    N_("Torch"),             N_("Piston"),          N_("Chemical"),       N_("Chemical"),
    N_("Chemical"),          N_("Acid Recipe"),     N_("Green Crystal"),  N_("Acid"),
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
