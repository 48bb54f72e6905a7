// Reading compiled catalogues as msgfmt writes them, in both byte orders, and
// refusing damaged ones whole.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/message_catalogue.h"

namespace {

// Reads the named file from the folder HM_TEST_CATALOGUES names into bytes. A file that cannot be
// opened gives an empty vector.
std::vector<uint8_t> bytesOf(const std::string& name) {
    std::ifstream in(std::string(HM_TEST_CATALOGUES) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Reads a little-endian 32-bit word, the byte order small_little.mo is written in: the bytes 78 56
// 34 12 give 0x12345678. The caller must keep at + 4 within the vector.
uint32_t wordAt(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// Writes value in the same little-endian order as wordAt reads it, so 2u << 16 lands as the bytes
// 00 00 02 00.
void putWord(std::vector<uint8_t>& b, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// The little-endian and the big-endian file must give the same answers, so the reader has to take
// its words in the file's own byte order.
TEST(MessageCatalogue, ReadsWhatMsgfmtWritesInEitherByteOrder) {
    for (const char* file : {"small_little.mo", "small_big.mo"}) {
        MessageCatalogue catalogue;
        std::string problem;
        ASSERT_TRUE(catalogue.read(bytesOf(file), problem)) << file << ": " << problem;
        const struct {
            const char* english;
            const char* translated;  // nullptr: not in the catalogue
        } cases[] = {
            {"Rope", "Seil"},
            {"Gearwheel Kitchen", "Zahnrad K\xC3\xBC" "che"},
            {"I managed to turn on the lights. That's a\nbig house we have here.",
             "Das Licht brennt. Ein ganz sch\xC3\xB6n gro\xC3\x9F" "es Haus ist das."},
            {"The game could not be saved: %s.", "Das Spiel konnte nicht gespeichert werden: %s."},
            {"one key", "ein Schl\xC3\xBCssel"},  // a plural: its singular and first form
            {"map\x04" "Gate", "Tor"},             // a context comes before its text
            {"Gate", nullptr},
            {"Stone", nullptr},   // fuzzy: left out
            {"Hammer", nullptr},  // untranslated: left out
            {"", nullptr},        // the header is no message
        };
        // A null translation means find must return null, not an empty string.
        for (const auto& c : cases) {
            const std::string* found = catalogue.find(c.english);
            if (!c.translated) {
                EXPECT_EQ(found, nullptr) << file << ": " << c.english;
            } else {
                ASSERT_NE(found, nullptr) << file << ": " << c.english;
                EXPECT_EQ(*found, c.translated) << file;
            }
        }
        // The catalogue keeps eight messages. The cases above show that the header, the fuzzy
        // entry and the untranslated entry are not among them.
        EXPECT_EQ(catalogue.size(), 8u) << file;
    }
}

TEST(MessageCatalogue, DamagedFilesAreRefusedWhole) {
    const std::vector<uint8_t> good = bytesOf("small_little.mo");
    // The header is 28 bytes, and the reads below start from the word at offset 12, so the file
    // must be longer than that.
    ASSERT_GT(good.size(), 28u);
    // In the compiled catalogue format, offset 12 holds where the table of original texts starts.
    // Each entry there is a length word followed by an offset word, so the first entry's length is
    // at originals and its offset at originals + 4.
    const uint32_t originals = wordAt(good, 12);
    const uint32_t firstOffset = wordAt(good, originals + 4);
    const uint32_t firstLength = wordAt(good, originals);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* problem;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, "not a compiled message catalogue"});
    cases.push_back({"cut in the header", {good.begin(), good.begin() + 20}, "not a compiled message catalogue"});
    // 28 bytes, as long as a header, but its first word is not a catalogue's.
    cases.push_back({"a picture", {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                   0,    0,   0,   0,   0,  0,  0,  0,  0, 0, 0, 0},
                     "not a compiled message catalogue"});
    // Each damage is made on its own copy of the good bytes, so no case carries another case's
    // change.
    auto damaged = [&](const char* what, const char* problem, auto change) {
        std::vector<uint8_t> bytes = good;
        change(bytes);
        cases.push_back({what, bytes, problem});
    };
    // The revision word at offset 4 gets 2 in its upper half, 0x00020000, which the reader must
    // refuse as a newer format.
    damaged("a newer format", "newer format", [](auto& b) { putWord(b, 4, 2u << 16); });
    // 0x10000000 is 268,435,456 messages. At 8 bytes per table entry, their tables alone would
    // need far more bytes than the file holds.
    damaged("more messages than bytes", "cannot fit", [](auto& b) { putWord(b, 8, 0x10000000); });
    // The table then starts 4 bytes before the end, so its 8-byte entries run past the end.
    damaged("tables past the end", "lies outside the file", [&](auto& b) { putWord(b, 12, b.size() - 4); });
    // The first original text then begins exactly at the end of the file.
    damaged("a text past the end", "lies outside the file",
            [&](auto& b) { putWord(b, originals + 4, static_cast<uint32_t>(b.size())); });
    // The byte just after the first text is its terminating zero. With it overwritten, the reader
    // must report that the text lies outside the file.
    damaged("a text without its end", "lies outside the file",
            [&](auto& b) { b[firstOffset + firstLength] = 'x'; });
    damaged("cut in the texts", "lies outside the file", [](auto& b) { b.resize(b.size() - 3); });

    // Every refusal must name its reason and leave the catalogue empty. A damaged file adds no
    // messages at all.
    for (const Case& c : cases) {
        MessageCatalogue catalogue;
        std::string problem;
        EXPECT_FALSE(catalogue.read(c.bytes, problem)) << c.what;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
        EXPECT_EQ(catalogue.size(), 0u) << c.what;
    }
}

}  // namespace
