// The dialogue box: a portrait and one line at a time over the darkened scene.
#include "core/game_wide.h"
#include "core/texts.h"
#include "menus/story.h"

void TStory::showDialog(int firstLine) {
    currentDialogID = firstLine;
    // In guiMode 7 the interface draws this box and sends presses to dialogPressed.
    guiMode = 7;
}

void TStory::drawDialog(int offset, const platform::ImagePtr& box,
                        std::span<const platform::ImagePtr> portraits) const {
    platform::setBlend(platform::Blend::Alpha);
    platform::setColor(0, 0, 0);
    platform::setAlpha(0.5f);
    platform::drawRect(0, 0, static_cast<float>(platform::graphicsWidth()),
                       static_cast<float>(platform::graphicsHeight()));
    platform::setAlpha(1);
    // The colour and alpha are restored before the range check, so an early return still leaves
    // white, opaque drawing.
    platform::setColor(255, 255, 255);
    if (currentDialogID < 0 || currentDialogID >= static_cast<int>(text.size())) return;

    const int portrait = currentDialogChar[currentDialogID];
    // A portrait number outside the passed span only skips the portrait; the box and line still
    // appear.
    if (portrait >= 0 && portrait < static_cast<int>(portraits.size()))
        platform::drawImage(portraits[portrait], static_cast<float>(130 - offset), 380);
    platform::drawImage(box, static_cast<float>(380 - offset), 500);
    platform::setColor(0, 0, 0);
    platform::drawText(tr(text[currentDialogID]), static_cast<float>(400 - offset), 570);
    platform::setColor(255, 255, 255);
}

void TStory::dialogPressed() {
    // The box closes on the press that reaches an empty line, so that line is never drawn.
    // Flushing keeps one click to one line.
    if (advanceInStory()) guiMode = 0;
    platform::flushMouse();
}
