// Opening URLs: plain files for reading and writing, and dispatch to factories.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/stream.h"
#include "temp_folder.h"

namespace {

using hmtest::TempFolder;

// readAll reads from the current position, so callers seek first when they want the whole stream.
std::string readText(platform::Stream& stream) {
    auto bytes = platform::readAll(stream);
    return {bytes.begin(), bytes.end()};
}

TEST(PlainFileStream, ReadsSeeksAndReportsSize) {
    TempFolder folder;
    const auto bytes = hmtest::sampleBytes(100000, 7);
    hmtest::writeFile(folder / "sounds/music.ogg", bytes);

    // A back-slashed path into a subfolder is expected to open the plain file.
    platform::StreamPtr stream = platform::readStream(folder.path().string() + "\\sounds\\music.ogg");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->Size(), 100000);
    EXPECT_EQ(platform::readAll(*stream), bytes);
    EXPECT_EQ(stream->Pos(), 100000);
    // Seek returns the new position. Ten bytes remain after 99990, so a 50-byte read gives 10 and
    // the next gives 0.
    EXPECT_EQ(stream->Seek(99990), 99990);
    uint8_t tail[50];
    EXPECT_EQ(stream->Read(tail, 50), 10);
    EXPECT_EQ(stream->Read(tail, 50), 0);
    // Opened for reading only: writing changes nothing.
    EXPECT_EQ(stream->Write("x", 1), 0);
    // The file is compared after Close, showing that the refused write left it untouched.
    stream->Close();
    EXPECT_EQ(hmtest::readFile(folder / "sounds/music.ogg"), bytes);
}

TEST(PlainFileStream, WritingReplacesTheFile) {
    TempFolder folder;
    const std::string path = folder / "profiles.txt";
    hmtest::writeFile(path, std::vector<uint8_t>(500, 'z'));

    // writeStream truncates: the 500-byte file becomes 10 bytes, and Size reports the bytes
    // written, not the old length.
    platform::StreamPtr out = platform::writeStream(path);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->Write("Ana\r\nBob\r\n", 10), 10);
    EXPECT_EQ(out->Pos(), 10);
    EXPECT_EQ(out->Size(), 10);
    out->Close();

    platform::StreamPtr in = platform::readStream(path);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(readText(*in), "Ana\r\nBob\r\n");
}

TEST(PlainFileStream, ReadAndWriteMayAlternate) {
    TempFolder folder;
    const std::string path = folder / "both.bin";
    hmtest::writeFile(path, {'a', 'b', 'c', 'd', 'e'});
    // Both read and write are allowed. After reading 'a', the write lands on 'b' at position 1,
    // and the next read continues at position 2 with 'c', with no seek by the caller in between.
    platform::StreamPtr stream = platform::openStream(path, true, true);
    ASSERT_NE(stream, nullptr);
    char c = 0;
    EXPECT_EQ(stream->Read(&c, 1), 1);
    EXPECT_EQ(stream->Write("X", 1), 1);
    EXPECT_EQ(stream->Read(&c, 1), 1);
    EXPECT_EQ(c, 'c');
    stream->Seek(0);
    EXPECT_EQ(readText(*stream), "aXcde");
}

TEST(PlainFileStream, WhatCannotBeOpenedGivesNull) {
    TempFolder folder;
    EXPECT_EQ(platform::readStream(folder / "missing.txt"), nullptr);
    EXPECT_EQ(platform::readStream(folder.path().string()), nullptr);  // a folder
    EXPECT_EQ(platform::writeStream(folder / "no/folder/file.txt"), nullptr);
    // Asking for neither reading nor writing gives null.
    EXPECT_EQ(platform::openStream(folder / "x", false, false), nullptr);
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(platform::loadBytes(folder / "missing.txt", bytes));
}

// Answers one protocol with a fixed text, or passes.
class TextFactory : public platform::StreamFactory {
public:
    // With answers false, the factory still records each call but declines it, so tests can see
    // whether it was asked.
    TextFactory(std::string proto, std::string text, bool answers)
        : proto_(std::move(proto)), text_(std::move(text)), answers_(answers) {}
    platform::StreamPtr CreateStream(const std::string& url, const std::string& proto,
                                     const std::string& path, bool, bool) override {
        // These are recorded before the protocol check, so a factory that declines still shows it
        // was consulted.
        lastUrl = url;
        lastPath = path;
        if (proto != proto_ || !answers_) return nullptr;
        return std::make_shared<hmtest::CountingStream>(std::vector<uint8_t>(text_.begin(), text_.end()));
    }
    std::string lastUrl, lastPath;

private:
    std::string proto_, text_;
    bool answers_;
};

// They are registered older, newer, then passing. passing is asked first and declines, newer
// answers, and older is never asked, so its lastUrl stays empty.
TEST(OpenStream, FactoriesAreAskedNewestFirst) {
    auto older = std::make_shared<TextFactory>("first-test", "older", true);
    auto newer = std::make_shared<TextFactory>("first-test", "newer", true);
    auto passing = std::make_shared<TextFactory>("first-test", "passing", false);
    platform::registerStreamFactory(older);
    platform::registerStreamFactory(newer);
    platform::registerStreamFactory(passing);

    // A mixed-case protocol plus a back slash and a second "::" in the path check how the URL is
    // split.
    platform::StreamPtr stream = platform::readStream("First-Test::some\\path::more");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(readText(*stream), "newer");
    // The protocol is matched in lower case; the path is everything after the first "::".
    EXPECT_EQ(passing->lastUrl, "First-Test::some\\path::more");
    EXPECT_EQ(passing->lastPath, "some\\path::more");
    EXPECT_TRUE(older->lastUrl.empty());
}

TEST(OpenStream, UnknownProtocolGivesNull) {
    EXPECT_EQ(platform::readStream("nosuchproto::file.txt"), nullptr);
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(platform::loadBytes("nosuchproto::file.txt", bytes));
}

TEST(OpenStream, LoadBytesReadsAWholeFile) {
    TempFolder folder;
    hmtest::writeFile(folder / "levels/level0.xml", hmtest::sampleBytes(70000, 3));
    // Starting with three bytes in the vector checks that loadBytes replaces the contents rather
    // than appending.
    std::vector<uint8_t> bytes{1, 2, 3};
    ASSERT_TRUE(platform::loadBytes(folder / "levels/level0.xml", bytes));
    EXPECT_EQ(bytes, hmtest::sampleBytes(70000, 3));
}

// Bytes in memory behind a stream whose size may be wrong (or unknown, 0), and
// which hands out at most `piece` bytes a read, as a decompressing stream may.
class UnsureSizeStream : public platform::Stream {
public:
    // claimedSize is what Size reports, whatever the real byte count is.
    UnsureSizeStream(std::vector<uint8_t> bytes, int64_t claimedSize, int64_t piece)
        : bytes_(std::move(bytes)), claimed_(claimedSize), piece_(piece) {}
    int64_t Read(void* buffer, int64_t count) override {
        // n is the smallest of the request, the piece and what remains, so a read at the end
        // returns 0. When Size is wrong, that zero is the only sign of the end.
        const int64_t n = std::min({count, piece_, static_cast<int64_t>(bytes_.size()) - pos_});
        std::copy_n(bytes_.begin() + pos_, n, static_cast<uint8_t*>(buffer));
        pos_ += n;
        return n;
    }
    int64_t Write(const void*, int64_t) override { return 0; }
    int64_t Pos() override { return pos_; }
    int64_t Size() override { return claimed_; }
    int64_t Seek(int64_t position) override { return pos_ = position; }
    void Flush() override {}
    void Close() override {}

private:
    std::vector<uint8_t> bytes_;
    int64_t claimed_, piece_, pos_ = 0;
};

TEST(ReadAll, ReadsEveryByteWhateverTheStreamSaysItsSizeIs) {
    const auto bytes = hmtest::sampleBytes(100000, 11);
    struct Case {
        int64_t claimed, piece;
    };
    // Told truly, too little, not at all, and more than there is; in big and small pieces.
    for (const Case c : {Case{100000, 1 << 20}, Case{100000, 777}, Case{40000, 1 << 20}, Case{40000, 5000},
                         Case{0, 1 << 20}, Case{0, 3000}, Case{250000, 1 << 20}}) {
        UnsureSizeStream stream(bytes, c.claimed, c.piece);
        EXPECT_EQ(platform::readAll(stream), bytes) << "claimed " << c.claimed << ", pieces of " << c.piece;
    }
    // What is left after the position, not the whole stream.
    UnsureSizeStream stream(bytes, 100000, 1 << 20);
    // After seeking to 99000, readAll is expected to return only the remaining 1000 bytes.
    stream.Seek(99000);
    EXPECT_EQ(platform::readAll(stream), std::vector<uint8_t>(bytes.begin() + 99000, bytes.end()));
}

}  // namespace
