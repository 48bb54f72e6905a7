// What a font shows of a text: a mark for each character it cannot draw (the
// text may be any bytes), and a cut with "..." where it is too wide.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/font.h"

namespace {

std::shared_ptr<platform::Font> font(const char* file) {
    std::ifstream in(file, std::ios::binary);
    return platform::openFont({std::istreambuf_iterator<char>(in), {}}, file, 32, 0);
}

TEST(FontFit, CharactersTheFontCannotDrawBecomeMarks) {
    const auto cantarell = font("/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf");
    ASSERT_TRUE(cantarell);
    const struct {
        std::string text, shown;
    } cases[] = {
        {"Anna Bell", "Anna Bell"},
        {"Zo\xC3\xAB", "Zo\xC3\xAB"},           // a letter it has
        {"Anna\xE4\xB8\xAD", "Anna?"},          // a letter it lacks
        {"Jos\xE9", "Jos?"},                    // a byte of another code page
        {"\xC3", "?"},                          // a character cut short
        {"\xC0\xAF", "??"},                     // an overlong "/"
        {"\xED\xA0\x80", "???"},                // a surrogate
        {"\xF4\x90\x80\x80", "????"},           // past Unicode
        {"a\tb", "a?b"},                        // a control character
    };
    for (const auto& c : cases) EXPECT_EQ(cantarell->drawable(c.text), c.shown) << c.text;

    const auto dejavu = font("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    ASSERT_TRUE(dejavu);
    EXPECT_EQ(dejavu->drawable("Jos\xE9"), "Jos\xEF\xBF\xBD") << "U+FFFD where the font has it";
}

TEST(FontFit, ATextWiderThanItsPlaceIsCutWithAnEllipsis) {
    const auto f = font("/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->fitted("Anna", 200), "Anna");
    const std::string wide = "Annabella Winterbottom";
    ASSERT_GT(f->textWidth(wide), 200);
    const std::string cut = f->fitted(wide, 200);
    EXPECT_TRUE(cut.ends_with("...")) << cut;
    EXPECT_LE(f->textWidth(cut), 200);
    EXPECT_GT(f->textWidth(f->fitted(wide, 260)), f->textWidth(cut)) << "as much as fits";
    EXPECT_EQ(f->fitted("Anna Bell", f->textWidth("Anna B...")), "Anna B...");
    EXPECT_EQ(f->fitted("Anna     Bell", f->textWidth("Anna     ...")), "Anna...") << "no spaces before the dots";

    const std::string huge(1 << 20, 'H');
    const std::string hugeCut = f->fitted(huge, 200);
    EXPECT_TRUE(hugeCut.starts_with("HHH") && hugeCut.ends_with("...")) << hugeCut.substr(0, 40);
    EXPECT_LE(f->textWidth(hugeCut), 200);
}

}  // namespace
