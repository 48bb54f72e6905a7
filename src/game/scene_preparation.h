#pragma once
// What entering a scene does to the progress: the hidden object a pass must
// include, and the first-visit effects of some adventure scenes.

class TGame;

// Index of the hidden object that must be listed on this visit of a hidden-object
// scene, or -1 when this visit forces none.
int forcedHiddenObject(int sceneId, int visit);

// Runs the entry effect of an adventure scene, if it has one.
void applySceneEntryEffect(TGame& game, int sceneId);

// A game continued in the scene of the final conversation opens that conversation
// again: dialogue state is not saved, and the conversation is all the scene holds,
// so without it the continued game could not be finished.
void reopenFinalConversation(int sceneId);
