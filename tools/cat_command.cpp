// `cat URL`: writes exactly the bytes the game reads for URL, so that what the
// archive factories deliver can be compared with the archive's own contents.

#include <cstdio>
#include <exception>
#include <vector>

#include "platform/stream.h"
#include "tool_command.h"

namespace {

// Copies the stream to stdout in 64 KiB chunks; exit 2 means wrong usage, 1 a failed open, read or
// write.
int runCat(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: hollowmere-tool cat URL\n");
        return 2;
    }
    const std::string& url = args[0];
    try {
        platform::StreamPtr stream = platform::readStream(url);
        if (!stream) {
            std::fprintf(stderr, "hollowmere-tool: cannot open \"%s\"\n", url.c_str());
            return 1;
        }
        std::vector<char> chunk(64 * 1024);
        for (;;) {
            const int64_t n = stream->Read(chunk.data(), static_cast<int64_t>(chunk.size()));
            // A negative Read result ends the copy just as zero does.
            if (n <= 0) break;
            if (std::fwrite(chunk.data(), 1, static_cast<size_t>(n), stdout) != static_cast<size_t>(n)) {
                std::fprintf(stderr, "hollowmere-tool: cannot write to standard output\n");
                return 1;
            }
        }
        stream->Close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hollowmere-tool: reading \"%s\" failed: %s\n", url.c_str(), e.what());
        return 1;
    }
    // Bytes still in stdio's buffer are written only here, so a write error can first show up at
    // this point.
    if (std::fflush(stdout) != 0) {
        std::fprintf(stderr, "hollowmere-tool: cannot write to standard output\n");
        return 1;
    }
    return 0;
}

// Constructed during static initialisation, this adds the cat command with its usage text.
const ToolCommandRegistration registration{
    {"cat", "URL    write the bytes the game reads for URL (\"zip::graphics.zip//...\") to stdout",
     runCat}};

}  // namespace
