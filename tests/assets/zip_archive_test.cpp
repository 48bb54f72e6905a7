// The archive is opened once and its members found through a name index: the
// index must find exactly what a search of the directory finds, notice a
// replaced archive, and serve readers on several threads at once.

#include <gtest/gtest.h>

#include <thread>

#include "archive_fixture.h"
#include "assets/zip_archive.h"
#include "assets/zip_stream.h"
#include "platform/stream.h"

namespace {

using hmtest::ArchiveFile;
using hmtest::sampleBytes;

std::vector<uint8_t> load(const std::string& url) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(platform::loadBytes(url, bytes)) << url;
    return bytes;
}

// What the zip library's own search of the directory finds for `name`.
std::vector<uint8_t> searched(const std::string& name) {
    auto member = std::make_shared<assets::TZipStream>();
    if (!member->Open_("graphics.zip", name, platform::openFileStream("graphics.zip", true, false))) return {};
    return platform::readAll(*member);
}

class ZipArchiveTest : public testing::Test {
protected:
    void SetUp() override { registerAssetStreams(); }
    hmtest::TempFolder folder_;
    hmtest::WorkingFolder cwd_{folder_.path()};
};

TEST_F(ZipArchiveTest, IndexFindsWhatTheDirectorySearchFinds) {
    // Two stored names that differ only in letter case: the first one wins, as a
    // search from the start of the directory has it. A name ends where the
    // library's search stops: 255 bytes are found, 256 never.
    const std::string longest = "d/" + std::string(253, 'n');
    const std::string tooLong = "d/" + std::string(254, 'n');
    hmtest::makeArchive(folder_.path(), "graphics.zip",
                        {{"pics/Lamp.png", sampleBytes(5000, 1)},
                         {"pics/lamp.png", sampleBytes(6000, 2)},
                         {longest, sampleBytes(100, 3)},
                         {tooLong, sampleBytes(100, 4)}},
                        "-9");
    for (const std::string& name : {std::string("pics/LAMP.PNG"), std::string("pics/lamp.png"),
                                    std::string("PICS/Lamp.png"), longest}) {
        SCOPED_TRACE(name);
        const std::vector<uint8_t> expected = searched(name);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(load("zip::graphics.zip//" + name), expected);
    }
    EXPECT_EQ(load("zip::graphics.zip//pics/lamp.png"), sampleBytes(5000, 1));
    std::vector<uint8_t> none;
    EXPECT_FALSE(platform::loadBytes("zip::graphics.zip//" + tooLong, none));
    EXPECT_FALSE(platform::loadBytes("zip::graphics.zip//pics/lamp.pn", none));
}

TEST_F(ZipArchiveTest, AReplacedArchiveIsReadAgain) {
    hmtest::makeArchive(folder_.path(), "graphics.zip", {{"a/one.png", sampleBytes(4000, 5)}}, "-9");
    EXPECT_EQ(load("zip::graphics.zip//a/one.png"), sampleBytes(4000, 5));

    std::filesystem::remove(folder_.path() / "graphics.zip");
    hmtest::makeArchive(folder_.path(), "graphics.zip",
                        {{"a/one.png", sampleBytes(4000, 6)}, {"a/two.png", sampleBytes(10, 7)}}, "-9");
    EXPECT_EQ(load("zip::graphics.zip//a/one.png"), sampleBytes(4000, 6));
    EXPECT_EQ(load("zip::graphics.zip//a/two.png"), sampleBytes(10, 7));

    std::filesystem::remove(folder_.path() / "graphics.zip");
    std::vector<uint8_t> none;
    EXPECT_FALSE(platform::loadBytes("zip::graphics.zip//a/one.png", none));
}

TEST_F(ZipArchiveTest, MembersReadOnSeveralThreadsAtOnce) {
    std::vector<ArchiveFile> files;
    for (unsigned i = 0; i < 8; ++i) files.push_back({"m/" + std::to_string(i) + ".png", sampleBytes(30000 + i * 1000, i)});
    hmtest::makeArchive(folder_.path(), "graphics.zip", files, "-9");

    std::vector<int> wrong(4, 0);
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round) {
                const ArchiveFile& file = files[static_cast<size_t>((t + round) % 8)];
                std::vector<uint8_t> bytes;
                if (!platform::loadBytes("zip::graphics.zip//" + file.name, bytes) || bytes != file.bytes)
                    ++wrong[static_cast<size_t>(t)];
            }
        });
    }
    for (std::thread& reader : readers) reader.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

TEST_F(ZipArchiveTest, ANonArchiveHasNoMembers) {
    hmtest::writeFile(folder_.file("graphics.zip"), sampleBytes(3000, 9));
    const auto archive = assets::ZipArchive::open("graphics.zip");
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(archive->memberCount(), 0u);
    EXPECT_EQ(assets::ZipArchive::open("nothing.zip"), nullptr);
}

}  // namespace
