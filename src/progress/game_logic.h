#pragma once
// The whole progress of one player: which scenes and minigames are open, the
// quest objects still lying in the scenes, the inventory, the puzzle flags, the
// journal, the objectives, the talking hotspots and the hint walkthrough.
// A save game is exactly this object graph, written field by field in the
// declaration order below (see fields()), so neither the order nor the names
// (misspellings included) may change.

#include <string>
#include <vector>

#include "progress/field_table.h"

// One per scene, and reused for one per minigame.
class TLogicScene {
public:
    int sceneID = 0;
    int sceneOpen = 0;         // scene: may be entered; minigame: not yet solved
    int sceneMayBePlayed = 0;  // minigame: its needed object has been placed
    int sceneVisited = 0;      // hidden-object scene: completed passes

    static constexpr const char* typeName = "TLogicScene";
    static const FieldList<TLogicScene>& fields();
};

// One per quest object placed in a scene.
class TLogicObjects {
public:
    int Id = 0;       // never filled; the row index identifies the object
    int isAlive = 0;  // lies in its scene, drawn and clickable

    static constexpr const char* typeName = "TLogicObjects";
    static const FieldList<TLogicObjects>& fields();
};

// One per inventory object.
class TInventoryObject {
public:
    int id = 0;
    std::string name;
    int taken = 0;          // sits in the inventory bar
    int inventorySlot = 0;  // rank in the bar, recomputed on every draw

    static constexpr const char* typeName = "TInventoryObject";
    static const FieldList<TInventoryObject>& fields();
};

// One per journal page.
class TLogicJournalPage {
public:
    int Id = 0;
    int taken = 0;
    int pageNumber = 0;  // order of collection; -1 before
    int posX = 0;
    int posY = 0;
    int character = 0;   // portrait 0..3, -1 none

    static constexpr const char* typeName = "TLogicJournalPage";
    static const FieldList<TLogicJournalPage>& fields();
};

// One per objective of the journal.
class TLogicObjective {
public:
    int Id = 0;
    int isActive = 0;
    int numberOfLines = 0;
    std::vector<std::string> descriptionLine;

    // Makes room for n lines of text, all empty.
    void createObjective(int n);

    static constexpr const char* typeName = "TLogicObjective";
    static const FieldList<TLogicObjective>& fields();
};

// One per logic hotspot: whether the scene hotspots naming it still speak.
class TLogicHotspot {
public:
    int ID = 0;
    int isActive = 0;

    static constexpr const char* typeName = "TLogicHotspot";
    static const FieldList<TLogicHotspot>& fields();
};

// One step of the walkthrough behind the hint button.
class THintSystem {
public:
    int status = 0;      // 0 pending, 1 done
    int objectId = 0;    // inventory object of the step, -1 for an action
    int sceneLocationId = 0;
    std::string sceneLocationName;
    int screenPosX = 0;  // layout position, before the screen offset
    int screenPosY = 0;

    static constexpr const char* typeName = "THintSystem";
    static const FieldList<THintSystem>& fields();
};

class TGameLogic {
public:
    int currentSceneType = 0;  // 0 adventure, 1 minigame, 2 hidden-object, 3 time-crystal scene
    int currentSceneID = 0;
    int returnObjectId = 0;    // reward of the hidden-object pass just completed, -1 none
    int previousScene = 0;     // where hidden-object scenes and minigames return to
    int dificulty = 0;         // 0 normal, 1 hard
    int gameFinished = 0;
    int hintProgress = 0;      // kept for the save file only
    int journalPageCurrent = 0;
    int journalPageCollected = 0;
    std::vector<int> journalMazeItem;  // nine maze-map pieces
    int tutorialTimeShow = 0;
    int hintSystemId = 0;      // kept for the save file only
    int labChemicalRedUsed = 0;
    int labChemicalYellowUsed = 0;
    int labChemicalBlueUsed = 0;
    int labChemicalHintUsed = 0;
    int labChemicalAcidFacut = 0;
    int mapLocation = 0;       // 0 mainland, 1 island
    int musicProgress = 0;

    int numberOfLogicScenes = 0;
    std::vector<TLogicScene> logicScene;
    int numberOfLogicMinigames = 0;
    std::vector<TLogicScene> logicMinigame;
    int numberOfLogicObjects = 0;
    std::vector<TLogicObjects> logicObject;
    int numberOfInventoryObjects = 0;
    std::vector<TInventoryObject> InvetoryObject;
    int numberOfLogicFlags = 0;
    std::vector<int> logicFlag;
    int numberOfLogicPages = 0;
    std::vector<TLogicJournalPage> logicJournal;
    int numberOfObjectives = 0;
    std::vector<TLogicObjective> logicObjective;
    int numberOfLogicHotspots = 0;
    std::vector<TLogicHotspot> logicHotspot;
    int numberOfLogicHints = 0;
    std::vector<THintSystem> logicHint;

    // Whether a navigation hotspot or the map may lead into the scene.
    int isSceneOpen(int id) const;
    // Applies the completion of one pass of a hidden-object scene; the reward
    // (or -1) is left in returnObjectId.
    void finishScene(int sceneId);
    // Whether the minigame can still be entered (prints a debug line).
    int isMinigameOpen(int id) const;
    // Minigame completion is applied by the minigame host through
    // applyMinigameCompletion (minigame_completion.h); this does nothing.
    void finishMinigame(int id);

    // Installs the 172 walkthrough steps, all pending.
    void newHintSystem();
    // Marks done the step that asks for this inventory object, if any.
    void updateTheHintSystem(int objectId);
    // Marks one step done; a step number outside the list changes nothing.
    void markHintDone(int step);

    // Fills every table with the start of a new game.
    void createNewGame();
    // Continuing a game is loading the save file; nothing to do here.
    void continueGame();
    // Corrections applied to a progress record just read from a save file.
    void repairAfterLoad();

    static constexpr const char* typeName = "TGameLogic";
    static const FieldList<TGameLogic>& fields();
};
