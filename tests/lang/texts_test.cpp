// The language spoken: texts looked up where they are shown, English for what
// the catalogue lacks, and a catalogue that cannot be read leaving English.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "core/texts.h"
#include "platform/picture_language.h"
#include "platform/platform.h"
#include "support/temp_folder.h"

namespace {

// Returns the whole file as a string, or an empty string when the file cannot be opened.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Uses EXPECT_TRUE rather than ASSERT_TRUE, since gtest's fatal assertions can only be used in
// functions that return void. The catalogue is returned whether or not the read succeeded.
std::shared_ptr<MessageCatalogue> smallCatalogue() {
    const std::string bytes = fileBytes(std::string(HM_TEST_CATALOGUES) + "/small_little.mo");
    auto catalogue = std::make_shared<MessageCatalogue>();
    std::string problem;
    EXPECT_TRUE(catalogue->read({bytes.begin(), bytes.end()}, problem)) << problem;
    return catalogue;
}

class TextsTest : public testing::Test {
protected:
    // The spoken language is global state. Each test therefore ends back in English with no
    // catalogue and with console capture off, so the next test starts as the game does.
    void TearDown() override {
        texts::speak("en", nullptr);
        platform::captureConsole(false);
    }
};

TEST_F(TextsTest, ShowsTheTranslationAndEnglishForWhatTheCatalogueLacks) {
    const std::string rope = "Rope", hammer = "Hammer";
    // tr on a std::string returns a reference. With no catalogue it is the very object passed in,
    // which is why the test compares addresses.
    EXPECT_EQ(&tr(rope), &rope) << "English needs no catalogue";
    EXPECT_EQ(texts::language(), "en");

    texts::speak("de", smallCatalogue());
    EXPECT_EQ(texts::language(), "de");
    EXPECT_EQ(tr(rope), "Seil");
    // The const char* form gives back a C string, hence STREQ.
    EXPECT_STREQ(tr("Rope"), "Seil");
    // An entry the catalogue holds without a translation also yields the caller's own string
    // object.
    EXPECT_EQ(&tr(hammer), &hammer) << "untranslated in the catalogue";
    EXPECT_STREQ(tr("Nobody wrote this"), "Nobody wrote this");

    // Going back to English drops the catalogue, so the translation is gone.
    texts::speak("en", nullptr);
    EXPECT_EQ(tr(rope), "Rope");
}

TEST_F(TextsTest, FillInPutsTheValueWhereTheLanguageWantsIt) {
    EXPECT_EQ(fillIn("The game could not be saved: %s.", "the disk is full"),
              "The game could not be saved: the disk is full.");
    // The placeholder may stand anywhere, here at the start, as a translation may reorder the
    // sentence.
    EXPECT_EQ(fillIn("%s: nicht gespeichert", "Platte voll"), "Platte voll: nicht gespeichert");
    // Without a %s the text comes back unchanged, and the value is dropped.
    EXPECT_EQ(fillIn("no place for it", "x"), "no place for it");
    // "a %s" goes in for the first %s, giving "a %s and %s". The inserted text is not searched
    // again, and the second %s stays as it was.
    EXPECT_EQ(fillIn("%s and %s", "a %s"), "a %s and %s") << "filled once, the value left as it is";
}

TEST_F(TextsTest, ACatalogueThatCannotBeReadLeavesTheGameInEnglish) {
    const std::string good = fileBytes(std::string(HM_TEST_CATALOGUES) + "/small_little.mo");
    const struct {
        const char* what;
        std::optional<std::string> content;  // none: no file
        bool spoken;
        const char* console;                 // nullptr: nothing said
    } cases[] = {
        {"no catalogue", std::nullopt, false, "the catalogue locale/de/LC_MESSAGES/hollowmere.mo cannot be read ("},
        {"not a catalogue", "msgid \"Rope\"\nmsgstr \"Seil\"\n", false,
         "the catalogue locale/de/LC_MESSAGES/hollowmere.mo cannot be read (not a compiled message catalogue); "
         "the game speaks English"},
        {"empty", "", false, "cannot be read (not a compiled message catalogue)"},
        {"cut short", good.substr(0, good.size() / 2), false, "cannot be read (damaged: message"},
        {"a good one", good, true, nullptr},
    };
    // Each case runs in a fresh temporary folder. The catalogue is written only when the case has
    // content, at the relative path speakFromDataFolder is expected to read.
    for (const auto& c : cases) {
        TempFolder data;
        data.enter();
        if (c.content) data.write("locale/de/LC_MESSAGES/hollowmere.mo", *c.content);
        // German is spoken before each attempt, so a failure must visibly switch the game back to
        // English rather than just leave it as it was.
        texts::speak("de", smallCatalogue());  // whatever was spoken before
        platform::captureConsole(true, false);
        // The return value says whether the catalogue was taken. When it was not, language and tr
        // must give English.
        EXPECT_EQ(texts::speakFromDataFolder("de"), c.spoken) << c.what;
        EXPECT_EQ(texts::language(), c.spoken ? "de" : "en") << c.what;
        EXPECT_STREQ(tr("Rope"), c.spoken ? "Seil" : "Rope") << c.what;
        const auto& console = platform::capturedConsole();
        // A failure is reported in exactly one console line holding the expected words. A good
        // catalogue prints nothing.
        if (c.console) {
            ASSERT_EQ(console.size(), 1u) << c.what;
            EXPECT_NE(console[0].find(c.console), std::string::npos) << console[0];
        } else {
            EXPECT_TRUE(console.empty()) << c.what;
        }
        // Capture is turned off within the loop, so each case turns it on afresh.
        platform::captureConsole(false);
    }
}

// The language folder lang/de goes right before the picture's own path: after the "//" inside an
// archive, or in front of a plain path. Prefixes such as buf:: and zip?:: stay as they are.
TEST_F(TextsTest, PicturesOfALanguageLieUnderItsFolder) {
    const struct {
        const char* url;
        const char* german;
    } cases[] = {
        {"zip::graphics.zip//graphics/menu/1.png", "zip::graphics.zip//lang/de/graphics/menu/1.png"},
        {"logo.jpg", "lang/de/logo.jpg"},
        {"buf::zip::graphics.zip//graphics/gui/hud_109_585.png",
         "buf::zip::graphics.zip//lang/de/graphics/gui/hud_109_585.png"},
        {"zip?::graphics.zip//graphics/x.png", "zip?::graphics.zip//lang/de/graphics/x.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::pictureInLanguage(c.url, "de"), c.german) << c.url;
}

// pictureSource picks the language's copy only when that file exists under lang/de. Speaking
// English, or asking for a picture with no German copy, gives the path unchanged.
TEST_F(TextsTest, APictureComesFromItsLanguageWhenThePackHasIt) {
    TempFolder data;
    data.enter();
    data.write("logo.jpg", "english");
    data.write("talvologo.jpg", "english");
    data.write("lang/de/logo.jpg", "german");
    EXPECT_EQ(platform::pictureSource("logo.jpg"), "logo.jpg");
    texts::speak("de", smallCatalogue());
    EXPECT_EQ(platform::pictureSource("logo.jpg"), "lang/de/logo.jpg");
    EXPECT_EQ(platform::pictureSource("talvologo.jpg"), "talvologo.jpg") << "no German one: as it is";
    texts::speak("en", nullptr);
    EXPECT_EQ(platform::pictureSource("logo.jpg"), "logo.jpg");
}

}  // namespace
