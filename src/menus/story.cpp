/*
 * Builds the dialogue table from the fixed story texts, steps through it one line per call, and
 * loads and draws the outro picture. Every story picture comes from the gui folder of the graphics
 * archive.
 */
#include "menus/story.h"

#include "menus/story_texts.h"

std::string storyPicture(const std::string& name) { return "zip::graphics.zip//graphics/gui/" + name; }

platform::ImagePtr loadStoryPicture(const std::string& name) {
    return platform::loadImage(storyPicture(name), storyPictureFlags);
}

void TStory::createNewStory() {
    // Portraits of entries the table skips fall back to 0, and -1 means no dialogue runs until
    // showDialog picks a start.
    currentDialogChar.fill(0);
    currentDialogID = -1;
    for (const storytexts::DialogueLine& entry : storytexts::dialogueLines) {
        text[entry.index] = entry.line;
        currentDialogChar[entry.index] = entry.portrait;
    }
}

bool TStory::advanceInStory() {
    currentDialogID += 1;
    // Past the table there is nothing more to read: the dialogue is over.
    if (currentDialogID < 0 || currentDialogID >= static_cast<int>(text.size())) return true;
    return text[currentDialogID].empty();
}

void TStory::initOutro() { imageOutro = loadStoryPicture("outro.jpg"); }

void TStory::renderOutro(int offset) {
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    // A positive offset moves the picture left, e.g. offset 128 draws it at x -128.
    platform::drawImage(imageOutro, static_cast<float>(-offset), 0);
}
