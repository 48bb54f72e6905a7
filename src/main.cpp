// Hollowmere: the real game runs on the SDL backend.
#include "game/app.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

int main() {
    if (!checkDataFolder()) return 1;
    platform::installBackend(platform::makeSdlBackend());
    if (!startGame()) return 1;
    return runGameLoop();
}
