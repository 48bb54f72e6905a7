#include "platform/sdl/error_window.h"

#include <SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "platform/signals.h"

namespace platform {

namespace {

// SDL's window on X11 does not wrap: break the text at spaces into short lines.
std::string wrapped(const std::string& text) {
    std::string out;
    size_t lineLength = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        if (lineLength > 0 && lineLength + 1 + word.size() > 64) {
            out += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            out += ' ';
            ++lineLength;
        }
        out += word;
        lineLength += word.size();
        start = end + 1;
    }
    return out;
}

}  // namespace

// SDL shows its message window from a process of its own (a fork on X11, zenity
// on Wayland) and waits for it, retrying every interrupted wait, so a signal that
// is only noted would leave the game waiting for the OK button. The window is
// shown from a child in a process group of its own instead: the game waits for
// it here and, on a quit signal, takes the whole group down.
bool showErrorWindow(const std::string& title, const std::string& text) {
    const std::string message = wrapped(text);
    // Held back until the child has the default actions again, so that it never
    // merely notes a signal meant to end it.
    sigset_t quitSignals, before;
    sigemptyset(&quitSignals);
    sigaddset(&quitSignals, SIGTERM);
    sigaddset(&quitSignals, SIGINT);
    sigprocmask(SIG_BLOCK, &quitSignals, &before);
    if (quitSignal() != 0) {
        sigprocmask(SIG_SETMASK, &before, nullptr);
        return false;
    }
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        signal(SIGTERM, SIG_DFL);
        signal(SIGINT, SIG_DFL);
        sigprocmask(SIG_SETMASK, &before, nullptr);
        const bool shown =
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
        _exit(shown ? 0 : 1);
    }
    // Both sides set the group, so it exists whichever runs first.
    if (child > 0) setpgid(child, child);
    sigprocmask(SIG_SETMASK, &before, nullptr);
    if (child < 0) return false;

    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(child, &status, WNOHANG)) == 0) {
        if (quitSignal() != 0) {
            kill(-child, SIGKILL);
            waitpid(child, &status, 0);
            return false;
        }
        // A signal cuts the pause short.
        const timespec pause{0, 50 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
    return ended == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace platform
