#pragma once
// What the player or a tester may ask for when starting the game.

#include <optional>
#include <string>

#include "platform/screen_fit.h"

struct CommandLine {
    bool help = false;
    bool version = false;
    std::string dataFolder;  // --data DIR
    int fullscreen = -1;     // --windowed 0, --fullscreen 1, for this run only
    std::optional<platform::Layout> layout;  // --layout narrow|wide, for this run only
    std::string recordPath;  // --record FILE
    std::string replayPath;  // --replay FILE
    std::string dumpPath;    // --dump FILE
    bool headless = false;   // --headless: no window, no sound, as fast as it goes
    int frames = 0;          // --frames N: stop after N frames; 0 no limit
    bool autoplay = false;   // --autoplay: the automatic player plays the whole game
    bool autoplayWithTheScreenOnly = false;  // --autoplay=player: it decides from the screen alone
    bool troublemaker = false;  // --autoplay=troublemaker: it does everything wrong on the way
    int seed = 1;               // --seed N: the troublemaker's choices
    int fromRound = 0;          // --from-round K: a troublemaker's run started again
    bool skips = false;         // --skips: the troublemaker may skip puzzles
    std::string homeFolder;     // --home DIR: the automatic player's player data, kept
    std::string contactSheetFolder;  // --contact-sheet DIR: a picture of every scene and puzzle
    std::string language;            // --lang CODE: the language of this run ("en": English)
};

// Reads argv; false with `error` set to one line naming what is wrong.
bool parseCommandLine(int argc, const char* const argv[], CommandLine& out, std::string& error);

// The text of --help.
std::string usageText();
// "Hollowmere <version>".
std::string versionText();
