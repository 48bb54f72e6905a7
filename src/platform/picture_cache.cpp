/*
 * Remembers decoded sheets by URL and masking without owning them. Each entry holds a weak
 * pointer, the identity of the file on disk and the backend generation. find returns the sheet
 * only while it is alive and both still match; otherwise it erases the entry. forEachHeld drops
 * dead entries as it walks. note must follow each new sheet so that later loads find it.
 */
#include "platform/picture_cache.h"

#include <map>
#include <utility>

#include "platform/files.h"
#include "platform/shared_file.h"

namespace platform::picturecache {

namespace {

struct Held {
    FileIdentity file;
    uint64_t backend = 0;
    std::weak_ptr<Sheet> sheet;
};

// A function-local static, made on first use.
std::map<std::pair<std::string, bool>, Held>& held() {
    static std::map<std::pair<std::string, bool>, Held> sheets;
    return sheets;
}

// The file on disk a URL reads from: "zip::graphics.zip//member" reads
// graphics.zip, a plain path itself.
bool fileOf(const std::string& url, FileIdentity& out) {
    std::string path = url;
    // Strips every "proto::" prefix, nested ones included.
    for (size_t proto = path.find("::"); proto != std::string::npos; proto = path.find("::"))
        path = path.substr(proto + 2);
    if (const size_t member = path.find("//"); member != std::string::npos) path = path.substr(0, member);
    return identifyFile(findPathIgnoringCase(path), out);
}

}  // namespace

std::shared_ptr<Sheet> find(const std::string& url, bool masked, uint64_t backend) {
    const auto found = held().find({url, masked});
    if (found == held().end()) return nullptr;
    std::shared_ptr<Sheet> sheet = found->second.sheet.lock();
    FileIdentity file;
    if (!sheet || found->second.backend != backend || !fileOf(url, file) || !(file == found->second.file)) {
        held().erase(found);
        return nullptr;
    }
    return sheet;
}

void note(const std::string& url, bool masked, uint64_t backend, const std::shared_ptr<Sheet>& sheet) {
    FileIdentity file;
    if (!fileOf(url, file)) return;  // nothing to tell a later version of it by
    held()[{url, masked}] = Held{file, backend, sheet};
}

void forEachHeld(const std::function<void(const std::shared_ptr<Sheet>&)>& visit) {
    for (auto entry = held().begin(); entry != held().end();) {
        if (std::shared_ptr<Sheet> sheet = entry->second.sheet.lock()) {
            visit(sheet);
            ++entry;
        } else {
            entry = held().erase(entry);
        }
    }
}

}  // namespace platform::picturecache
