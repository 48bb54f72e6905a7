#include "core/screen_mode.h"

#include "core/game_wide.h"
#include "core/settings.h"
#include "platform/platform.h"
#include "platform/screen_fit.h"

bool openScreen() {
    const int fullscreen = fullscreenForThisRun != -1 ? fullscreenForThisRun : settings->videoFullscreen;
    const platform::ScreenSize desktop = platform::desktopSize();
    bool opened;
    if (fullscreen == 1 && platform::widerThanFourThree(desktop.width, desktop.height)) {
        // A mode of the layout's own size would stretch it across a wide monitor or
        // cut the pictures' sides: the desktop's own mode shows it with thin bars.
        const platform::Layout choice = layoutForThisRun.value_or(settings->videoLayout);
        const platform::DesktopLayout layout = platform::layoutOnDesktop(desktop.width, desktop.height, choice);
        opened = platform::openScaledFullScreen(layout.width, layout.height, 60);
        screenOffsetX = layout.offsetX;
    } else if (fullscreen == 1) {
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
