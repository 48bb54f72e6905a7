#include "platform/read_ahead.h"

#include <future>
#include <map>
#include <utility>

#include <SDL_thread.h>

#include "platform/image_decode.h"
#include "platform/stream.h"

namespace platform {

namespace {

using Decoded = std::map<std::string, ImagePtr>;

// Main-thread state: the worker's future while it runs, then its pictures and
// how many loads of each URL the list announced.
struct ReadAhead {
    std::future<Decoded> worker;
    Decoded pictures;
    std::map<std::string, int> uses;
};

ReadAhead& state() {
    static ReadAhead readAhead;
    return readAhead;
}

// The bytes of a URL without a word on the console; `problem` says what failed.
bool readBytesQuietly(const std::string& url, std::vector<uint8_t>& out, std::string& problem) {
    try {
        StreamPtr stream = readStream(url);
        if (!stream) {
            problem = "cannot be opened";
            return false;
        }
        out = readAll(*stream);
        stream->Close();
        return true;
    } catch (const std::exception& error) {
        out.clear();
        problem = error.what();
        return false;
    }
}

// Runs on the worker: everything it touches is its own, immutable or locked.
Decoded readAndDecode(const std::vector<std::string>& urls) {
    Decoded out;
    for (const std::string& url : urls) {
        if (out.count(url)) continue;
        std::vector<uint8_t> bytes;
        std::string problem;
        if (!readBytesQuietly(url, bytes, problem)) continue;
        if (ImagePtr image = decodePixels(bytes, url, problem)) out.emplace(url, std::move(image));
    }
    return out;
}

void collect(ReadAhead& ahead) {
    if (ahead.worker.valid()) ahead.pictures = ahead.worker.get();
}

}  // namespace

void readAhead(std::vector<std::string> urls) {
    dropReadAhead();
    ReadAhead& ahead = state();
    for (const std::string& url : urls) ++ahead.uses[url];
    ahead.worker = std::async(std::launch::async, [list = std::move(urls)] {
        Decoded pictures = readAndDecode(list);
        // SDL keeps a decoder's error message per thread; a thread SDL did not
        // make must let it go itself, or every read-ahead that met an error leaks it.
        SDL_TLSCleanup();
        return pictures;
    });
}

ImagePtr takeReadAhead(const std::string& url) {
    ReadAhead& ahead = state();
    const auto use = ahead.uses.find(url);
    if (use == ahead.uses.end()) return nullptr;
    collect(ahead);
    const auto found = ahead.pictures.find(url);
    if (found == ahead.pictures.end()) return nullptr;
    // Every load gets a picture of its own: handles and flags are set per load.
    if (--use->second > 0) return std::make_shared<Image>(*found->second);
    ImagePtr image = std::move(found->second);
    ahead.pictures.erase(found);
    ahead.uses.erase(use);
    return image;
}

void dropReadAhead() {
    ReadAhead& ahead = state();
    collect(ahead);
    ahead.pictures.clear();
    ahead.uses.clear();
}

}  // namespace platform
