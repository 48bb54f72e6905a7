// The profile list on any bytes, read by the menu as at start: at most five
// rows, filled from the top, each a line of the file, none empty or too long,
// and none a name that would lead its save file out of the data folder.
#include <cstdint>
#include <memory>
#include <string>

#include "core/game_wide.h"
#include "core/profile.h"
#include "core/settings.h"
#include "fuzz_support.h"
#include "menus/menu.h"
#include "platform/files.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace {

void setUpOnce() {
    static const bool ready = [] {
        platform::installBackend(std::make_shared<platform::HeadlessBackend>());
        settings = std::make_shared<TSettings>();
        settings->saveDataFolder = fuzzsupport::workFolder().string();
        gameLogic = std::make_shared<TGameLogic>();
        return true;
    }();
    (void)ready;
}

// Whether `name` is one of the file's lines: the text between two line ends,
// each a CR LF, a LF or a CR (the last line needs none).
bool isLineOf(const std::string& text, const std::string& name) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        if (text.compare(start, end - start, name) == 0) return true;
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUpOnce();
    platform::captureConsole(true, false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzzsupport::writeFile(fuzzsupport::workFolder() / "profiles.txt", data, size);
    currentProfile = std::make_shared<TProfile>();

    TMenu menu;
    menu.refreshMenuProfiles();

    const std::string folder = platform::nativePath(settings->saveDataFolder);
    bool gap = false;
    int used = 0;
    for (const TMenuProfile& row : menu.menuProfile) {
        if (!row.isUsed) {
            gap = true;
            continue;
        }
        if (gap) fuzzsupport::fail("a used row below an empty one");
        ++used;
        if (!isLineOf(text, row.name)) fuzzsupport::fail("row \"" + row.name + "\" is not a line of the file");
        if (row.name.find_first_not_of(' ') == std::string::npos || row.name.size() > longestProfileName)
            fuzzsupport::fail("row \"" + row.name + "\" is empty or longer than a name may be");
        // The save path must name a file directly inside the data folder.
        const std::string save = platform::nativePath(saveFilePath(row.name));
        if (save.compare(0, folder.size() + 1, folder + "/") != 0 ||
            save.find('/', folder.size() + 1) != std::string::npos)
            fuzzsupport::fail("profile \"" + row.name + "\" saves to " + save);
        for (const char c : row.name)
            if (static_cast<unsigned char>(c) < 32 || c == 127)
                fuzzsupport::fail("profile \"" + row.name + "\" holds a control character");
    }
    if (used > 5) fuzzsupport::fail("more than five rows");
    if (menu.numberOfProfiles != used) fuzzsupport::fail("numberOfProfiles does not count the rows");
    if (used > 0 && currentProfile->playerName != menu.menuProfile[0].name)
        fuzzsupport::fail("the current profile is not the first row");
    return 0;
}
