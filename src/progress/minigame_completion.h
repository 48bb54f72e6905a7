#pragma once
// What solving (or skipping) each minigame changes. The minigame host applies a
// row once, in the frame the minigame is solved; the progress effects are applied
// here, and what only the host can do (the fade, the message box, the dialogue,
// the journal notice) comes back in the result.

#include <vector>

class TGameLogic;

enum class CompletionEffectKind {
    OpenScene,      // logicScene[a].sceneOpen = 1
    CloseMinigame,  // logicMinigame[a].sceneOpen = 0
    Flag,           // logicFlag[a] = b
    QuestObject,    // logicObject[a].isAlive = 1
    HotspotOff,     // logicHotspot[a].isActive = 0
    Hint,           // step a done
    Box,            // inventory object a taken, shown in the object-found box
    Dialogue,       // story dialogue a, opened after the fade back is requested
    Objective,      // objective a -> b, with the journal's new-entry notice
    FadeTo,         // the fade back goes to scene a instead of previousScene
};

struct CompletionEffect {
    CompletionEffectKind kind;
    int a;
    int b = 0;
};

struct MinigameCompletionRow {
    int minigame;
    std::vector<CompletionEffect> effects;  // in the order they are applied
};

const std::vector<MinigameCompletionRow>& minigameCompletionTable();

// What the host still has to do after the progress effects of a row.
struct MinigameCompletion {
    bool hasRow = false;     // false for a minigame without a row (4): the host does nothing
    int fadeTarget = -1;     // scene to fade back to; -1 means previousScene
    int objectFoundBox = -1; // inventory object to show in the object-found box (guiMode 4)
    int dialogue = -1;       // story dialogue to open after requesting the fade (guiMode 7)
    bool journalNotice = false;  // show the journal's new-entry notice
};

// Applies the progress effects of the minigame's row to gameLogic.
MinigameCompletion applyMinigameCompletion(TGameLogic& gameLogic, int minigame);
