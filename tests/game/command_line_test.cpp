// The command line: what each option sets, and one clear line for what is wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/command_line.h"

namespace {

// The program name is put first as argv[0]; the arguments are taken by value, so the caller's list
// stays unchanged, and args.data() stays valid for the whole call.
bool parse(std::vector<const char*> args, CommandLine& out, std::string& error) {
    args.insert(args.begin(), "hollowmere");
    return parseCommandLine(static_cast<int>(args.size()), args.data(), out, error);
}

// One CommandLine is reused here, and later calls show each parse starting from defaults: seed
// back to 1, fromRound 0 and the language empty once options are left out.
TEST(CommandLine, OptionsSetWhatTheySay) {
    CommandLine c;
    std::string error;
    ASSERT_TRUE(parse({}, c, error)) << error;
    // -1 means neither --windowed (0) nor --fullscreen (1) was given.
    EXPECT_EQ(c.fullscreen, -1);
    EXPECT_FALSE(c.headless);

    ASSERT_TRUE(parse({"--data", "/opt/pack", "--windowed", "--record", "a.rec"}, c, error)) << error;
    EXPECT_EQ(c.dataFolder, "/opt/pack");
    EXPECT_EQ(c.fullscreen, 0);
    EXPECT_EQ(c.recordPath, "a.rec");

    // Both "--option=value" and "--option value" are accepted.
    ASSERT_TRUE(parse({"--replay=b.rec", "--headless", "--dump", "r.txt", "--frames=90", "--fullscreen"}, c, error))
        << error;
    EXPECT_EQ(c.replayPath, "b.rec");
    EXPECT_TRUE(c.headless);
    EXPECT_EQ(c.dumpPath, "r.txt");
    EXPECT_EQ(c.frames, 90);
    EXPECT_EQ(c.fullscreen, 1);
    // Without --layout the optional stays empty, and the saved settings choose the layout.
    EXPECT_FALSE(c.layout.has_value()) << "the settings decide";

    // The layout for this run, in either spelling.
    ASSERT_TRUE(parse({"--layout", "narrow", "--fullscreen"}, c, error)) << error;
    EXPECT_EQ(c.layout, platform::Layout::Narrow);
    ASSERT_TRUE(parse({"--layout=wide"}, c, error)) << error;
    EXPECT_EQ(c.layout, platform::Layout::Wide);
    EXPECT_NE(usageText().find("--layout narrow|wide"), std::string::npos);

    // The automatic player plays headless and records what it does.
    ASSERT_TRUE(parse({"--autoplay", "--headless", "--record", "w.rec"}, c, error)) << error;
    EXPECT_TRUE(c.autoplay);
    EXPECT_TRUE(c.headless);
    EXPECT_EQ(c.recordPath, "w.rec");
    EXPECT_FALSE(c.autoplayWithTheScreenOnly);
    // ... and the one that sees only the screen is asked for by name.
    ASSERT_TRUE(parse({"--autoplay=player", "--headless"}, c, error)) << error;
    EXPECT_TRUE(c.autoplay);
    EXPECT_TRUE(c.autoplayWithTheScreenOnly);
    // Naming walkthrough gives the same as a plain --autoplay.
    ASSERT_TRUE(parse({"--autoplay=walkthrough", "--headless"}, c, error)) << error;
    EXPECT_FALSE(c.autoplayWithTheScreenOnly);
    EXPECT_FALSE(c.troublemaker);
    EXPECT_TRUE(c.homeFolder.empty());
    // The troublemaker: its seed, where a run started again goes on, its folder kept.
    ASSERT_TRUE(parse({"--autoplay=troublemaker", "--headless", "--seed", "0", "--from-round=17", "--skips", "--home",
                       "h"},
                      c, error))
        << error;
    EXPECT_TRUE(c.autoplay);
    EXPECT_TRUE(c.troublemaker);
    EXPECT_FALSE(c.autoplayWithTheScreenOnly);
    // A seed of 0 is allowed; without --seed the troublemaker's seed is 1.
    EXPECT_EQ(c.seed, 0);
    EXPECT_EQ(c.fromRound, 17);
    EXPECT_TRUE(c.skips);
    EXPECT_EQ(c.homeFolder, "h");
    ASSERT_TRUE(parse({"--autoplay=troublemaker", "--headless"}, c, error)) << error;
    EXPECT_EQ(c.seed, 1);
    EXPECT_EQ(c.fromRound, 0);
    EXPECT_FALSE(c.skips);

    ASSERT_TRUE(parse({"--contact-sheet", "sheet"}, c, error)) << error;
    EXPECT_EQ(c.contactSheetFolder, "sheet");
    EXPECT_NE(usageText().find("--contact-sheet DIR"), std::string::npos);

    // The language of one run; none given, the settings and the desktop choose.
    ASSERT_TRUE(parse({"--lang", "de"}, c, error)) << error;
    EXPECT_EQ(c.language, "de");
    ASSERT_TRUE(parse({"--lang=pt_BR"}, c, error)) << error;
    EXPECT_EQ(c.language, "pt_BR");
    ASSERT_TRUE(parse({}, c, error)) << error;
    EXPECT_EQ(c.language, "");
    EXPECT_NE(usageText().find("--lang CODE"), std::string::npos);

    ASSERT_TRUE(parse({"--help"}, c, error));
    EXPECT_TRUE(c.help);
    ASSERT_TRUE(parse({"--version"}, c, error));
    EXPECT_TRUE(c.version);
    EXPECT_NE(usageText().find("--replay FILE"), std::string::npos);
}

// Each case must fail with an error containing the expected text, on one line; several cases check
// only a shared fragment of the message.
TEST(CommandLine, WhatIsWrongIsNamed) {
    struct Case {
        std::vector<const char*> args;
        std::string message;
    };
    // Anything that is not an option, even a file name, is an unknown option; an empty "--data="
    // counts as no value; layout names are case-sensitive; --frames must be above 0; a code such
    // as "de_de" or "german" is refused while de, en and pt_BR are the examples offered.
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option --bogus (see hollowmere --help)"},
        {{"-x"}, "unknown option -x"},
        {{"level3.xml"}, "unknown option level3.xml"},
        {{"--data"}, "--data needs a value"},
        {{"--data="}, "--data needs a value"},
        {{"--layout"}, "--layout needs a value"},
        {{"--layout", "square"}, "--layout takes narrow or wide, not \"square\""},
        {{"--layout=Wide"}, "--layout takes narrow or wide, not \"Wide\""},
        {{"--frames", "0", "--replay", "a"}, "--frames needs a whole number above 0, not \"0\""},
        {{"--frames", "ten"}, "--frames needs a whole number above 0, not \"ten\""},
        {{"--help=yes"}, "--help takes no value"},
        {{"--record", "a", "--replay", "b"}, "--record and --replay cannot be used together"},
        {{"--headless"}, "--headless needs --replay FILE, --autoplay or --frames N"},
        {{"--autoplay", "--replay", "a"}, "--autoplay and --replay cannot be used together"},
        {{"--autoplay=robot"}, "--autoplay takes walkthrough, player or troublemaker, not \"robot\""},
        {{"--autoplay=troublemaker", "--seed", "-3"}, "--seed needs a whole number from 0, not \"-3\""},
        {{"--autoplay=troublemaker", "--from-round", "next"}, "--from-round needs a whole number from 0, not \"next\""},
        {{"--autoplay", "--seed", "4"}, "--seed, --from-round and --skips belong to --autoplay=troublemaker"},
        {{"--autoplay=player", "--skips"}, "belong to --autoplay=troublemaker"},
        {{"--skips=yes", "--autoplay=troublemaker"}, "--skips takes no value"},
        {{"--home", "h", "--frames", "5"}, "--home belongs to --autoplay"},
        {{"--headless", "--frames", "5", "--record", "a"}, "--record needs the window"},
        {{"--contact-sheet"}, "--contact-sheet needs a value"},
        {{"--contact-sheet", "s", "--headless"}, "--contact-sheet needs the window"},
        {{"--contact-sheet", "s", "--autoplay"}, "--contact-sheet cannot be used with --autoplay"},
        {{"--lang"}, "--lang needs a value"},
        {{"--lang", "../de"}, "--lang needs a language code such as de, en or pt_BR, not \"../de\""},
        {{"--lang", "german"}, "--lang needs a language code"},
        {{"--lang", "de_de"}, "--lang needs a language code"},
    };
    for (const auto& c : cases) {
        CommandLine out;
        std::string error;
        // c.args[0] names the failing case; every case has at least one argument.
        EXPECT_FALSE(parse(c.args, out, error)) << c.args[0];
        EXPECT_NE(error.find(c.message), std::string::npos) << c.args[0] << " -> " << error;
        // A message must fit on one line.
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
}

}  // namespace
