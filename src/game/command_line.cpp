/*
 * Turns the program's arguments into a CommandLine, and gives the help and version texts.
 * parseCommandLine walks the arguments once, checking each option's value as it comes and stopping
 * at the first error with a message in `error`. The rules that tie options together are checked
 * only after the loop, so the options may come in any order. usageText and versionText are the
 * texts printed for --help and --version.
 */
#include "game/command_line.h"

#include <charconv>
#include <string_view>

#include "core/language_choice.h"

#ifndef HOLLOWMERE_VERSION
// A build that does not define the version prints "Hollowmere unknown".
#define HOLLOWMERE_VERSION "unknown"
#endif

namespace {

bool positiveNumber(std::string_view text, int& out) {
    // from_chars takes no leading '+', so "+5" fails, and "12x" fails because parsing stops before
    // the end. Too large a number fails as out of range.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // "-3" parses but fails the test for above 0.
    return ec == std::errc{} && end == text.data() + text.size() && out > 0;
}

bool numberFromZero(std::string_view text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The same as positiveNumber except that 0 is allowed.
    return ec == std::errc{} && end == text.data() + text.size() && out >= 0;
}

}  // namespace

bool parseCommandLine(int argc, const char* const argv[], CommandLine& out, std::string& error) {
    // Starting from a fresh CommandLine keeps nothing from an earlier parse into the same object.
    out = CommandLine{};
    // Whether --seed, --from-round or --skips was seen; it is checked after the loop because
    // --autoplay=troublemaker may come later.
    bool troublemakerOption = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view inlineValue;
        bool hasInlineValue = false;
        // Only arguments starting with "--" are split, at the first '=': "--data=a=b" gives the
        // value "a=b", while "-h=x" is not split and is an unknown option.
        if (const size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInlineValue = true;
        }
        // The value of an option that takes one: "--data DIR" or "--data=DIR".
        auto value = [&](std::string& into) {
            if (hasInlineValue) {
                into = std::string(inlineValue);
            } else if (i + 1 < argc) {
                // Takes the next argument and moves `i` past it, so the loop does not read it as
                // an option.
                into = argv[++i];
            } else {
                error = std::string(arg) + " needs a value (see hollowmere --help)";
                return false;
            }
            // "--data=" and an empty next argument are refused like a missing value.
            if (into.empty()) {
                error = std::string(arg) + " needs a value (see hollowmere --help)";
                return false;
            }
            return true;
        };
        // "--headless=yes" is refused: a flag has no value.
        auto flag = [&](bool& into) {
            if (hasInlineValue) {
                error = std::string(arg) + " takes no value";
                return false;
            }
            into = true;
            return true;
        };
        // Made fresh for each argument and applied only once the option is accepted, so the last
        // of --windowed and --fullscreen wins.
        bool windowed = false, fullscreen = false;
        std::string frames, seed, round, layout;
        bool ok = true;
        if (arg == "--help" || arg == "-h") ok = flag(out.help);
        else if (arg == "--version") ok = flag(out.version);
        else if (arg == "--data") ok = value(out.dataFolder);
        else if (arg == "--windowed") ok = flag(windowed);
        else if (arg == "--fullscreen") ok = flag(fullscreen);
        else if (arg == "--layout") {
            ok = value(layout);
            // The test is case-sensitive: "Wide" is refused.
            if (ok && layout != "narrow" && layout != "wide") {
                error = "--layout takes narrow or wide, not \"" + layout + "\"";
                ok = false;
            }
            if (ok) out.layout = layout == "wide" ? platform::Layout::Wide : platform::Layout::Narrow;
        }
        else if (arg == "--record") ok = value(out.recordPath);
        else if (arg == "--replay") ok = value(out.replayPath);
        else if (arg == "--dump") ok = value(out.dumpPath);
        else if (arg == "--headless") ok = flag(out.headless);
        else if (arg == "--autoplay") {
            // "--autoplay" alone follows the walkthrough; "--autoplay=player" sees only the screen;
            // "--autoplay=troublemaker" follows it with detours.
            out.autoplay = true;
            // "--autoplay=walkthrough" is accepted and works like "--autoplay" alone.
            if (hasInlineValue) {
                if (inlineValue == "player") out.autoplayWithTheScreenOnly = true;
                else if (inlineValue == "troublemaker") out.troublemaker = true;
                else if (inlineValue != "walkthrough") {
                    error = "--autoplay takes walkthrough, player or troublemaker, not \"" + std::string(inlineValue) + "\"";
                    ok = false;
                }
            }
        }
        else if (arg == "--seed") {
            ok = value(seed);
            if (ok && !numberFromZero(seed, out.seed)) {
                error = "--seed needs a whole number from 0, not \"" + seed + "\"";
                ok = false;
            }
            // Recorded even when the value is refused; that case has already ended the parse with
            // its own error.
            troublemakerOption = true;
        } else if (arg == "--from-round") {
            ok = value(round);
            if (ok && !numberFromZero(round, out.fromRound)) {
                error = "--from-round needs a whole number from 0, not \"" + round + "\"";
                ok = false;
            }
            troublemakerOption = true;
        }
        else if (arg == "--skips") {
            ok = flag(out.skips);
            troublemakerOption = true;
        }
        else if (arg == "--home") ok = value(out.homeFolder);
        else if (arg == "--contact-sheet") ok = value(out.contactSheetFolder);
        else if (arg == "--lang") {
            ok = value(out.language);
            // The code must pass isLanguageCode, the same test settingsLanguage uses for the
            // settings file.
            if (ok && !isLanguageCode(out.language)) {
                error = "--lang needs a language code such as de, en or pt_BR, not \"" + out.language + "\"";
                ok = false;
            }
        }
        else if (arg == "--frames") {
            ok = value(frames);
            if (ok && !positiveNumber(frames, out.frames)) {
                error = "--frames needs a whole number above 0, not \"" + frames + "\"";
                ok = false;
            }
        } else {
            // The whole argument is quoted, with any "=value", so "--bogus=1" is named as typed.
            error = "unknown option " + std::string(argv[i]) + " (see hollowmere --help)";
            return false;
        }
        // The first error ends the parse; `out` then keeps whatever was filled in so far.
        if (!ok) return false;
        if (windowed) out.fullscreen = 0;
        if (fullscreen) out.fullscreen = 1;
    }
    // A run either records or replays, never both.
    if (!out.recordPath.empty() && !out.replayPath.empty()) {
        error = "--record and --replay cannot be used together";
        return false;
    }
    if (out.autoplay && !out.replayPath.empty()) {
        error = "--autoplay and --replay cannot be used together";
        return false;
    }
    // With "--seed 3" alone, for example, the parse fails here.
    if (troublemakerOption && !out.troublemaker) {
        error = "--seed, --from-round and --skips belong to --autoplay=troublemaker";
        return false;
    }
    // --home is accepted only when --autoplay was also given.
    if (!out.homeFolder.empty() && !out.autoplay) {
        error = "--home belongs to --autoplay: a player's own folder is $XDG_DATA_HOME";
        return false;
    }
    if (!out.contactSheetFolder.empty()) {
        if (out.headless) {
            error = "--contact-sheet needs the window: the headless backend draws no pixels "
                    "(without a display, set SDL_VIDEODRIVER=offscreen)";
            return false;
        }
        // The contact sheet goes through the scenes itself, so no other driver of the game may be
        // given alongside it.
        if (out.autoplay || !out.replayPath.empty() || !out.recordPath.empty()) {
            error = "--contact-sheet cannot be used with --autoplay, --replay or --record";
            return false;
        }
    }
    // Headless, something other than a player must drive the frames or end the run.
    if (out.headless && !out.autoplay && out.replayPath.empty() && out.frames == 0) {
        error = "--headless needs --replay FILE, --autoplay or --frames N: nobody can play without a window";
        return false;
    }
    // Headless, --record is accepted only together with --autoplay.
    if (out.headless && !out.autoplay && !out.recordPath.empty()) {
        error = "--record needs the window: nobody can play in --headless";
        return false;
    }
    return true;
}

// The help printed for --help; it lists every option that parseCommandLine accepts.
std::string usageText() {
    return "Usage: hollowmere [OPTION]...\n"
           "A hidden-object adventure: explore the house, find what is hidden, solve the puzzles.\n"
           "\n"
           "  --data DIR       read the data pack (graphics.zip, levels/, sounds/) from DIR\n"
           "                   (else $HOLLOWMERE_DATA, else the working folder)\n"
           "  --windowed       play in a window this time (the settings are not changed)\n"
           "  --fullscreen     play full screen this time (the settings are not changed)\n"
           "  --layout narrow|wide  what full screen shows on a desktop wider than 4:3\n"
           "                   this time: the whole 1280x768 picture (wide) or its middle\n"
           "                   1024 columns (narrow); the settings are not changed\n"
           "  --record FILE    write everything you do to FILE, to be played back later\n"
           "  --replay FILE    play FILE back; then go on playing from where it ends\n"
           "  --headless       with --replay: no window or sound, as fast as it goes, and\n"
           "                   leave when the recording ends\n"
           "  --autoplay       the automatic player plays a new game to the outro, in a\n"
           "                   temporary folder of its own (your profiles are not touched),\n"
           "                   and records it to --record FILE (else autoplay.rec)\n"
           "  --autoplay=player  the same with a player that sees only the screen: the\n"
           "                   hint crystal, the cursor's shapes, the bar and the journal\n"
           "  --autoplay=troublemaker  the same with detours between the steps: wrong\n"
           "                   presses and objects, wandering, puzzles left half done,\n"
           "                   the main menu; --seed N chooses them all, --skips lets it\n"
           "                   skip puzzles; given --home it also quits the program now and\n"
           "                   then, to be started again with --from-round K\n"
           "  --home DIR       with --autoplay: keep the profile and saves in DIR (made if\n"
           "                   missing, never removed) instead of a temporary folder\n"
           "  --contact-sheet DIR  save a picture of every scene and puzzle as a new game\n"
           "                   shows it into DIR (scene-NN-NAME.png, puzzle-NN.png and\n"
           "                   contact-sheet.txt), in a temporary folder of its own, then leave\n"
           "  --lang CODE      speak the language CODE (de, en, ...) this time (the settings\n"
           "                   are not changed); else the settings' language=CODE line, else\n"
           "                   the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)\n"
           "  --frames N       leave after N frames\n"
           "  --dump FILE      write where the player is to FILE when the replay (or the\n"
           "                   game) ends\n"
           "  --version        print the version and leave\n"
           "  --help           print this help and leave\n"
           "\n"
           "Settings, profiles and saves live in $XDG_DATA_HOME/TalvoGames/Hollowmere\n"
           "(else ~/.local/share/TalvoGames/Hollowmere).\n";
}

// The text printed for --version.
std::string versionText() { return std::string("Hollowmere ") + HOLLOWMERE_VERSION; }
