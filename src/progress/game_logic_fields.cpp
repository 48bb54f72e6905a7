// The field lists of the progress records, in declaration order: the order the
// save file writes them in.

#include "progress/game_logic.h"

// Each entry pairs the key name written for a field with a pointer to that member. The list is a
// function-local static, so it is built once on the first call and every later call returns a
// reference to the same object.
const FieldList<TLogicScene>& TLogicScene::fields() {
    // C++ runs this initialisation exactly once, even if the first calls come from several threads
    // at the same moment, so no locking is needed around fields().
    static const FieldList<TLogicScene> list = {
        {"sceneID", &TLogicScene::sceneID},
        {"sceneOpen", &TLogicScene::sceneOpen},
        {"sceneMayBePlayed", &TLogicScene::sceneMayBePlayed},
        {"sceneVisited", &TLogicScene::sceneVisited},
    };
    return list;
}

// Only two fields are listed, so the save holds just the id and the alive flag for each object.
const FieldList<TLogicObjects>& TLogicObjects::fields() {
    static const FieldList<TLogicObjects> list = {
        {"Id", &TLogicObjects::Id},
        {"isAlive", &TLogicObjects::isAlive},
    };
    return list;
}

// name is stored with the row, and hint_advice.cpp reads it through rowAt to print the object in
// hint lines.
const FieldList<TInventoryObject>& TInventoryObject::fields() {
    static const FieldList<TInventoryObject> list = {
        {"id", &TInventoryObject::id},
        {"name", &TInventoryObject::name},
        {"taken", &TInventoryObject::taken},
        {"inventorySlot", &TInventoryObject::inventorySlot},
    };
    return list;
}

// posX and posY are kept as separate keys rather than one pair, matching how the struct declares
// them.
const FieldList<TLogicJournalPage>& TLogicJournalPage::fields() {
    static const FieldList<TLogicJournalPage> list = {
        {"Id", &TLogicJournalPage::Id},
        {"taken", &TLogicJournalPage::taken},
        {"pageNumber", &TLogicJournalPage::pageNumber},
        {"posX", &TLogicJournalPage::posX},
        {"posY", &TLogicJournalPage::posY},
        {"character", &TLogicJournalPage::character},
    };
    return list;
}

// numberOfLines is listed before descriptionLine, so the file holds the line count ahead of the
// lines it counts.
const FieldList<TLogicObjective>& TLogicObjective::fields() {
    static const FieldList<TLogicObjective> list = {
        {"Id", &TLogicObjective::Id},
        {"isActive", &TLogicObjective::isActive},
        {"numberOfLines", &TLogicObjective::numberOfLines},
        {"descriptionLine", &TLogicObjective::descriptionLine},
    };
    return list;
}

const FieldList<TLogicHotspot>& TLogicHotspot::fields() {
    static const FieldList<TLogicHotspot> list = {
        {"ID", &TLogicHotspot::ID},
        {"isActive", &TLogicHotspot::isActive},
    };
    return list;
}

// Only status changes during play. newHintSystem fills the other five fields from hintWalkthrough,
// and status 0 means pending while 1 means done.
const FieldList<THintSystem>& THintSystem::fields() {
    static const FieldList<THintSystem> list = {
        {"status", &THintSystem::status},
        {"objectId", &THintSystem::objectId},
        {"sceneLocationId", &THintSystem::sceneLocationId},
        {"sceneLocationName", &THintSystem::sceneLocationName},
        {"screenPosX", &THintSystem::screenPosX},
        {"screenPosY", &THintSystem::screenPosY},
    };
    return list;
}

// The alias G only shortens the member pointers in the long list below.
const FieldList<TGameLogic>& TGameLogic::fields() {
    using G = TGameLogic;
    // Each table comes directly after its count, for example numberOfLogicScenes before
    // logicScene, so the count precedes the rows in the file. The hint table is last.
    static const FieldList<TGameLogic> list = {
        {"currentSceneType", &G::currentSceneType},
        {"currentSceneID", &G::currentSceneID},
        {"returnObjectId", &G::returnObjectId},
        {"previousScene", &G::previousScene},
        {"dificulty", &G::dificulty},
        {"gameFinished", &G::gameFinished},
        {"hintProgress", &G::hintProgress},
        {"journalPageCurrent", &G::journalPageCurrent},
        {"journalPageCollected", &G::journalPageCollected},
        {"journalMazeItem", &G::journalMazeItem},
        {"tutorialTimeShow", &G::tutorialTimeShow},
        {"hintSystemId", &G::hintSystemId},
        {"labChemicalRedUsed", &G::labChemicalRedUsed},
        {"labChemicalYellowUsed", &G::labChemicalYellowUsed},
        {"labChemicalBlueUsed", &G::labChemicalBlueUsed},
        {"labChemicalHintUsed", &G::labChemicalHintUsed},
        {"labChemicalAcidFacut", &G::labChemicalAcidFacut},
        {"mapLocation", &G::mapLocation},
        {"musicProgress", &G::musicProgress},
        {"numberOfLogicScenes", &G::numberOfLogicScenes},
        {"logicScene", &G::logicScene},
        {"numberOfLogicMinigames", &G::numberOfLogicMinigames},
        {"logicMinigame", &G::logicMinigame},
        {"numberOfLogicObjects", &G::numberOfLogicObjects},
        {"logicObject", &G::logicObject},
        {"numberOfInventoryObjects", &G::numberOfInventoryObjects},
        {"InvetoryObject", &G::InvetoryObject},
        {"numberOfLogicFlags", &G::numberOfLogicFlags},
        {"logicFlag", &G::logicFlag},
        {"numberOfLogicPages", &G::numberOfLogicPages},
        {"logicJournal", &G::logicJournal},
        {"numberOfObjectives", &G::numberOfObjectives},
        {"logicObjective", &G::logicObjective},
        {"numberOfLogicHotspots", &G::numberOfLogicHotspots},
        {"logicHotspot", &G::logicHotspot},
        {"numberOfLogicHints", &G::numberOfLogicHints},
        {"logicHint", &G::logicHint},
    };
    // The returned reference stays valid for the rest of the program, because the list is static.
    return list;
}
