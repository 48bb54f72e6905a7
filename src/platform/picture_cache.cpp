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
    uint64_t view = 0;
    std::weak_ptr<Sheet> sheet;
};

std::map<std::pair<std::string, bool>, Held>& held() {
    static std::map<std::pair<std::string, bool>, Held> sheets;
    return sheets;
}

// The file on disk a URL reads from: "zip::graphics.zip//member" reads
// graphics.zip, a plain path itself.
bool fileOf(const std::string& url, FileIdentity& out) {
    std::string path = url;
    for (size_t proto = path.find("::"); proto != std::string::npos; proto = path.find("::"))
        path = path.substr(proto + 2);
    if (const size_t member = path.find("//"); member != std::string::npos) path = path.substr(0, member);
    return identifyFile(findPathIgnoringCase(path), out);
}

}  // namespace

std::shared_ptr<Sheet> find(const std::string& url, bool masked, uint64_t backend, uint64_t view) {
    const auto found = held().find({url, masked});
    if (found == held().end()) return nullptr;
    std::shared_ptr<Sheet> sheet = found->second.sheet.lock();
    FileIdentity file;
    if (!sheet || found->second.backend != backend || !fileOf(url, file) || !(file == found->second.file)) {
        held().erase(found);
        return nullptr;
    }
    found->second.view = view;
    return sheet;
}

void note(const std::string& url, bool masked, uint64_t backend, uint64_t view, const std::shared_ptr<Sheet>& sheet) {
    FileIdentity file;
    if (!fileOf(url, file)) return;  // nothing to tell a later version of it by
    held()[{url, masked}] = Held{file, backend, view, sheet};
}

bool heldSince(const std::string& url, uint64_t view) {
    for (const bool masked : {false, true}) {
        const auto found = held().find({url, masked});
        if (found == held().end() || found->second.view >= view) continue;
        const std::shared_ptr<Sheet> sheet = found->second.sheet.lock();
        if (sheet && !sheet->coloursPutAway) return true;
    }
    return false;
}

void forEachHeld(const std::function<bool(Sheet&, uint64_t& view)>& visit) {
    for (auto entry = held().begin(); entry != held().end();) {
        std::shared_ptr<Sheet> sheet = entry->second.sheet.lock();
        if (!sheet) {
            entry = held().erase(entry);
            continue;
        }
        if (!visit(*sheet, entry->second.view)) return;
        ++entry;
    }
}

}  // namespace platform::picturecache
