/*
 * These are shared test helpers. WorkingFolder changes the current folder for its lifetime and
 * returns to the previous one. writeFile and readFile move whole files as bytes, with writeFile
 * creating missing parent folders. sampleBytes makes the same bytes for the same seed. makeArchive
 * writes each file into a folder and then runs the zip command there through a shell, with every
 * argument quoted. CountingStream serves bytes from memory while recording each read's requested
 * count and the number of seeks.
 */
#include "temp_folder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/wait.h>

namespace hmtest {

namespace fs = std::filesystem;

// previous_ is captured in the initialiser list, before the change, so the destructor has
// somewhere to return to.
WorkingFolder::WorkingFolder(const fs::path& folder) : previous_(fs::current_path()) {
    fs::current_path(folder);
}

WorkingFolder::~WorkingFolder() {
    // The error_code overload keeps the destructor from throwing if the previous folder has gone.
    std::error_code ignored;
    fs::current_path(previous_, ignored);
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The check comes after the write, so a failure either to open or to write throws.
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> sampleBytes(size_t size, unsigned seed) {
    std::vector<uint8_t> bytes(size);
    // The seed is folded into the starting state, so different seeds give different sequences and
    // the same seed always repeats.
    uint32_t state = seed * 2654435761u + 1;
    for (size_t i = 0; i < size; ++i) {
        state = state * 1664525u + 1013904223u;
        // Runs of a few repeated letters, with a little noise between them.
        bytes[i] = (state >> 28) < 3 ? static_cast<uint8_t>(state >> 16)
                                     : static_cast<uint8_t>('a' + (i / 7 + seed) % 26);
    }
    return bytes;
}

std::string shellQuote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        // A quote cannot appear inside single quotes, so it closes the quoting, adds an escaped
        // quote and reopens: it's becomes 'it'\''s'.
        if (c == '\'') quoted += "'\\''";
        else quoted += c;
    }
    return quoted + "'";
}

CommandResult runCommand(const std::string& command) {
    CommandResult result;
    std::FILE* pipe = popen(command.c_str(), "r");
    // If popen fails, the result is returned as default-constructed.
    if (!pipe) return result;
    char chunk[4096];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) result.output.append(chunk, n);
    const int status = pclose(pipe);
    // A command ended by a signal has no exit code and reports -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

void makeArchive(const fs::path& folder, const std::string& archive,
                 const std::vector<ArchiveFile>& files, const std::string& method) {
    std::string names;
    for (const ArchiveFile& file : files) {
        writeFile((folder / file.name).string(), file.bytes);
        names += " " + shellQuote(file.name);
    }
    // The command changes into the folder first, so the archive stores the relative names given.
    // -q silences zip, -X leaves out extra file attributes, and method passes options such as
    // "-0".
    const std::string command = "cd " + shellQuote(folder.string()) + " && zip -q -X " + method +
                                " " + shellQuote(archive) + names;
    if (runCommand(command).status != 0) throw std::runtime_error("zip failed: " + command);
}

int64_t CountingStream::Read(void* buffer, int64_t count) {
    reads.push_back(count);
    // Clamping at 0 keeps a position past Size from giving a negative count. Reads at or past the
    // end return 0 but are still recorded.
    const int64_t available = std::max<int64_t>(Size() - pos_, 0);
    const int64_t n = std::min(count, available);
    if (n > 0) std::memcpy(buffer, bytes_.data() + pos_, static_cast<size_t>(n));
    pos_ += n;
    return n;
}

int64_t CountingStream::Seek(int64_t position) {
    ++seeks;
    // The position is clamped to 0..Size, so Seek(-5) gives 0 and a seek past the end gives Size.
    pos_ = std::clamp<int64_t>(position, 0, Size());
    return pos_;
}

}  // namespace hmtest
