// The panels that come with their own features and are not built yet: the map,
// the journal book, the crystals with their hints, and the in-game menu with its
// quit questions. Their modes already route here; until each panel is written
// it shows nothing and ignores presses, so play carries on around it.
#include "gui/gui.h"

void TGui::checkInputMinigame() {}

void TGui::pressCrystalInAdventure(TScene&, int, int) {}
void TGui::pressCrystalInTimeScene(TScene&, int, int) {}
void TGui::pressCrystalInHiddenObjectScene(TScene&, int, int) {}
void TGui::pressMap(int, int) {}
void TGui::pressJournal(int, int) {}
void TGui::pressInGameMenu(int, int) {}
void TGui::pressQuitQuestion(int, int) {}

void TGui::updatePanels(float, int, int) {}

void TGui::drawCrystalArea(int) {}
void TGui::drawPlayEffects() {}
void TGui::drawHintFlash() {}
void TGui::drawMap() {}
void TGui::drawJournal() {}
void TGui::drawInGameMenu(int) {}
