// Trying whether a save file could be made: what counts as creatable, and
// that trying leaves the folder as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file_probe.h"
#include "platform/files.h"
#include "support/temp_folder.h"

namespace {

// The folder starts with one real save file, a folder and a link whose target does not exist, so
// each kind of existing entry is probed alongside a new name, an over-long name and a missing
// parent folder.
TEST(FileProbe, SaysWhetherAFileCanBeMadeAndLeavesNoTrace) {
    TempFolder folder;
    folder.write("saveAnna.bmo", "Anna's game");
    std::filesystem::create_directory(folder.path() / "saveBen.bmo");
    std::filesystem::create_symlink(folder.path() / "nowhere", folder.path() / "saveCleo.bmo");
    const struct {
        std::string name;
        bool creatable;
        std::string why;
    } cases[] = {
        {"saveDan.bmo", true, ""},
        {"saveAnna.bmo", true, ""},
        {"saveBen.bmo", false, "a folder has its name"},
        {"saveCleo.bmo", false, "a broken link has its name"},
        {"save" + std::string(300, ' ') + ".bmo", false, "File name too long"},
        {"no folder/saveEve.bmo", false, "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeded with "unchanged" so that the cases expecting an empty reason prove the probe
        // clears `why` on success instead of leaving it untouched.
        std::string why = "unchanged";
        EXPECT_EQ(platform::fileCanBeCreated(folder / c.name, &why), c.creatable);
        EXPECT_EQ(why, c.why);
    }
    // After all six probes the existing file must keep its text, no new file may appear, and the
    // folder must still hold exactly its three original entries.
    std::string kept;
    ASSERT_TRUE(platform::readWholeFile(folder / "saveAnna.bmo", kept));
    EXPECT_EQ(kept, "Anna's game");
    EXPECT_EQ(platform::fileType(folder / "saveDan.bmo"), platform::FileType::None);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3);
}

}  // namespace
