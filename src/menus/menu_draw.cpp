// Drawing the main menu and its windows over the menu background.
#include "core/game_wide.h"
#include "core/profile.h"
#include "core/settings.h"
#include "core/texts.h"
#include "menus/letter_row.h"
#include "menus/menu.h"

namespace {

// Only x is mapped through layoutX; y is used as given, so layout and screen positions differ only
// horizontally.
void drawAt(const platform::ImagePtr& image, int x, int y) {
    platform::drawImage(image, layoutX(x), static_cast<float>(y));
}

// The left edge is the mapped centre minus half the text width, halved in integers before the
// float conversion: a 101 px text at centre 640 starts 50 px left of layoutX(640).
void drawCentredText(const std::string& text, int centreX, int y) {
    platform::drawText(text, layoutX(centreX) - static_cast<float>(platform::textWidth(text) / 2),
                       static_cast<float>(y));
}

// Where names are drawn and how wide they may be: a name wider than its place
// is cut with "...". The profile rows start at x 530 in a box ending at 769;
// the welcome line is the top of the Profiles button (150..558); the name
// field of the new-profile window (462..820) keeps room for the caret after
// the name. A refused name is told under that window.
constexpr int rowX = 530, rowsRight = 769;
constexpr int welcomeWidth = 360;
constexpr int nameFieldWidth = 300;
constexpr int nameMessageY = 395, nameMessageWidth = 600;

// Window pictures and where they are drawn.
struct WindowPlace {
    int x, y;
};
// draw indexes this by menuState - 1, so entry k belongs to the screen whose value is k + 1; the
// order matches the window pictures that queuedPictures puts into imageMenuWindow.
constexpr std::array<WindowPlace, 7> windowPlaces = {
    {{446, 82}, {446, 81}, {446, 81}, {446, 82}, {437, 167}, {437, 167}, {437, 167}}};

}  // namespace

// The pressed picture wins over the hover picture only when withPressed is set; otherwise the
// button shows its hover or plain picture. picture picks the image set, which can differ from the
// button id.
void TMenu::drawButton(int id, int picture, bool withPressed) {
    const TButton& b = button[id];
    if (withPressed && buttonPressed == id) drawAt(imageMenuButtonPressed[picture], b.posX, b.posY);
    else if (mouseOverButton == id) drawAt(imageMenuButtonOver[picture], b.posX, b.posY);
    else drawAt(imageMenuButton[picture], b.posX, b.posY);
}

void TMenu::draw() {
    // The frame a game is built in still draws the menu; it must leave the
    // game's font current, so nothing of the menu is drawn then.
    if (gameState != 1) return;
    // drawNameEntry switches to fontNewProfile and back during a frame, so each frame starts from
    // the list font.
    platform::setImageFont(fontProfilesList);
    // Blend, alpha and colour are reset so the background is drawn opaque and untinted whatever
    // the last frame left set.
    platform::setBlend(platform::Blend::Alpha);
    platform::setAlpha(1);
    platform::setColor(255, 255, 255);
    drawAt(imageMenuBackground, 0, 0);
    // Only screens whose value lies from profiles to deleteProfile get a window picture, drawn
    // before their buttons so the buttons lie over it.
    if (menuState >= menuscreen::profiles && menuState <= menuscreen::deleteProfile) {
        const WindowPlace& place = windowPlaces[static_cast<size_t>(menuState - 1)];
        drawAt(imageMenuWindow[static_cast<size_t>(menuState - 1)], place.x, place.y);
    }
    switch (menuState) {
    case menuscreen::main:
        drawMain();
        break;
    case menuscreen::profiles:
        drawProfiles();
        break;
    case menuscreen::difficulty:
        drawDifficulty();
        break;
    case menuscreen::options:
        drawOptions();
        break;
    case menuscreen::credits:
        // Button 10 is drawn with image set 5, the ok pictures, as the credits window's only
        // control.
        drawButton(10, 5);
        break;
    case menuscreen::quit:
        // Buttons 11 and 12 are the yes and no answers.
        drawQuestion(11, 12);
        break;
    case menuscreen::newProfile:
        drawNameEntry();
        break;
    case menuscreen::deleteProfile:
        drawQuestion(14, 15);
        break;
    }
}

// Buttons 0..4 use their own image sets; unlike drawButton, the pressed picture is laid over the
// plain or hover one instead of replacing it.
void TMenu::drawMain() {
    drawAt(imageGameLogo, 58, 10);
    for (int id = 0; id <= 4; ++id) {
        const TButton& b = button[id];
        drawAt(mouseOverButton == id ? imageMenuButtonOver[id] : imageMenuButton[id], b.posX, b.posY);
        if (buttonPressed == id) drawAt(imageMenuButtonPressed[id], b.posX, b.posY);
    }
    // The profile name is cut to 360 px, then centred on layout x 350 at y 278.
    drawCentredText(platform::fitText(currentProfile->playerName, welcomeWidth), 350, 278);
    // Two save message lines at y 690 and 726.
    drawSaveProblem(690);
    // The portrait fades by bioFadeValue, which updatePortrait steps; alpha returns to 1 so
    // nothing drawn after it is faded.
    platform::setAlpha(bioFadeValue);
    drawAt(imageBio[static_cast<size_t>(currentBioId)], 751, 125);
    platform::setAlpha(1);
}

// Nothing is drawn when saveProblem is empty; when it is set, saveProblemNext is drawn 36 px below
// it.
void TMenu::drawSaveProblem(int y) {
    if (saveProblem.empty()) return;
    drawCentredText(tr(saveProblem), 640, y);
    drawCentredText(tr(saveProblemNext), 640, y + 36);
}

// Each row keeps its own slot 40 px apart from y 235, so an unused row leaves a gap: row 2 is at y
// 315 whatever rows 0 and 1 hold. The selected row is yellow.
void TMenu::drawProfiles() {
    for (int row = 0; row < static_cast<int>(menuProfile.size()); ++row) {
        if (menuProfile[row].isUsed == 0) continue;
        if (menuProfile[row].isSelected == 1) platform::setColor(255, 255, 0);
        else platform::setColor(255, 255, 255);
        // Names are cut to rowsRight - rowX = 239 px.
        platform::drawText(platform::fitText(menuProfile[row].name, rowsRight - rowX), layoutX(rowX),
                           static_cast<float>(235 + 40 * row));
    }
    // Colour goes back to white before the buttons, so the last row's colour does not carry on.
    platform::setColor(255, 255, 255);
    drawButton(5, 5);
    drawButton(6, 6);
    drawButton(7, 7);
}

// Choice 0 is normal and choice 1 is hard; here mouseOverButton holds the choice area that
// checkInput found. The order per choice is the highlight, the box, the hover box, then the tick
// for checkpoint. checkpoint -1 shows no tick.
void TMenu::drawDifficulty() {
    drawButton(8, 8);
    const std::array<int, 2> boxY = {279, 396};
    const std::array<int, 2> highlightY = {264, 382};
    const std::array<platform::ImagePtr, 2> highlight = {imageMenuSelectNormal, imageMenuSelectHard};
    for (int choice = 0; choice < 2; ++choice) {
        if (mouseOverButton == choice) drawAt(highlight[choice], 480, highlightY[choice]);
        drawAt(imageMenuCheckbox, 461, boxY[choice]);
        if (mouseOverButton == choice) drawAt(imageMenuCheckboxOver, 461, boxY[choice]);
        if (checkpoint == choice) drawAt(imageMenuCheckboxSelect, 461, boxY[choice]);
    }
    drawSaveProblem(640);
}

// mouseOverButton 0 is the fullscreen box and 1 and 2 are the music and effects bars, as
// checkInput sets them.
void TMenu::drawOptions() {
    drawButton(9, 5);
    drawAt(imageMenuCheckbox, 659, 414);
    if (mouseOverButton == 0) drawAt(imageMenuCheckboxOver, 659, 414);
    if (settings->videoFullscreen == 1) drawAt(imageMenuCheckboxSelect, 659, 414);
    // The knob x is rounded to the nearest pixel by adding 0.5 before truncating: volume * step =
    // 61.2 gives left + 61, and 61.6 gives left + 62.
    const auto knobX = [](int volume) {
        return volumebar::left + static_cast<int>(static_cast<float>(volume) * volumebar::step + 0.5f);
    };
    drawAt(mouseOverButton == 1 ? imageMenuSliderOver : imageMenuSlider, knobX(settings->audioVolumeMusic), 257);
    drawAt(mouseOverButton == 2 ? imageMenuSliderOver : imageMenuSlider, knobX(settings->audioVolumeEffects), 335);
}

// Image set 9 is yes and 10 is no.
void TMenu::drawQuestion(int yes, int no) {
    drawButton(yes, 9);
    drawButton(no, 10);
}

// The name is drawn in black with the 48 px font and centred on x 639. The font is back to the
// list font before the letter keys are drawn, because drawLetterKeys measures labels with
// textHeight.
void TMenu::drawNameEntry() {
    drawButton(13, 5, false);
    platform::setImageFont(fontNewProfile);
    platform::setColor(0, 0, 0);
    const std::string shown = platform::fitText(tempPlayerName, nameFieldWidth);
    drawCentredText(shown, 639, 250);
    platform::setAlpha(cursorAlpha);
    // The caret sits just after the right end of the centred name, so it moves half a letter width
    // for each letter typed.
    platform::drawText("_", layoutX(639) + static_cast<float>(platform::textWidth(shown) / 2), 250);
    platform::setAlpha(1);
    platform::setImageFont(fontProfilesList);
    drawLetterKeys();
    if (!nameProblem.empty()) {
        platform::setColor(255, 214, 140);
        drawCentredText(platform::fitText(tr(nameProblem), nameMessageWidth), 639, nameMessageY);
    }
    platform::setColor(255, 255, 255);
}

// Each key is a 2 px border rectangle with an inner rectangle 4 px smaller on top and its label
// centred in both axes. The pointer is converted to layout x because keyAt works in layout
// coordinates.
void TMenu::drawLetterKeys() {
    // Painted like the window above them; the key under the pointer lights up.
    const int mx = platform::mouseX() + screenOffsetX, my = platform::mouseY();
    const letterrow::Key* pointed = letterrow::keyAt(mx, my);
    platform::setBlend(platform::Blend::Alpha);
    platform::setAlpha(1);
    for (const letterrow::Key& key : letterrow::keys()) {
        platform::setColor(196, 160, 96);
        platform::drawRect(layoutX(key.x), static_cast<float>(key.y), static_cast<float>(key.w),
                           static_cast<float>(key.h));
        // This compares addresses, so the lit key is found only while keyAt points into the same
        // storage that keys() walks.
        if (&key == pointed) platform::setColor(255, 214, 140);
        else platform::setColor(238, 228, 204);
        platform::drawRect(layoutX(key.x + 2), static_cast<float>(key.y + 2), static_cast<float>(key.w - 4),
                           static_cast<float>(key.h - 4));
        platform::setColor(80, 40, 24);
        const std::string text = letterrow::label(key, tempPlayerName);
        drawCentredText(text, key.x + key.w / 2, key.y + (key.h - platform::textHeight()) / 2);
    }
    platform::setColor(255, 255, 255);
}
