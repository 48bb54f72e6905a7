#include "platform/sdl/display_loss.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include "platform/platform.h"

namespace platform {

namespace {

void (*keepGameHook)() = nullptr;

// Xlib calls this when the connection breaks; returning would make it exit().
int leaveOnLostDisplay(Display*) {
    print("Hollowmere leaves: the display connection is lost");
    if (keepGameHook) keepGameHook();
    _exit(1);
}

}  // namespace

void watchDisplayLoss(void (*keepGame)()) {
    keepGameHook = keepGame;
    XSetIOErrorHandler(leaveOnLostDisplay);
}

}  // namespace platform
