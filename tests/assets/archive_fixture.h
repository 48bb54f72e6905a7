#pragma once
// An archive laid out as the game's is: "graphics.zip" in the working folder with
// members under "graphics/" (and a few under "Graphics/").

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assets/asset_streams.h"
#include "temp_folder.h"

namespace hmtest {

class GameArchive {
public:
    explicit GameArchive(const std::string& method) {
        files_ = {
            {"graphics/gui/cursor.png", sampleBytes(10000, 1)},
            {"graphics/levels/minigame1.jpg", sampleBytes(50000, 2)},
            {"Graphics/gui/inventory/Key.png", sampleBytes(3000, 3)},
            {"graphics/empty.txt", {}},
        };
        makeArchive(folder_.path(), "graphics.zip", files_, method);
    }

    const TempFolder& folder() const { return folder_; }
    // What the archive holds for a member, by its stored name.
    const std::vector<uint8_t>& bytes(const std::string& name) const {
        for (const ArchiveFile& file : files_) {
            if (file.name == name) return file.bytes;
        }
        throw std::out_of_range(name);
    }

private:
    TempFolder folder_;
    std::vector<ArchiveFile> files_;
};

// Runs each test inside the archive's folder, once stored and once deflated.
class ArchiveTest : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override { registerAssetStreams(); }

    GameArchive archive_{GetParam()};
    WorkingFolder cwd_{archive_.folder().path()};
};

inline std::string methodName(const testing::TestParamInfo<std::string>& info) {
    return info.param == "-0" ? "Stored" : "Deflated";
}

}  // namespace hmtest
