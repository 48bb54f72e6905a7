#include "platform/read_ahead.h"

#include <chrono>
#include <future>
#include <map>
#include <set>
#include <utility>

#include <SDL_thread.h>

#include "platform/image_decode.h"
#include "platform/stream.h"

namespace platform {

namespace {

using Decoded = std::map<std::string, std::shared_ptr<Sheet>>;

// Main-thread state: the worker's future while it runs, then its sheets, how
// many loads of each URL the list announced and the sheets not yet prepared.
struct ReadAhead {
    std::future<Decoded> worker;
    Decoded pictures;
    std::map<std::string, int> uses;
    std::set<std::string> taken;
    std::vector<std::shared_ptr<Sheet>> unprepared;
};

ReadAhead& state() {
    static ReadAhead readAhead;
    return readAhead;
}

// Runs on the worker: everything it touches is its own, immutable or locked.
Decoded readAndDecode(const std::vector<std::string>& urls) {
    Decoded out;
    for (const std::string& url : urls) {
        if (out.count(url)) continue;
        std::vector<uint8_t> bytes;
        std::string problem;
        if (!readBytesQuietly(url, bytes, problem)) continue;
        if (std::shared_ptr<Sheet> sheet = decodeSheet(bytes, problem)) {
            noteAlpha(*sheet);
            out.emplace(url, std::move(sheet));
        }
    }
    return out;
}

void collect(ReadAhead& ahead) {
    if (!ahead.worker.valid()) return;
    ahead.pictures = ahead.worker.get();
    for (const auto& [url, sheet] : ahead.pictures) ahead.unprepared.push_back(sheet);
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

std::shared_ptr<Sheet> takeReadAhead(const std::string& url) {
    ReadAhead& ahead = state();
    const auto use = ahead.uses.find(url);
    if (use == ahead.uses.end()) return nullptr;
    collect(ahead);
    const auto found = ahead.pictures.find(url);
    if (found == ahead.pictures.end()) return nullptr;
    ahead.taken.insert(url);
    if (--use->second > 0) return found->second;
    std::shared_ptr<Sheet> sheet = std::move(found->second);
    ahead.pictures.erase(found);
    ahead.uses.erase(use);
    return sheet;
}

std::shared_ptr<Sheet> takeUnclaimedReadAhead(const std::string& url) {
    ReadAhead& ahead = state();
    if (!ahead.uses.count(url) || ahead.taken.count(url)) return nullptr;
    collect(ahead);
    const auto found = ahead.pictures.find(url);
    if (found == ahead.pictures.end()) return nullptr;
    std::shared_ptr<Sheet> sheet = std::move(found->second);
    ahead.pictures.erase(found);
    ahead.uses.erase(url);
    return sheet;
}

void prepareReadAhead(const std::function<bool(Sheet&)>& prepare, double budgetMs) {
    ReadAhead& ahead = state();
    if (ahead.worker.valid()) {
        if (ahead.worker.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        collect(ahead);
    }
    const auto start = std::chrono::steady_clock::now();
    while (!ahead.unprepared.empty()) {
        if (prepare(*ahead.unprepared.back())) ahead.unprepared.pop_back();
        if (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() >= budgetMs)
            break;
    }
}

void dropReadAhead() {
    ReadAhead& ahead = state();
    collect(ahead);
    ahead.pictures.clear();
    ahead.uses.clear();
    ahead.taken.clear();
    ahead.unprepared.clear();
}

}  // namespace platform
