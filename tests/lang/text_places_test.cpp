// The text check measures what the game draws, with its font, in the room each
// text has: English fits, and a catalogue that breaks the rules is named line by line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "assets/asset_streams.h"
#include "game/text_places.h"

namespace {

// Runs each test from the folder HM_DATA_DIR so that relative data paths resolve there. The folder
// it left is restored afterwards, so later tests run where they began.
class TextPlacesTest : public testing::Test {
protected:
    void SetUp() override {
        registerAssetStreams();
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(HM_DATA_DIR);
    }
    void TearDown() override { std::filesystem::current_path(previous_); }

    std::filesystem::path previous_;
};

TEST_F(TextPlacesTest, EveryEnglishTextFitsWhereItIsDrawn) {
    // Collects the where names of all text places, so that the places named below can be looked
    // up.
    const std::vector<std::string> places = [] {
        std::vector<std::string> out;
        for (const TextPlace& place : textPlaces()) out.push_back(place.where);
        return out;
    }();
    // Each of these places must be among those the check measures. Renaming one in textPlaces
    // makes this fail.
    for (const char* where : {"a line of the dialogue box", "a line of the intro", "the remark label",
                              "a name in the search list", "an object's name in the tooltip and the found box",
                              "a place on the map", "the main menu's line about a saved game"})
        EXPECT_NE(std::find(places.begin(), places.end(), where), places.end()) << where;
    // English is measured with no catalogue, and every line returned is a problem.
    const std::vector<std::string> problems = textProblems("en", nullptr);
    // The message after << is built only when the expectation fails, which is exactly when
    // problems has a first line to show.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(TextPlacesTest, ACatalogueThatDoesNotFitIsNamedLineByLine) {
    std::ifstream in(std::string(HM_TEST_CATALOGUES) + "/does_not_fit.mo", std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // textProblems takes the catalogue as a shared pointer.
    auto catalogue = std::make_shared<MessageCatalogue>();
    std::string problem;
    ASSERT_TRUE(catalogue->read(bytes, problem)) << problem;

    // Problems come back as whole lines, each starting with the language code given here.
    const std::vector<std::string> problems = textProblems("de", catalogue);
    // A line counts only when it matches one returned problem exactly, character for character.
    const auto said = [&](const std::string& line) {
        return std::find(problems.begin(), problems.end(), line) != problems.end();
    };
    for (const char* line : {
             "de: an object's name in the tooltip and the found box: \"Ein sehr, sehr langes Seil aus feinstem "
             "Hanf\" is 382 pixels wide, the room 190",
             "de: the OK of the box about a failed save: \"\xE5\xA5\xBD\" holds a character the font lacks",
             "de: a line of the intro: \"was aus Vater geworden ist; seit zehn Jahren\" lost the number 10 of "
             "\"what had happened to my father, it's been 10 years since\"",
             "de: objective 0 in the journal: 39 lines, the page holds 20",
             "de: the remark label: no translation of \"The door won't budge. Some mechanism holds it.\"",
             "de: objective 1 in the journal: no translation of \"I managed to get in the mansion. The "
             "lights\\nare out and it's cold. I must find a way\\nto turn the electricity on before I "
             "start\\nsearching.\"",
         })
        EXPECT_TRUE(said(line)) << line;
    // Objective 0 is reported above as too long for its page, which English never is. Its text
    // therefore came from the catalogue, and it must not also be named as untranslated.
    EXPECT_FALSE(said("de: objective 0 in the journal: no translation of \"* Break into the house\""));
}

}  // namespace
