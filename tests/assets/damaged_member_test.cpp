// Members whose bytes are damaged in the archive: the reader raises instead of
// handing out wrong picture data.

#include <gtest/gtest.h>

#include <cstring>

#include "assets/asset_streams.h"
#include "assets/zip_stream.h"
#include "platform/stream.h"
#include "temp_folder.h"

namespace {

using hmtest::TempFolder;

uint32_t get32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t get16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Offsets in an archive of one member, found from its headers.
struct OneMemberArchive {
    std::vector<uint8_t> bytes;
    size_t dataStart = 0;
    size_t centralHeader = 0;

    explicit OneMemberArchive(std::vector<uint8_t> archive) : bytes(std::move(archive)) {
        if (get32(bytes, 0) != 0x04034b50) throw std::runtime_error("no local header");
        dataStart = 30 + get16(bytes, 26) + get16(bytes, 28);
        for (size_t at = bytes.size() - 4; at > 0; --at) {
            if (get32(bytes, at) == 0x02014b50) {
                centralHeader = at;
                break;
            }
        }
        if (centralHeader == 0) throw std::runtime_error("no central header");
    }
};

// Zips one member with `method`, lets `damage` change the archive, and returns
// the message raised while reading the member whole ("" when nothing was raised).
template <typename Damage>
std::string readDamaged(const std::string& method, Damage damage) {
    registerAssetStreams();
    TempFolder folder;
    std::vector<uint8_t> picture(20000);
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint8_t>("hollow"[i % 6]);
    hmtest::makeArchive(folder.path(), "graphics.zip", {{"graphics/x.png", picture}}, method);

    OneMemberArchive archive(hmtest::readFile(folder / "graphics.zip"));
    damage(archive);
    hmtest::writeFile(folder / "graphics.zip", archive.bytes);

    platform::StreamPtr stream = platform::readStream("zip::" + (folder / "graphics.zip") + "//graphics/x.png");
    if (!stream) return "not opened";
    try {
        platform::readAll(*stream);
    } catch (const assets::TZipStreamReadException& e) {
        EXPECT_EQ(e.msg, e.what());
        return e.msg;
    }
    return "";
}

TEST(DamagedMember, UndamagedArchiveReadsWithoutError) {
    EXPECT_EQ(readDamaged("-9", [](OneMemberArchive&) {}), "");
    EXPECT_EQ(readDamaged("-0", [](OneMemberArchive&) {}), "");
}

TEST(DamagedMember, BrokenDeflateDataRaisesDataError) {
    // Block type 3 does not exist: the inflater stops at the first byte.
    EXPECT_EQ(readDamaged("-9", [](OneMemberArchive& a) { a.bytes[a.dataStart] = 0xFF; }),
              "Zip data error");
}

TEST(DamagedMember, WrongBytesInStoredMemberRaiseChecksumError) {
    EXPECT_EQ(readDamaged("-0", [](OneMemberArchive& a) { a.bytes[a.dataStart + 12345] ^= 0x20; }),
              "Zip checksum error");
}

TEST(DamagedMember, MemberEndingBeforeItsSizeRaisesDataError) {
    // Both headers promise more bytes than the deflated data holds.
    EXPECT_EQ(readDamaged("-9",
                          [](OneMemberArchive& a) {
                              put32(a.bytes, 22, get32(a.bytes, 22) + 100);
                              put32(a.bytes, a.centralHeader + 24, get32(a.bytes, a.centralHeader + 24) + 100);
                          }),
              "Zip data error");
}

TEST(DamagedMember, ArchiveThatIsNoZipGivesNoStream) {
    EXPECT_EQ(readDamaged("-9", [](OneMemberArchive& a) { a.bytes.assign(500, 'x'); }), "not opened");
    EXPECT_EQ(readDamaged("-9", [](OneMemberArchive& a) { a.bytes.clear(); }), "not opened");
}

}  // namespace
