// The journal: the pages it shows, paging, the objective, the maze pieces, and
// the new-entry signal from the particle trail to the button's flash.
#include <fstream>
#include <iterator>

#include "core/game_wide.h"
#include "core/texts.h"
#include "gui_fixture.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace guitest {
namespace {

// Fixture for the journal: it collects records in a chosen order, opens the book through its
// button, and reads back which page pictures were drawn.
class JournalTest : public GuiTest {
protected:
    // Collects page record `record` as the next page of the book.
    void collect(int record) {
        // The record index chooses the page picture, while pageNumber (0, 1, 2, … in the order of
        // the calls) sets the page's place in the book.
        TLogicJournalPage& page = gameLogic->logicJournal[static_cast<size_t>(record)];
        page.taken = 1;
        page.pageNumber = collected++;
    }
    // The point (162, 677) is the journal button. An open book is first closed at its corner,
    // because ClosesOnlyOnItsCorner shows that other presses leave it open. A failing ASSERT_EQ
    // stops only this helper.
    void openJournal() {
        if (guiMode == 2) press(1100, 120);  // close it first
        press(162, 677);
        ASSERT_EQ(guiMode, 2);
    }
    // These points flank the page counter drawn at (839, 579).
    void clickPrevious() { press(700, 580); }
    void clickNext() { press(1000, 580); }
    // The page pictures drawn in the last frame, as their page numbers ("page7.png" -> 7).
    std::vector<std::string> pagesDrawn() const {
        std::vector<std::string> out;
        // Every draw call whose name contains "journal/page" counts. The returned value is the
        // file name after the last slash, for example "page9.png", not a number.
        for (const platform::DrawCall& call : backend->lastFrame())
            if (call.name.find("journal/page") != std::string::npos) out.push_back(call.name.substr(call.name.rfind('/') + 1));
        return out;
    }
    // The next pageNumber to hand out; it starts at 0 in each test.
    int collected = 0;
};

TEST_F(JournalTest, OpensOnTheHighestPageWithTheCounter) {
    // Every record is reset to untaken with pageNumber -1, so only the pages collected below
    // count.
    for (auto& page : gameLogic->logicJournal) page.taken = 0, page.pageNumber = -1;
    collect(0);
    collect(3);
    collect(8);
    openJournal();
    // Three pages are collected and the book opens on the last one, index 2. It shows record 8's
    // picture, page9.png, so a record's picture number is the record index + 1.
    EXPECT_EQ(gameLogic->journalPageCollected, 3);
    EXPECT_EQ(gameLogic->journalPageCurrent, 2);
    drawFrame();
    EXPECT_TRUE(picture("jurnal.png"));
    EXPECT_EQ(pagesDrawn(), std::vector<std::string>{"page9.png"});
    const auto counter = text("3 / 3");
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->x, 839);
    EXPECT_EQ(counter->y, 579);
    EXPECT_EQ(counter->state.r, 0) << "written in black";
}

// Records are collected in the order 0, 10, 2, so the book reads page1, page11, page3. It opens on
// page3.jpg and goes back through page11.png to page1.jpg. The fourth press is at the start, so
// page1.jpg is drawn twice.
TEST_F(JournalTest, PagingShowsExactlyTheCollectedPages) {
    for (auto& page : gameLogic->logicJournal) page.taken = 0, page.pageNumber = -1;
    collect(0);
    collect(10);
    collect(2);
    openJournal();
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        drawFrame();
        for (const std::string& name : pagesDrawn()) seen.push_back(name);
        clickPrevious();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"page3.jpg", "page11.png", "page1.jpg", "page1.jpg"}));
    EXPECT_EQ(gameLogic->journalPageCurrent, 0);

    // Four presses on next from index 0 stop at 2, the last collected page.
    for (int i = 0; i < 4; ++i) clickNext();
    EXPECT_EQ(gameLogic->journalPageCurrent, 2) << "the last collected page is the end";
}

// With one page, both arrows leave index 0 and play no sound. After a second page is collected and
// the book reopened, it opens at index 1, and the previous arrow then turns to 0 with the page
// sound.
TEST_F(JournalTest, FirstAndLastPageArrowsAreSilent) {
    for (auto& page : gameLogic->logicJournal) page.taken = 0, page.pageNumber = -1;
    collect(0);
    openJournal();
    drawFrame();
    EXPECT_TRUE(text("1 / 1"));
    clickPrevious();
    clickNext();
    EXPECT_EQ(gameLogic->journalPageCurrent, 0);
    EXPECT_FALSE(heard("turnpage.wav"));

    collect(1);
    openJournal();
    clickPrevious();
    EXPECT_TRUE(heard("turnpage.wav"));
    EXPECT_EQ(gameLogic->journalPageCurrent, 0);
}

// Only objective 3 is active. Its lines replace whatever createObjective(2) set, and they are
// drawn from (253, 150), 22 px apart.
TEST_F(JournalTest, ShowsTheActiveObjective) {
    for (auto& objective : gameLogic->logicObjective) objective.isActive = 0;
    TLogicObjective& objective = gameLogic->logicObjective[3];
    objective.isActive = 1;
    objective.createObjective(2);
    objective.descriptionLine = {"Find a way", "into the house."};
    openJournal();
    drawFrame();
    const auto first = text("Find a way");
    const auto second = text("into the house.");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->x, 253);
    EXPECT_EQ(first->y, 150);
    EXPECT_EQ(second->y, 172);
}

// In another language each paragraph of the objective is translated whole and
// broken anew to fit the page; lines low enough to meet the portrait keep left
// of it. What the catalogue lacks is written as kept.
TEST_F(JournalTest, AnotherLanguageBreaksTheObjectiveAnewToFitThePage) {
    // Reads the whole test catalogue file as raw bytes.
    const std::string bytes = [] {
        std::ifstream in(std::string(HM_TEST_CATALOGUES) + "/small_little.mo", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    auto catalogue = std::make_shared<MessageCatalogue>();
    std::string problem;
    // The catalogue parses the bytes and reports any reason it refuses them in `problem`. speak
    // then switches the texts to German with that catalogue.
    ASSERT_TRUE(catalogue->read({bytes.begin(), bytes.end()}, problem)) << problem;
    texts::speak("de", catalogue);

    for (auto& objective : gameLogic->logicObjective) objective.isActive = 0;
    TLogicObjective& objective = gameLogic->logicObjective[3];
    objective.isActive = 1;
    // The objective is a two-line paragraph, a separator of 41 dashes, two bullets, and a
    // continuation line indented by two spaces. numberOfLines is set to match the six entries.
    objective.descriptionLine = {"A long story", "in two lines.", std::string(41, '-'),
                                 "* Search the mansion rooms for clues", "* Find the necessary pieces in order to",
                                 "  fix the boat"};
    objective.numberOfLines = static_cast<int>(objective.descriptionLine.size());
    openJournal();
    drawFrame();
    std::vector<platform::DrawCall> lines;
    // Only text at x 253, the objective's left margin, is collected.
    for (const platform::DrawCall& call : backend->lastFrame())
        if (call.kind == platform::DrawCall::Kind::Text && call.x == 253) lines.push_back(call);
    // English is restored before any ASSERT can return early, so a failure here cannot leave
    // German active for later tests.
    texts::speak("en", nullptr);

    ASSERT_GT(lines.size(), 12u) << "the story takes many more lines than in English";
    EXPECT_LE(lines.size(), 20u) << "the page holds 20";
    std::string story;
    size_t j = 0;
    const auto separator = [](const std::string& line) { return line.find_first_not_of('-') == std::string::npos; };
    // The lines before the first all-dash line are joined with spaces and compared with the
    // catalogue's entry for both English lines joined by a newline. This shows the paragraph is
    // translated whole.
    for (; j < lines.size() && !separator(lines[j].name); ++j) story += (j ? " " : "") + lines[j].name;
    EXPECT_EQ(story, *catalogue->find("A long story\nin two lines.")) << "every word, in order";
    // This guarantees that the separator and at least three further lines were drawn, so the
    // indexed reads below stay in range.
    ASSERT_LT(j + 3, lines.size());
    EXPECT_EQ(lines[j + 1].name, "* Search the mansion rooms for clues") << "not in the catalogue: as kept";
    EXPECT_TRUE(lines[j + 2].name.starts_with("* Alle Teile finden"));
    for (size_t k = j + 3; k < lines.size(); ++k) EXPECT_TRUE(lines[k].name.starts_with("  ")) << lines[k].name;
    for (size_t k = 0; k < lines.size(); ++k) {
        EXPECT_EQ(lines[k].y, 150 + 22 * static_cast<float>(k));
        const float right = lines[k].y + 22 > 400 ? 470 : 664;
        EXPECT_LE(lines[k].x + lines[k].w, right) << lines[k].name;
    }
}

// Record 6 carries maze pieces. journalMazeItem holds nine found flags, and flag k is drawn as
// maze(k+1).png. Flags 0 and 8 are set, so only maze1 and maze9 appear, each once, with maze9 at x
// 926.
TEST_F(JournalTest, MazePageShowsTheFoundPiecesOnly) {
    for (auto& page : gameLogic->logicJournal) page.taken = 0, page.pageNumber = -1;
    collect(6);
    gameLogic->journalMazeItem.assign(9, 0);
    gameLogic->journalMazeItem[0] = 1;
    gameLogic->journalMazeItem[8] = 1;
    openJournal();
    drawFrame();
    EXPECT_EQ(countPictures("journal/maze1.png"), 1);
    EXPECT_EQ(countPictures("journal/maze9.png"), 1);
    EXPECT_EQ(picture("journal/maze9.png")->x, 926);
    for (int k = 2; k <= 8; ++k) EXPECT_FALSE(picture("journal/maze" + std::to_string(k) + ".png")) << k;

    // Pieces found are not drawn on any other page.
    collect(7);
    // After record 7 is collected, reopening shows it as the newest page.
    openJournal();
    drawFrame();
    EXPECT_FALSE(picture("journal/maze1.png"));
}

// A press in the middle of the book and one on the map button leave the journal open; only the
// corner at (1100, 120) returns to mode 0.
TEST_F(JournalTest, ClosesOnlyOnItsCorner) {
    openJournal();
    press(640, 400);
    press(247, 662);  // the map button under the book
    EXPECT_EQ(guiMode, 2);
    press(1100, 120);
    EXPECT_EQ(guiMode, 0);
}

TEST_F(JournalTest, TrailArrivesAndTheButtonFlashes) {
    // The trail starts at (600, 300). One 16 ms update later its smoke is drawn with light
    // blending and green at 127.
    backend->setTime(1000);
    gui.update(1000, 0, 0);
    gui.guiParticle.make(600, 300);
    backend->setTime(1016);
    gui.update(1016, 0, 0);
    drawFrame();
    const auto particle = picture("p_smoke.png");
    ASSERT_TRUE(particle);
    EXPECT_EQ(particle->state.blend, platform::Blend::Light);
    EXPECT_EQ(particle->state.g, 127);

    float t = 1000;
    // Updates are stepped 16 ms apart until the trail ends, capped at 10000 ms so a trail that
    // never arrives cannot hang the test.
    while (gui.guiParticle.isActive == 1 && t < 10000) {
        t += 16;
        backend->setTime(static_cast<int64_t>(t));
        gui.update(t, 0, 0);
    }
    ASSERT_EQ(gui.guiParticle.isActive, 0) << "the trail reaches the journal button";
    EXPECT_EQ(gui.flagNewEntryInJournalAnimation, 1);
    EXPECT_TRUE(heard("addnote.wav"));
    EXPECT_EQ(gui.flagUIAnimationName, "buttonjournal");

    // The flash is drawn at (120, 610) once the trail has arrived.
    drawFrame();
    const auto flash = picture("fxJournal.png");
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->x, 120);
    EXPECT_EQ(flash->y, 610);

    // The button plays its ten frames once with the mouse elsewhere, then holds.
    for (int i = 0; i < 60; ++i) {
        // Sixty steps of 41 ms each, about 2.5 s, with the mouse at (0, 0).
        t += 41;
        gui.update(t, 0, 0);
    }
    EXPECT_EQ(gui.flagNewEntryInJournalAnimation, 0) << "the flash lasts 44 updates";
    EXPECT_EQ(gui.flagForceAnimation, 0);
    EXPECT_EQ(gui.flagJournalAnimationPlayed, 0) << "with the mouse away the hover rules reset the button";
}

}  // namespace
}  // namespace guitest
