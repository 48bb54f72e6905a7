#include "menus/menu.h"


#include "core/game_wide.h"

namespace {
bool pressedIn(int x, int y, int w, int h) {
    const int mx = platform::mouseX(), my = platform::mouseY();
    return platform::mouseDown(1) && mx > x - screenOffsetX && mx < x + w - screenOffsetX && my > y &&
           my < y + h;
}

void drawCentred(const std::string& text, int y) {
    platform::drawText(text, static_cast<float>(640 - platform::textWidth(text) / 2 - screenOffsetX),
                       static_cast<float>(y));
}

void drawButton(const std::string& label, int y) {
    platform::setColor(60, 50, 80);
    platform::drawRect(static_cast<float>(TMenu::buttonX - screenOffsetX), static_cast<float>(y),
                       TMenu::buttonW, TMenu::buttonH);
    platform::setColor(255, 255, 255);
    drawCentred(label, y + 12);
}
}  // namespace

void TMenu::init() {
    logoStatus = 0;
    logoTime = 0;
    timerLogoLastCheck = static_cast<float>(platform::millisecs());
    menuResponse = -1;
}

void TMenu::loadGraphics() {
    imageLoadingScreen = platform::loadImage("zip::graphics.zip//graphics/menu/loadingScreen.jpg");
    fontProfilesList = platform::loadImageFont("zip::graphics.zip//graphics/Melbourne_reg.otf", 32,
                                               platform::FONT_BOLD);
    platform::setImageFont(fontProfilesList);
}

void TMenu::checkInputLogo() {
    if (platform::appTerminate()) quitRequested = 1;
}

void TMenu::updateLogo(float time) {
    if (timerLogoLastCheck + 1000 <= time) {
        timerLogoLastCheck = time;
        if (++logoTime == 3) logoStatus = 1;
        if (logoTime == 6) gameState = 1;
    }
}

void TMenu::drawLogo() {
    platform::setImageFont(fontProfilesList);
    platform::setAlpha(1);
    platform::setColor(255, 255, 255);
    drawCentred(logoStatus == 0 ? "Talvo Games" : "Hollowmere", 360);
}

void TMenu::update(float) {}

void TMenu::checkInput() {
    if (platform::appTerminate()) quitRequested = 1;
    if (pressedIn(buttonX, newGameY, buttonW, buttonH)) {
        platform::flushMouse();
        menuResponse = 1;
    } else if (pressedIn(buttonX, quitY, buttonW, buttonH)) {
        platform::flushMouse();
        quitRequested = 1;
    }
}

void TMenu::draw() {
    // The menu writes with its own font, and gives back the one it found: the
    // frame that builds a game draws the menu once more, after the game has made
    // its own font current.
    const platform::FontPtr previous = platform::currentImageFont();
    platform::setImageFont(fontProfilesList);
    platform::setAlpha(1);
    platform::setColor(255, 255, 255);
    drawCentred("Hollowmere", 200);
    drawButton("New game", newGameY);
    drawButton("Quit", quitY);
    platform::setImageFont(previous);
}
