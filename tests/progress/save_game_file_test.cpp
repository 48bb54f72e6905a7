// Save files on disk: a write stopped at any step leaves the old save loadable,
// a damaged file is refused and kept aside, a game saved in a puzzle resumes in
// the adventure scene it was entered from.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "progress/record_diff.h"
#include "progress/save_game_file.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace {

// Builds a record the way a new game starts. Tests compare read-back records against a fresh call,
// so each call must give the same record.
TGameLogic newGame() {
    TGameLogic record;
    record.createNewGame();
    return record;
}

// A game a little further on than a new one.
TGameLogic laterGame() {
    // Three fields differ from a new game: the scene id, flag 9 and whether item 2 is taken. A
    // read that quietly fell back to defaults would therefore show up as differences.
    TGameLogic record = newGame();
    record.currentSceneID = 4;
    record.logicFlag[9] = 3;
    record.InvetoryObject[2].taken = 1;
    return record;
}

// Names are sorted so that comparing them with an expected list does not depend on the order the
// directory is walked. Files left behind by a write show up here as extra names.
std::vector<std::string> filesIn(const TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SaveGameFile, WrittenAndReadBack) {
    TempFolder folder;
    const std::string path = folder / "saveAnna.bmo";
    TGameLogic read;
    std::string problem;
    // Before any write the path does not exist, and that is reported as Missing, not as Damaged.
    EXPECT_EQ(readSaveFile(path, read, problem), SaveFileState::Missing);

    ASSERT_TRUE(writeSaveFile(path, laterGame()));
    ASSERT_EQ(readSaveFile(path, read, problem), SaveFileState::Read) << problem;
    // differences lists the fields in which the two records differ, so an empty list means the
    // record came back field for field.
    EXPECT_EQ(progress_test::differences(read, laterGame()), std::vector<std::string>{});
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"saveAnna.bmo"}) << "no temporary file left";
}

TEST(SaveGameFile, SavedInAPuzzleOrHiddenObjectSceneResumesWhereItWasEntered) {
    // type and id are the scene at save time, previous is the scene it was entered from, and
    // resumeType is the type the save must carry. For example, {1, 5, 12, 0} is saved as type 0,
    // scene 12. {1, 9, 36, 3} shows that the resume type is not always 0.
    struct Case {
        int type, id, previous, resumeType;
    };
    for (const Case c : {Case{1, 5, 12, 0}, Case{2, 30, 29, 0}, Case{1, 9, 36, 3}}) {
        TGameLogic record = newGame();
        record.currentSceneType = c.type;
        record.currentSceneID = c.id;
        record.previousScene = c.previous;
        // recordToSave returns a changed copy, and the loop checks that the record passed in keeps
        // its own scene.
        const TGameLogic saved = recordToSave(record);
        EXPECT_EQ(saved.currentSceneType, c.resumeType);
        EXPECT_EQ(saved.currentSceneID, c.previous);
        EXPECT_EQ(record.currentSceneID, c.id) << "the game in memory is not changed";
    }
    // With the scene type a new game has, the scene id is saved as it stands.
    TGameLogic adventure = newGame();
    adventure.currentSceneID = 7;
    EXPECT_EQ(recordToSave(adventure).currentSceneID, 7);
}

TEST(SaveGameFile, AWriteStoppedAtAnyStepLeavesTheOldSaveLoadable) {
    using platform::WriteFault;
    // Each fault gets a fresh folder. The first save is written before the fault is injected, so
    // there is a good save for the failed write to threaten.
    for (const WriteFault fault : {WriteFault::DiskFull, WriteFault::CrashBeforeRename, WriteFault::RenameFails}) {
        TempFolder folder;
        const std::string path = folder / "saveAnna.bmo";
        ASSERT_TRUE(writeSaveFile(path, newGame()));

        // The fault hits the next write only. The successful save at the end of each pass shows it
        // does not outlast that write.
        platform::injectWriteFault(fault);
        EXPECT_FALSE(writeSaveFile(path, laterGame())) << static_cast<int>(fault);

        TGameLogic read;
        std::string problem;
        // The fault is printed as a number so that a failure names the case it came from.
        ASSERT_EQ(readSaveFile(path, read, problem), SaveFileState::Read) << static_cast<int>(fault) << problem;
        EXPECT_EQ(progress_test::differences(read, newGame()), std::vector<std::string>{});
        // After a crash the temporary file lies beside the save; nothing reads it.
        EXPECT_EQ(filesIn(folder).size(), fault == WriteFault::CrashBeforeRename ? 2u : 1u);

        EXPECT_TRUE(writeSaveFile(path, laterGame())) << "the next save goes through";
    }
}

TEST(SaveGameFile, ARealFullDiskLeavesTheOldSaveLoadable) {
    TempFolder folder;
    const std::string path = folder / "saveAnna.bmo";
    ASSERT_TRUE(writeSaveFile(path, newGame()));

    // The file size limit makes the write fail part-way, as a full disk does.
    const bool written = underFileSizeLimit(4096, [&] { return writeSaveFile(path, laterGame()); });
    // The later game cannot be written under the limit, so the write must report failure rather
    // than leave a shortened save behind.
    EXPECT_FALSE(written);
    TGameLogic read;
    std::string problem;
    ASSERT_EQ(readSaveFile(path, read, problem), SaveFileState::Read) << problem;
    EXPECT_EQ(progress_test::differences(read, newGame()), std::vector<std::string>{});
    // Unlike the injected crash, a write that fails on its own leaves no temporary file: only the
    // old save is there.
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"saveAnna.bmo"});
}

TEST(SaveGameFile, ADamagedSaveIsRefusedUntouchedAndKeptAside) {
    TempFolder folder;
    const std::string path = folder / "saveAnna.bmo";
    ASSERT_TRUE(writeSaveFile(path, laterGame()));
    std::string whole;
    // The good file is read back as text so the damaged copies below are built from real save
    // contents.
    ASSERT_TRUE(platform::readWholeFile(path, whole));

    const std::vector<std::pair<std::string, std::string>> damaged = {
        {"truncated", whole.substr(0, whole.size() - 40)},
        {"a table too short", [&] {
             std::string text = whole;
             // The search starts at the logicFlag name, so the array marker found belongs to that
             // field and not to an earlier array.
             const size_t flags = text.find("type=\"array:Int[]\">", text.find("\"logicFlag\""));
             text.erase(text.find(' ', flags), 2);  // one flag fewer
             return text;
         }()},
    };
    // Counts calls to keepSaveAside. The first damaged file takes the .damaged name, and the
    // second finds that taken and gets .damaged2.
    int kept = 0;
    for (const auto& [what, text] : damaged) {
        folder.write("saveAnna.bmo", text);
        // The target starts as a new game so the test can check that a refused read leaves it
        // exactly as it was.
        TGameLogic record = newGame();
        std::string problem;
        EXPECT_EQ(readSaveFile(path, record, problem), SaveFileState::Damaged) << what;
        EXPECT_NE(problem, "") << what;
        EXPECT_EQ(progress_test::differences(record, newGame()), std::vector<std::string>{}) << what;

        // The damaged file is moved, not copied: the save path is empty afterwards and the text is
        // found under the returned name.
        const std::string aside = keepSaveAside(path);
        EXPECT_EQ(aside, path + (kept++ == 0 ? ".damaged" : ".damaged2"));
        EXPECT_EQ(platform::fileType(path), platform::FileType::None);
        std::string keptText;
        ASSERT_TRUE(platform::readWholeFile(aside, keptText));
        EXPECT_EQ(keptText, text) << "the damaged file is kept as it was";
    }
}

}  // namespace

namespace {

// A later version's file is refused with its own reason and stays byte for byte.
TEST(SaveGameFile, ASaveFromANewerGameIsRefusedAndLeftAsItIs) {
    TempFolder folder;
    const std::string path = folder / "saveAnna.bmo";
    ASSERT_TRUE(writeSaveFile(path, laterGame()));
    std::string text;
    ASSERT_TRUE(platform::readWholeFile(path, text));
    // The replacement length 7 is the length of ver="5", so only the version digit changes.
    const size_t version = text.find("ver=\"5\"");
    ASSERT_NE(version, std::string::npos);
    text.replace(version, 7, "ver=\"6\"");
    folder.write("saveAnna.bmo", text);

    TGameLogic record = newGame();
    std::string problem;
    // A newer file gets its own state, distinct from Damaged, and the test then checks that its
    // bytes are still in place.
    EXPECT_EQ(readSaveFile(path, record, problem), SaveFileState::Newer);
    EXPECT_NE(problem.find("newer version"), std::string::npos) << problem;
    EXPECT_EQ(progress_test::differences(record, newGame()), std::vector<std::string>{});
    std::string after;
    ASSERT_TRUE(platform::readWholeFile(path, after));
    EXPECT_EQ(after, text);
}

// However many damaged files were kept before, a new one never takes their place.
TEST(SaveGameFile, KeepingASaveAsideNeverReplacesAFileKeptBefore) {
    TempFolder folder;
    const std::string path = folder / "saveAnna.bmo";
    folder.write("saveAnna.bmo.damaged", "first");
    // Together with .damaged this fills every name up to .damaged999, 999 files in all. The next
    // name must be .damaged1000, so numbering goes past three digits and never reuses a name.
    for (int n = 2; n <= 999; ++n) folder.write("saveAnna.bmo.damaged" + std::to_string(n), "kept " + std::to_string(n));
    folder.write("saveAnna.bmo", "<bmo>the newest damaged save");

    EXPECT_EQ(keepSaveAside(path), path + ".damaged1000");
    std::string kept;
    ASSERT_TRUE(platform::readWholeFile(path + ".damaged999", kept));
    EXPECT_EQ(kept, "kept 999");
    ASSERT_TRUE(platform::readWholeFile(path + ".damaged1000", kept));
    EXPECT_EQ(kept, "<bmo>the newest damaged save");
    EXPECT_EQ(platform::fileType(path), platform::FileType::None);
}

}  // namespace
