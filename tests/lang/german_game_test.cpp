// The whole game started in German, as a player chooses it: the setting, --lang,
// or the desktop's locale; its words come from the catalogue of the data pack.
#include <gtest/gtest.h>

#include <map>

#include "core/game_language.h"
#include "core/texts.h"
#include "support/game_driver.h"

namespace {

// The texts drawn in the last frame.
std::vector<std::string> textsDrawn(const platform::HeadlessBackend& backend) {
    std::vector<std::string> out;
    for (const platform::DrawCall& call : backend.lastFrame())
        if (call.kind == platform::DrawCall::Kind::Text) out.push_back(call.name);
    return out;
}

bool drawn(const platform::HeadlessBackend& backend, const std::string& text) {
    const std::vector<std::string> texts = textsDrawn(backend);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(GermanGame, TheSettingsLanguageLineChoosesGerman) {
    GameDriver game;
    game.home.write("TalvoGames/Hollowmere/settings.txt", "0\r\n8\r\n6\r\nlanguage=de\r\n");
    ASSERT_TRUE(game.start());
    EXPECT_EQ(texts::language(), "de");
    // The name entry of a first start refuses an empty name, in German.
    game.frames(620);
    ASSERT_EQ(menuState, 6);
    game.backend->pressKey(platform::KEY_ENTER);
    game.frames(1);
    game.backend->releaseKey(platform::KEY_ENTER);
    game.frames(1);
    EXPECT_TRUE(drawn(*game.backend, "Bitte gib einen Namen ein."));
    EXPECT_FALSE(drawn(*game.backend, "Please type a name."));

    // Named, the main menu: its buttons are the German pictures, its background
    // (no words on it) the one picture every language shares.
    for (const char c : std::string("Anna")) {
        game.backend->typeChar(c);
        game.frames(1);
    }
    game.backend->pressKey(platform::KEY_ENTER);
    game.frames(1);
    game.backend->releaseKey(platform::KEY_ENTER);
    game.frames(20);
    ASSERT_EQ(menuState, 0);
    std::map<std::string, std::string> sources;
    for (const platform::DrawCall& call : game.backend->lastFrame())
        if (call.kind == platform::DrawCall::Kind::Image) sources[call.name] = call.source;
    for (const char* button : {"0", "1", "2", "3", "4"}) {
        const std::string url = std::string("zip::graphics.zip//graphics/menu/") + button + ".png";
        ASSERT_TRUE(sources.count(url)) << url;
        EXPECT_EQ(sources[url], "zip::graphics.zip//lang/de/graphics/menu/" + std::string(button) + ".png");
    }
    EXPECT_EQ(sources["zip::graphics.zip//graphics/menu/mainmenu.jpg"], "zip::graphics.zip//graphics/menu/mainmenu.jpg");
    EXPECT_TRUE(drawn(*game.backend, "Anna"));
}

TEST(GermanGame, WhatChoosesTheLanguageAtTheStart) {
    const struct {
        const char* what;
        const char* settings;
        const char* commandLine;
        const char* lang;  // the desktop's LANG
        const char* spoken;
    } cases[] = {
        {"the desktop", "0\r\n8\r\n6\r\n", "", "de_DE.UTF-8", "de"},
        {"English in the settings over the desktop", "0\r\n8\r\n6\r\nlanguage=en\r\n", "", "de_DE.UTF-8", "en"},
        {"--lang over the settings", "0\r\n8\r\n6\r\nlanguage=en\r\n", "de", "", "de"},
        {"--lang en over the desktop", "0\r\n8\r\n6\r\n", "en", "de_AT.UTF-8", "en"},
        {"an unknown language", "0\r\n8\r\n6\r\nlanguage=fi\r\n", "", "de_DE.UTF-8", "en"},
    };
    for (const auto& c : cases) {
        GameDriver game;
        game.home.write("TalvoGames/Hollowmere/settings.txt", c.settings);
        setenv("LANG", c.lang, 1);
        languageForThisRun = c.commandLine;
        ASSERT_TRUE(game.start()) << c.what;
        EXPECT_EQ(texts::language(), c.spoken) << c.what;
        unsetenv("LANG");
    }
}

}  // namespace
