// The data pack keeps PNG and JPEG members as they are: they are compressed
// already, and deflating them again only costs an inflate on every load.
#include <gtest/gtest.h>

#include <unzip.h>

#include <cctype>
#include <string>

namespace {

bool endsWithIgnoringCase(std::string name, const std::string& suffix) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

TEST(DataPack, PicturesAreStoredOtherMembersDeflated) {
    unzFile zip = unzOpen64((std::string(HM_DATA_DIR) + "/graphics.zip").c_str());
    ASSERT_TRUE(zip);
    int pictures = 0, others = 0;
    for (int at = unzGoToFirstFile(zip); at == UNZ_OK; at = unzGoToNextFile(zip)) {
        char name[512];
        unz_file_info64 info{};
        ASSERT_EQ(unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0), UNZ_OK);
        const bool picture = endsWithIgnoringCase(name, ".png") || endsWithIgnoringCase(name, ".jpg");
        EXPECT_EQ(info.compression_method, picture ? 0u : static_cast<uLong>(Z_DEFLATED)) << name;
        ++(picture ? pictures : others);
    }
    unzClose(zip);
    EXPECT_GT(pictures, 1000);
    EXPECT_GT(others, 0);  // the font and the cursor probe
}

}  // namespace
