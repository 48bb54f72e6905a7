// Hollowmere: the real game runs on the SDL backend.
#include "game/app.h"
#include "game/quit_signal.h"
#include "platform/platform.h"
#include "platform/sdl/display_loss.h"
#include "platform/sdl/sdl_backend.h"

int main() {
    if (!checkDataFolder()) return 1;
    platform::installBackend(platform::makeSdlBackend());
    platform::watchDisplayLoss(keepGameBeforeLeaving);
    if (!startGame()) return 1;
    return runGameLoop();
}
