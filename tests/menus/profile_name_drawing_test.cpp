// Names as the menu draws them: cut with "..." where they are wider than
// their place, and with a mark for every character the font cannot draw.
#include <algorithm>

#include "menus/menu_fixture.h"

namespace {

// Returns the first text drawn at exactly height y, leaving out the caret "_", or null when
// nothing matches; a row whose y is off by any fraction is not found.
const platform::DrawCall* textAt(const std::vector<platform::DrawCall>& texts, float y) {
    for (const platform::DrawCall& call : texts)
        if (call.y == y && call.name != "_") return &call;
    return nullptr;
}

// More than three bytes are required, so a bare "..." with no part of the name before it does not
// count as a cut name.
bool endsInEllipsis(const std::string& text) { return text.size() > 3 && text.ends_with("..."); }

TEST_F(MenuTest, NamesWiderThanTheirPlaceAreCutWithAnEllipsis) {
    // A name of the longest allowed length made of W is expected to be too wide for every place it
    // is drawn.
    const std::string wide(longestProfileName, 'W');
    profiles("Mira\r\n" + wide + "\r\n");
    startMenu();
    useFonts();

    press(at::profilesButton.x, at::profilesButton.y);
    auto texts = drawnTexts();
    // Rows are told apart by their height: the first name at y 235, the second at 275.
    const platform::DrawCall* mira = textAt(texts, 235);
    ASSERT_TRUE(mira);
    EXPECT_EQ(mira->name, "Mira") << "a name that fits is drawn whole";
    const platform::DrawCall* row = textAt(texts, 275);
    ASSERT_TRUE(row);
    EXPECT_TRUE(endsInEllipsis(row->name)) << row->name;
    EXPECT_TRUE(row->name.starts_with("WWW")) << row->name;
    EXPECT_EQ(row->x, layoutX(530));
    EXPECT_LE(row->x + row->w, layoutX(769)) << "inside the rows box";

    // Choosing the second row and OK makes the wide name current, so the text at y 278 on the main
    // screen carries it.
    press(at::row(1).x, at::row(1).y);
    press(at::ok.x, at::ok.y);
    ASSERT_EQ(currentProfile->playerName, wide);
    texts = drawnTexts();
    const platform::DrawCall* welcome = textAt(texts, 278);
    ASSERT_TRUE(welcome);
    EXPECT_TRUE(endsInEllipsis(welcome->name)) << welcome->name;
    EXPECT_GE(welcome->x, layoutX(170)) << "on the Profiles button";
    EXPECT_LE(welcome->x + welcome->w, layoutX(530));

    press(at::profilesButton.x, at::profilesButton.y);
    press(at::newButton.x, at::newButton.y);
    // Ten letters stay below the length limit, yet the field still draws them cut.
    type("WWWWWWWWWW");
    texts = drawnTexts();
    const platform::DrawCall* field = textAt(texts, 250);
    ASSERT_TRUE(field);
    EXPECT_TRUE(endsInEllipsis(field->name)) << field->name;
    EXPECT_GE(field->x, layoutX(462)) << "inside the name field";
    // The caret is the text "_", which textAt skips; it must start within a pixel of where the cut
    // name ends, not where the whole typed name would end.
    const auto caret = std::find_if(texts.begin(), texts.end(), [](const auto& call) { return call.name == "_"; });
    ASSERT_NE(caret, texts.end());
    EXPECT_NEAR(caret->x, field->x + field->w, 1) << "right after the name as drawn";
    EXPECT_LE(caret->x + caret->w, layoutX(820)) << "the caret too";
    EXPECT_EQ(menu.tempPlayerName, "WWWWWWWWWW") << "only the drawing is cut";
}

// The list is 8-bit text: a name may be UTF-8 in a script the font lacks, or
// bytes of another code page.
TEST_F(MenuTest, CharactersTheFontLacksShowAsMarks) {
    // The expected rows below show each run of bytes the font cannot draw becoming marks: one mark
    // after "Anna", one after "Jos", two for the third name, and none in the last.
    profiles("Anna\xE4\xB8\xAD\r\nJos\xE9\r\n\xFF\xFE\r\nZo\xC3\xAB\r\n");
    const struct {
        const char* font;
        std::string mark;
    } fonts[] = {
        {"/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf", "?"},  // no U+FFFD, as the game's font
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "\xEF\xBF\xBD"},
    };
    // Each font gets its own startMenu and useFonts, and the profiles screen is set directly
    // instead of being reached by presses.
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.font);
        startMenu();
        useFonts(f.font);
        menuState = menuscreen::profiles;
        std::vector<std::string> rows;
        for (const platform::DrawCall& call : drawnTexts())
            if (call.x == layoutX(530)) rows.push_back(call.name);
        EXPECT_EQ(rows, (std::vector<std::string>{"Anna" + f.mark, "Jos" + f.mark, f.mark + f.mark, "Zo\xC3\xAB"}));
    }
}

}  // namespace
