// Which URLs the archive and buffer factories answer, and what they hand back.

#include <gtest/gtest.h>

#include "archive_fixture.h"
#include "assets/buffered_stream.h"
#include "assets/zip_stream.h"
#include "platform/stream.h"

namespace {

using hmtest::ArchiveTest;

// Runs the parameterised archive tests under this suite's name, each inside the archive's folder.
class FactoryTest : public ArchiveTest {};

TEST_P(FactoryTest, ZipFactoryIgnoresUrlsItDoesNotServe) {
    struct Case {
        const char* proto;
        const char* path;
        bool writeable;
    };
    // Each URL gets nullptr both from the factory directly and through platform::openStream. The
    // factory needs "//" between archive and member and serves reading only. Other protocols, even
    // "zipx", are not its own.
    const Case cases[] = {
        {"zip", "graphics.zip", false},                            // no "//"
        {"zip", "graphics.zip/graphics/gui/cursor.png", false},    // no "//"
        {"zip", "graphics.zip//graphics/gui/cursor.png", true},    // for writing
        {"zip?", "graphics.zip//graphics/gui/cursor.png", true},
        {"buf", "graphics.zip//graphics/gui/cursor.png", false},   // another protocol
        {"zipx", "graphics.zip//graphics/gui/cursor.png", false},
    };
    assets::TZipStreamFactory factory;
    for (const Case& c : cases) {
        const std::string url = std::string(c.proto) + "::" + c.path;
        EXPECT_EQ(factory.CreateStream(url, c.proto, c.path, true, c.writeable), nullptr) << url;
        EXPECT_EQ(platform::openStream(url, true, c.writeable), nullptr) << url;
    }
    // The same member opened for reading is served, so the nullptrs above come from the URL form
    // and mode, not from the archive.
    EXPECT_NE(factory.CreateStream("zip::graphics.zip//graphics/gui/cursor.png", "zip",
                                   "graphics.zip//graphics/gui/cursor.png", true, false),
              nullptr);
}

TEST_P(FactoryTest, MemberComesBehindA4096ByteWindow) {
    // A member comes as a TZipStream inside a 4096-byte TBufferedStream, and zipUrl keeps the
    // archive path of the URL.
    platform::StreamPtr stream = platform::readStream("zip::graphics.zip//graphics/gui/cursor.png");
    auto buffered = std::dynamic_pointer_cast<assets::TBufferedStream>(stream);
    ASSERT_NE(buffered, nullptr);
    EXPECT_EQ(buffered->buf.size(), 4096u);
    auto member = std::dynamic_pointer_cast<assets::TZipStream>(buffered->innerStream);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->zipUrl, "graphics.zip");
}

TEST_P(FactoryTest, ArchivePathUsesBackSlashes) {
    hmtest::makeArchive(archive_.folder().path() / "sub", "inner.zip",
                        {{"a.bin", hmtest::sampleBytes(10, 1)}}, GetParam());
    platform::StreamPtr stream = platform::readStream("zip::sub/inner.zip//a.bin");
    auto buffered = std::dynamic_pointer_cast<assets::TBufferedStream>(stream);
    ASSERT_NE(buffered, nullptr);
    // The "/" in the URL's archive part is stored as "\" in zipUrl.
    EXPECT_EQ(std::dynamic_pointer_cast<assets::TZipStream>(buffered->innerStream)->zipUrl, "sub\\inner.zip");
}

// "zip?" falls back to the loose file named by the member path; "zip" does not.
TEST_P(FactoryTest, OptionalZipFallsBackToALooseFile) {
    const auto loose = hmtest::sampleBytes(700, 11);
    const auto looseTwin = hmtest::sampleBytes(300, 12);
    hmtest::writeFile(archive_.folder() / "graphics/loose.png", loose);
    hmtest::writeFile(archive_.folder() / "graphics/gui/cursor.png", looseTwin);

    struct Case {
        const char* url;
        const std::vector<uint8_t>* expected;  // nullptr: no stream
    };
    // A loose file is used only when the archive opens but lacks the member. An archive member
    // wins over its loose twin. A missing archive gives no stream even though loose.png exists.
    const Case cases[] = {
        {"zip?::graphics.zip//graphics/loose.png", &loose},
        {"zip::graphics.zip//graphics/loose.png", nullptr},
        {"zip?::graphics.zip//graphics/gui/cursor.png", &archive_.bytes("graphics/gui/cursor.png")},
        {"zip?::missing.zip//graphics/loose.png", nullptr},
        {"zip?::graphics.zip//graphics/nowhere.png", nullptr},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes;
        // loadBytes returns true only when a stream was opened, and only then are the bytes
        // compared.
        EXPECT_EQ(platform::loadBytes(c.url, bytes), c.expected != nullptr) << c.url;
        if (c.expected) {
            EXPECT_EQ(bytes, *c.expected) << c.url;
        }
    }
}

TEST_P(FactoryTest, BufProtocolWrapsAnyReadableUrl) {
    hmtest::writeFile(archive_.folder() / "sounds/click.wav", hmtest::sampleBytes(5000, 13));

    // A plain file read through "buf::" comes wrapped in a TBufferedStream with its bytes
    // unchanged.
    platform::StreamPtr plain = platform::readStream("buf::sounds/click.wav");
    ASSERT_NE(std::dynamic_pointer_cast<assets::TBufferedStream>(plain), nullptr);
    EXPECT_EQ(platform::readAll(*plain), hmtest::sampleBytes(5000, 13));

    // A zip member is buffered already: it is not wrapped twice.
    platform::StreamPtr member = platform::readStream("buf::zip::graphics.zip//graphics/gui/cursor.png");
    auto buffered = std::dynamic_pointer_cast<assets::TBufferedStream>(member);
    ASSERT_NE(buffered, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<assets::TZipStream>(buffered->innerStream), nullptr);
    EXPECT_EQ(platform::readAll(*member), archive_.bytes("graphics/gui/cursor.png"));

    // "buf::" refuses write access, and a missing file gives no stream.
    EXPECT_EQ(platform::openStream("buf::sounds/click.wav", true, true), nullptr);
    EXPECT_EQ(platform::readStream("buf::sounds/missing.wav"), nullptr);
}

// Every test runs twice, once on a stored and once on a deflated archive, named Stored and
// Deflated by methodName.
INSTANTIATE_TEST_SUITE_P(Methods, FactoryTest, testing::Values("-0", "-9"), hmtest::methodName);

}  // namespace
