#pragma once
// Small helpers shared by the asset tests: a scratch folder removed afterwards,
// file writing, archives built with the system's `zip`, and a memory stream.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/stream.h"
#include "support/temp_folder.h"

namespace hmtest {

using TempFolder = ::TempFolder;

// Makes the current folder `folder` for the lifetime of the object.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& folder);
    ~WorkingFolder();

private:
    std::filesystem::path previous_;
};

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> readFile(const std::string& path);

// Deterministic bytes that deflate to something smaller, but not to nothing.
std::vector<uint8_t> sampleBytes(size_t size, unsigned seed);

// Runs a shell command; returns its exit status and what it wrote to stdout.
struct CommandResult {
    int status = -1;
    std::string output;
};
CommandResult runCommand(const std::string& command);
std::string shellQuote(const std::string& text);

// Writes `files` (paths relative to `folder`) and zips them into `folder/archive`
// with the given `zip` option ("-0" stored, "-9" deflated).
struct ArchiveFile {
    std::string name;
    std::vector<uint8_t> bytes;
};
void makeArchive(const std::filesystem::path& folder, const std::string& archive,
                 const std::vector<ArchiveFile>& files, const std::string& method);

// A stream over bytes in memory that remembers every read it was asked for.
class CountingStream : public platform::Stream {
public:
    explicit CountingStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void*, int64_t) override { return 0; }
    int64_t Pos() override { return pos_; }
    int64_t Size() override { return static_cast<int64_t>(bytes_.size()); }
    int64_t Seek(int64_t position) override;
    void Flush() override {}
    void Close() override { closed = true; }

    std::vector<int64_t> reads;  // the count asked for by each Read
    int seeks = 0;
    bool closed = false;

private:
    std::vector<uint8_t> bytes_;
    int64_t pos_ = 0;
};

}  // namespace hmtest
