// The archive streams on any archive bytes, through the URL factories and the
// read window, exactly as the game opens pictures: a damaged member may raise
// StreamReadException (and loadBytes must turn that into a report), nothing else
// may escape; a member read whole must give the bytes the zip library gives,
// and seeking back must read the same bytes again.
#include <sys/mman.h>
#include <unistd.h>

#include <unzip.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "assets/asset_streams.h"
#include "fuzz_support.h"
#include "platform/load_problems.h"
#include "platform/platform.h"
#include "platform/stream.h"

namespace {

constexpr size_t maxMembers = 4;
constexpr int64_t maxMemberBytes = 64 * 1024;  // larger members are read only in part

// The archive lives in memory; /proc/self/fd/N names it for the factory. Each
// input is a new file, as a new archive is for the game, which reads an
// archive's directory once for as long as the file stays the same.
struct MemoryArchive {
    int fd = memfd_create("fuzz.zip", 0);
    std::string path = "/proc/self/fd/" + std::to_string(fd);
    MemoryArchive() = default;
    MemoryArchive(const MemoryArchive&) = delete;
    MemoryArchive& operator=(const MemoryArchive&) = delete;
    ~MemoryArchive() {
        if (fd >= 0) close(fd);
    }

    void hold(const uint8_t* data, size_t size) {
        if (fd < 0 || ftruncate(fd, 0) != 0 || lseek(fd, 0, SEEK_SET) != 0) fuzzsupport::fail("memfd");
        for (size_t done = 0; done < size;) {
            const ssize_t n = write(fd, data + done, size - done);
            if (n <= 0) fuzzsupport::fail("memfd write");
            done += static_cast<size_t>(n);
        }
    }
};

// The member names and, for members the library itself reads whole with a good
// checksum, their bytes.
struct Member {
    std::string name;
    bool verified = false;
    std::vector<uint8_t> bytes;
};

// The library reads the reference listing straight from the input's bytes: a
// damaged directory can make it ask for thousands of bytes past the end, which
// through stdio would each cost a system call.
struct MemoryFile {
    const uint8_t* data;
    uint64_t size;
    uint64_t pos = 0;
};

voidpf ZCALLBACK memoryOpen(voidpf opaque, const void*, int) { return opaque; }
uLong ZCALLBACK memoryRead(voidpf, voidpf stream, void* buf, uLong size) {
    auto& file = *static_cast<MemoryFile*>(stream);
    const uint64_t n = file.pos < file.size ? std::min<uint64_t>(size, file.size - file.pos) : 0;
    if (n) std::memcpy(buf, file.data + file.pos, n);
    file.pos += n;
    return static_cast<uLong>(n);
}
uLong ZCALLBACK memoryWrite(voidpf, voidpf, const void*, uLong) { return 0; }
ZPOS64_T ZCALLBACK memoryTell(voidpf, voidpf stream) { return static_cast<MemoryFile*>(stream)->pos; }
long ZCALLBACK memorySeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto& file = *static_cast<MemoryFile*>(stream);
    const uint64_t base = origin == ZLIB_FILEFUNC_SEEK_SET ? 0 : origin == ZLIB_FILEFUNC_SEEK_CUR ? file.pos : file.size;
    file.pos = base + offset;
    return 0;
}
int ZCALLBACK memoryClose(voidpf, voidpf) { return 0; }
int ZCALLBACK memoryError(voidpf, voidpf) { return 0; }

std::vector<Member> listMembers(const uint8_t* data, size_t size) {
    std::vector<Member> members;
    MemoryFile file{data, size};
    zlib_filefunc64_def funcs{memoryOpen, memoryRead, memoryWrite, memoryTell, memorySeek, memoryClose, memoryError, &file};
    unzFile zip = unzOpen2_64("memory", &funcs);
    if (!zip) return members;
    for (int r = unzGoToFirstFile(zip); r == UNZ_OK && members.size() < maxMembers; r = unzGoToNextFile(zip)) {
        char name[256] = {};
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name - 1, nullptr, 0, nullptr, 0) != UNZ_OK) break;
        Member member{name, false, {}};
        if (info.uncompressed_size <= static_cast<uint64_t>(maxMemberBytes) && unzOpenCurrentFile(zip) == UNZ_OK) {
            std::vector<uint8_t> chunk(4096);
            bool good = true;
            for (;;) {
                const int n = unzReadCurrentFile(zip, chunk.data(), static_cast<unsigned>(chunk.size()));
                if (n < 0) good = false;
                if (n <= 0) break;
                member.bytes.insert(member.bytes.end(), chunk.begin(), chunk.begin() + n);
            }
            // Closing checks the checksum once the end was reached.
            good = unzCloseCurrentFile(zip) == UNZ_OK && good;
            member.verified = good && member.bytes.size() == info.uncompressed_size;
        }
        members.push_back(std::move(member));
    }
    unzClose(zip);
    return members;
}

// Reads a stream to its end (at most maxMemberBytes) in pieces whose sizes the
// input's own bytes choose, so small, window-sized and larger reads all occur.
std::vector<uint8_t> readInPieces(platform::Stream& stream, const uint8_t* data, size_t size) {
    static const int64_t pieces[] = {1, 7, 100, 1023, 4096, 4097, 10000, 70000};
    std::vector<uint8_t> out;
    for (size_t step = 0;; ++step) {
        const int64_t want = pieces[size ? data[step % size] % 8 : step % 8];
        const size_t used = out.size();
        out.resize(used + static_cast<size_t>(want));
        const int64_t n = stream.Read(out.data() + used, want);
        if (n < 0 || n > want) fuzzsupport::fail("Read returned " + std::to_string(n));
        out.resize(used + static_cast<size_t>(n));
        if (n == 0 || static_cast<int64_t>(out.size()) >= maxMemberBytes) break;
    }
    return out;
}

std::vector<uint8_t> readAt(platform::Stream& stream, int64_t at, int64_t count) {
    std::vector<uint8_t> out(static_cast<size_t>(count));
    if (stream.Seek(at) != at) fuzzsupport::fail("Seek did not reach " + std::to_string(at));
    int64_t got = 0;
    while (got < count) {
        const int64_t n = stream.Read(out.data() + got, count - got);
        if (n <= 0) break;
        got += n;
    }
    out.resize(static_cast<size_t>(got));
    return out;
}

void checkMember(const std::string& url, const Member& member, const uint8_t* data, size_t size) {
    std::vector<uint8_t> first;
    try {
        platform::StreamPtr stream = platform::readStream(url);
        if (!stream) return;
        first = readInPieces(*stream, data, size);
        const int64_t length = static_cast<int64_t>(first.size());
        if (member.verified && first != member.bytes) fuzzsupport::fail(url + ": other bytes than the library's");
        // Back to the start, into the middle, and near the end: the same bytes.
        const int64_t middle = length / 2;
        for (int64_t at : {int64_t{0}, middle, std::max<int64_t>(length - 5000, 0), middle / 3}) {
            const std::vector<uint8_t> again = readAt(*stream, at, std::min<int64_t>(length - at, 9000));
            if (!std::equal(again.begin(), again.end(), first.begin() + at) ||
                static_cast<int64_t>(again.size()) != std::min<int64_t>(length - at, 9000))
                fuzzsupport::fail(url + ": seeking to " + std::to_string(at) + " reads other bytes");
        }
    } catch (const platform::StreamReadException&) {
        // A damaged member; what the game makes of it is checked below.
    }
    // The game's way in never raises; it reports and gives nothing, or the bytes.
    std::vector<uint8_t> loaded;
    if (platform::loadBytes(url, loaded) && member.verified && loaded != member.bytes)
        fuzzsupport::fail(url + ": loadBytes gave other bytes than the library's");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryArchive archive;
    static const bool ready = (registerAssetStreams(), true);
    (void)ready;
    // What the last input made the game say is forgotten, so that memory held
    // over from one input to the next does not look like a leak.
    platform::captureConsole(true, false);
    platform::forgetUnreadableReports();
    archive.hold(data, size);
    std::vector<Member> members = listMembers(data, size);
    members.push_back({"graphics/not-there.png", false, {}});
    for (const Member& member : members) {
        checkMember("zip::" + archive.path + "//" + member.name, member, data, size);
        checkMember("buf::zip::" + archive.path + "//" + member.name, member, data, size);
    }
    return 0;
}
