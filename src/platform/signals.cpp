#include "platform/signals.h"

#include <csignal>

namespace platform {

namespace {

volatile std::sig_atomic_t received = 0;

extern "C" void noteQuitSignal(int signalNumber) { received = signalNumber; }

}  // namespace

void installQuitSignals() {
    struct sigaction action {};
    action.sa_handler = noteQuitSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted waits resume: the loop looks at the flag once per frame.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    // A write past a file size limit then fails as on a full disk, and the player
    // is told, instead of the game being killed with the progress in memory.
    signal(SIGXFSZ, SIG_IGN);
}

int quitSignal() { return received; }

void clearQuitSignal() { received = 0; }

}  // namespace platform
