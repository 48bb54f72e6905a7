#pragma once
// Plain screens for the parts of the game whose real screens come later (the
// scenes, the intro and the outro), so the program can be started, walked through
// and left already.

namespace placeholder {
void updatePlaying();
void drawPlaying();
void inputIntro();
void renderIntro();
void renderOutro();
// The story's dialogue counter until the story exists: never the last dialogue.
int currentDialogID();
void initOutro();
}  // namespace placeholder
