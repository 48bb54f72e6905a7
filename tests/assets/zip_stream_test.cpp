// Members of an archive read as streams: names, seeking, the end of a member.

#include <gtest/gtest.h>

#include "archive_fixture.h"
#include "assets/buffered_stream.h"
#include "assets/zip_stream.h"
#include "platform/stream.h"

namespace {

using assets::TZipStream;
using hmtest::ArchiveTest;
using hmtest::CountingStream;

// Clamps both bounds to the vector so the result matches what a stream returns near its end: with
// 10000 bytes, (9990, 100) gives 10 bytes and (15000, 10) gives none.
std::vector<uint8_t> slice(const std::vector<uint8_t>& bytes, size_t from, size_t count) {
    from = std::min(from, bytes.size());
    count = std::min(count, bytes.size() - from);
    return {bytes.begin() + static_cast<long>(from), bytes.begin() + static_cast<long>(from + count)};
}

// The buffer is shrunk to the count Read returned, so a short read at the end shows as a shorter
// vector.
std::vector<uint8_t> readSome(platform::Stream& stream, int64_t count) {
    std::vector<uint8_t> out(static_cast<size_t>(count));
    out.resize(static_cast<size_t>(stream.Read(out.data(), count)));
    return out;
}

// A member opened straight over an archive in memory, so that the test sees every
// read the zip library makes.
struct DirectMember {
    // Kept shared so the test can still inspect the reads and seeks the member made on it.
    std::shared_ptr<CountingStream> archive;
    std::shared_ptr<TZipStream> member = std::make_shared<TZipStream>();

    // The archive bytes come from graphics.zip in the current folder, so the fixture must have
    // made that folder current before this runs.
    explicit DirectMember(const std::string& name)
        : archive(std::make_shared<CountingStream>(hmtest::readFile("graphics.zip"))) {
        // Members initialise in declaration order, so `opened` already holds its default false
        // when this assignment overwrites it.
        opened = member->Open_("graphics.zip", name, archive);
    }
    bool opened = false;
};

TEST_P(ArchiveTest, NamesIgnoreLetterCase) {
    struct Case {
        const char* url;
        const char* member;
    };
    // Both the archive name and the member path match in any letter case; the empty member must
    // load as zero bytes, not fail.
    const Case cases[] = {
        {"zip::graphics.zip//graphics/gui/cursor.png", "graphics/gui/cursor.png"},
        {"zip::Graphics.zip//Graphics/gui/cursor.png", "graphics/gui/cursor.png"},
        {"zip::GRAPHICS.ZIP//GRAPHICS/GUI/CURSOR.PNG", "graphics/gui/cursor.png"},
        {"zip::graphics.zip//graphics/gui/inventory/key.png", "Graphics/gui/inventory/Key.png"},
        {"zip::Graphics.zip//Graphics/gui/inventory/Key.png", "Graphics/gui/inventory/Key.png"},
        {"zip::graphics.zip//graphics/empty.txt", "graphics/empty.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(platform::loadBytes(c.url, bytes));
        EXPECT_EQ(bytes, archive_.bytes(c.member));
    }
}

TEST_P(ArchiveTest, MissingArchiveOrMemberGivesNoStream) {
    // Each fails a different way: a name one letter short, a missing leading folder, another
    // archive, an empty member name and a trailing slash.
    const char* urls[] = {
        "zip::graphics.zip//graphics/gui/missing.png",
        "zip::graphics.zip//graphics/gui/cursor.pn",
        "zip::graphics.zip//gui/cursor.png",
        "zip::other.zip//graphics/gui/cursor.png",
        "zip::graphics.zip//",
        "zip::graphics.zip//graphics/gui/cursor.png/",
    };
    for (const char* url : urls) {
        EXPECT_EQ(platform::readStream(url), nullptr) << url;
    }
    // Names of 256 bytes and more are never found.
    const std::string tooLong = "zip::graphics.zip//" + std::string(300, 'a');
    // 300 bytes is well past the 255 that can be found.
    EXPECT_EQ(platform::readStream(tooLong), nullptr);
}

TEST_P(ArchiveTest, MemberReportsItsUncompressedSize) {
    // Opened by an uppercase name; Size must be the uncompressed 50000 under both -0 and -9,
    // before anything is read.
    DirectMember direct("GRAPHICS/LEVELS/MINIGAME1.JPG");
    ASSERT_TRUE(direct.opened);
    EXPECT_EQ(direct.member->Size(), 50000);
    EXPECT_EQ(direct.member->Pos(), 0);
    EXPECT_EQ(platform::readStream("zip::graphics.zip//graphics/levels/minigame1.jpg")->Size(), 50000);
}

TEST_P(ArchiveTest, SeekToCurrentPositionReadsNothing) {
    DirectMember direct("graphics/levels/minigame1.jpg");
    ASSERT_TRUE(direct.opened);
    readSome(*direct.member, 1234);
    const size_t readsBefore = direct.archive->reads.size();
    const int seeksBefore = direct.archive->seeks;

    // After reading 1234 bytes, seeking to where the stream already is must not touch the archive:
    // its read and seek counts stay as they were.
    EXPECT_EQ(direct.member->Seek(1234), 1234);

    EXPECT_EQ(direct.archive->reads.size(), readsBefore);
    EXPECT_EQ(direct.archive->seeks, seeksBefore);
    EXPECT_EQ(readSome(*direct.member, 100), slice(archive_.bytes("graphics/levels/minigame1.jpg"), 1234, 100));
}

// Each step seeks and then reads; both the bare member and the buffered stream the
// factory returns must deliver the file's bytes at every position.
TEST_P(ArchiveTest, SeekingBackAndForthYieldsTheSameBytes) {
    struct Step {
        int64_t seek;
        int64_t count;
    };
    // The steps repeat a seek to 0, go backwards, step to either side of 4096, land one byte
    // before an earlier position and read the member whole; each ends within 50000, so Pos must be
    // exactly seek + count.
    const Step steps[] = {
        {0, 100},     {0, 100},      {20000, 5000}, {100, 3},     {49990, 10}, {4095, 2},
        {4096, 4096}, {12000, 9000}, {11999, 1},    {30000, 1024}, {0, 50000}, {25000, 100},
    };
    const auto& expected = archive_.bytes("graphics/levels/minigame1.jpg");

    DirectMember direct("graphics/levels/minigame1.jpg");
    ASSERT_TRUE(direct.opened);
    platform::StreamPtr buffered = platform::readStream("zip::graphics.zip//graphics/levels/minigame1.jpg");
    ASSERT_NE(buffered, nullptr);

    // The same steps run first on the bare member and then on the buffered stream the factory
    // returns.
    for (platform::Stream* stream : {static_cast<platform::Stream*>(direct.member.get()), buffered.get()}) {
        for (const Step& step : steps) {
            SCOPED_TRACE(testing::Message() << "seek " << step.seek << " read " << step.count);
            EXPECT_EQ(stream->Seek(step.seek), step.seek);
            EXPECT_EQ(readSome(*stream, step.count), slice(expected, step.seek, step.count));
            EXPECT_EQ(stream->Pos(), step.seek + step.count);
        }
    }
}

// cursor.png holds 10000 bytes, so from 9990 only 10 remain and the next read gets none.
TEST_P(ArchiveTest, ReadingPastTheEndReturnsWhatIsLeft) {
    const auto& expected = archive_.bytes("graphics/gui/cursor.png");
    DirectMember direct("graphics/gui/cursor.png");
    ASSERT_TRUE(direct.opened);
    platform::StreamPtr buffered = platform::readStream("zip::graphics.zip//graphics/gui/cursor.png");
    ASSERT_NE(buffered, nullptr);

    for (platform::Stream* stream : {static_cast<platform::Stream*>(direct.member.get()), buffered.get()}) {
        stream->Seek(9990);
        EXPECT_EQ(readSome(*stream, 100), slice(expected, 9990, 10));
        EXPECT_EQ(readSome(*stream, 100).size(), 0u);
        EXPECT_EQ(stream->Pos(), 10000);
        // From the start, one read larger than the member.
        stream->Seek(0);
        // One read of 20000 from the start returns all 10000 bytes and leaves nothing after.
        EXPECT_EQ(readSome(*stream, 20000), expected);
        EXPECT_EQ(readSome(*stream, 1).size(), 0u);
    }
}

TEST_P(ArchiveTest, SeekingPastTheEndReadsNothing) {
    DirectMember direct("graphics/gui/cursor.png");
    ASSERT_TRUE(direct.opened);
    // Seeking past the end returns the member size, 10000, instead of the asked 15000.
    EXPECT_EQ(direct.member->Seek(15000), 10000);
    EXPECT_EQ(readSome(*direct.member, 10).size(), 0u);

    platform::StreamPtr buffered = platform::readStream("zip::graphics.zip//graphics/gui/cursor.png");
    // Only the read after the seek is checked on the buffered stream; the seek back to 10 then
    // shows it still reads correctly.
    buffered->Seek(15000);
    EXPECT_EQ(readSome(*buffered, 10).size(), 0u);
    // And back again.
    buffered->Seek(10);
    EXPECT_EQ(readSome(*buffered, 5), slice(archive_.bytes("graphics/gui/cursor.png"), 10, 5));
}

TEST_P(ArchiveTest, EmptyMemberReadsNothing) {
    platform::StreamPtr stream = platform::readStream("zip::graphics.zip//graphics/empty.txt");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->Size(), 0);
    EXPECT_EQ(readSome(*stream, 10).size(), 0u);
}

TEST_P(ArchiveTest, CloseReleasesTheArchiveStream) {
    DirectMember direct("graphics/gui/cursor.png");
    ASSERT_TRUE(direct.opened);
    EXPECT_FALSE(direct.archive->closed);
    // Closing the member closes the archive stream beneath it, and later reads give nothing.
    direct.member->Close();
    EXPECT_TRUE(direct.archive->closed);
    EXPECT_EQ(readSome(*direct.member, 10).size(), 0u);
}

TEST_P(ArchiveTest, WritingRaises) {
    DirectMember direct("graphics/gui/cursor.png");
    ASSERT_TRUE(direct.opened);
    platform::StreamPtr buffered = platform::readStream("zip::graphics.zip//graphics/gui/cursor.png");
    const char byte = 'x';
    for (platform::Stream* stream : {static_cast<platform::Stream*>(direct.member.get()), buffered.get()}) {
        try {
            stream->Write(&byte, 1);
            ADD_FAILURE() << "Write did not raise";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Stream is not writeable");
        }
    }
}

// Every ArchiveTest runs twice, with stored (-0) and deflated (-9) members, each instance named by
// methodName.
INSTANTIATE_TEST_SUITE_P(Methods, ArchiveTest, testing::Values("-0", "-9"), hmtest::methodName);

TEST(ZipArchiveName, FoundWithoutRegardToCaseInEveryFolder) {
    registerAssetStreams();
    hmtest::TempFolder folder;
    const auto bytes = hmtest::sampleBytes(777, 9);
    hmtest::makeArchive(folder.path() / "Data" / "Packs", "Pictures.Zip", {{"Menu/Logo.png", bytes}}, "-9");
    // Declared after `folder`, so it is destroyed first and the old current folder is restored
    // before the scratch folder is removed.
    hmtest::WorkingFolder cwd(folder.path());

    // The folders and the archive name match in any case, with backslashes as separators and as an
    // absolute path.
    const std::string urls[] = {
        "zip::Data/Packs/Pictures.Zip//Menu/Logo.png",
        "zip::data/packs/pictures.zip//menu/logo.png",
        "zip::DATA\\PACKS\\PICTURES.ZIP//MENU/LOGO.PNG",
        "zip::" + (folder.path() / "data/PACKS/pictures.zip").string() + "//menu/logo.png",
    };
    for (const std::string& url : urls) {
        std::vector<uint8_t> out;
        EXPECT_TRUE(platform::loadBytes(url, out)) << url;
        EXPECT_EQ(out, bytes) << url;
    }
}

TEST(ZipCallbacks, UnknownSeekOriginIsReportedAfterTheLibraryReturns) {
    CountingStream archive(hmtest::sampleBytes(100, 1));
    assets::TZLibFileFuncDef funcs = assets::makeStreamFileFuncs(&archive);
    zlib_filefunc64_def def = funcs.toLibrary();
    // The open callback ignores the name and returns the wrapped stream itself.
    voidpf stream = def.zopen64_file(def.opaque, "ignored", ZLIB_FILEFUNC_MODE_READ);
    ASSERT_EQ(stream, &archive);

    // SET 40, then CUR 10 gives 50; END 0 gives the stream's size of 100.
    EXPECT_EQ(def.zseek64_file(def.opaque, stream, 40, ZLIB_FILEFUNC_SEEK_SET), 0);
    EXPECT_EQ(def.zseek64_file(def.opaque, stream, 10, ZLIB_FILEFUNC_SEEK_CUR), 0);
    EXPECT_EQ(def.ztell64_file(def.opaque, stream), 50u);
    EXPECT_EQ(def.zseek64_file(def.opaque, stream, 0, ZLIB_FILEFUNC_SEEK_END), 0);
    EXPECT_EQ(def.ztell64_file(def.opaque, stream), 100u);
    funcs.raisePendingError();  // nothing pending yet

    // Origin 7 is none of the three: the callback only returns non-zero and keeps the error, which
    // raisePendingError throws later, after the library has returned.
    EXPECT_NE(def.zseek64_file(def.opaque, stream, 0, 7), 0);
    try {
        funcs.raisePendingError();
        ADD_FAILURE() << "no error was pending";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Invalid seek origin");
    }
    char byte = 0;
    // Writes report zero bytes written, and the error callback still reports 0.
    EXPECT_EQ(def.zwrite_file(def.opaque, stream, &byte, 1), 0u);
    EXPECT_EQ(def.zerror_file(def.opaque, stream), 0);
}

}  // namespace
