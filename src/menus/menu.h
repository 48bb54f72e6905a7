#pragma once
// The menu as it stands before its real screens exist: two plain logo screens,
// then a main menu with "New game" and "Quit". It keeps the interface the frame
// loop drives, so the real menu replaces it without touching the loop.

#include "platform/platform.h"

class TMenu {
public:
    platform::ImagePtr imageLoadingScreen;
    platform::FontPtr fontProfilesList;
    int logoStatus = 0;
    int logoTime = 0;
    float timerLogoLastCheck = 0;
    int menuResponse = -1;

    virtual ~TMenu() = default;
    virtual void init();
    virtual void loadGraphics();
    virtual void checkInputLogo();
    virtual void updateLogo(float time);
    virtual void drawLogo();
    virtual void update(float time);
    virtual void checkInput();
    virtual void draw();

    // Where the two buttons of the main menu lie.
    static constexpr int buttonX = 490, buttonW = 300, buttonH = 60;
    static constexpr int newGameY = 360, quitY = 460;
};
