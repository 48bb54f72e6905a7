#include "core/screen_mode.h"

#include "core/game_wide.h"
#include "core/settings.h"
#include "platform/platform.h"

bool openScreen() {
    const int fullscreen = fullscreenForThisRun != -1 ? fullscreenForThisRun : settings->videoFullscreen;
    bool opened;
    if (fullscreen == 1) {
        if (platform::graphicsModeExists(1280, 768, 32, 0)) {
            opened = platform::openGraphics(1280, 768, 32, 60);
            screenOffsetX = 0;
        } else {
            // Never a window: the middle 1024 columns of the layout are shown.
            opened = platform::openGraphics(1024, 768, 32, 60);
            screenOffsetX = 128;
        }
    } else {
        opened = platform::openGraphics(1280, 768, 0, 60);
        screenOffsetX = 0;
    }
    windowHandle = platform::focusWindow();
    focusPaused = 0;
    return opened;
}
