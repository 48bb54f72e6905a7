// The save reader on any bytes: a file is either damaged, with a reason and the
// record untouched, or read as a record the game can play, which writes out and
// reads back to the same document.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "progress/save_file.h"
#include "progress/save_game_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path path = fuzzsupport::workFolder() / "save.bmo";
    fuzzsupport::writeFile(path, data, size);

    // Marks that a refused file must leave as they are.
    TGameLogic record;
    record.currentSceneID = 4242;
    record.logicFlag = {7};
    std::string problem;
    switch (readSaveFile(path.string(), record, problem)) {
    case SaveFileState::Missing:
        fuzzsupport::fail("a file that is there reads as missing");
    case SaveFileState::Damaged:
    case SaveFileState::Newer:
        if (problem.empty()) fuzzsupport::fail("a damaged save without a reason");
        if (record.currentSceneID != 4242 || record.logicFlag != std::vector<int>{7} || !record.logicScene.empty())
            fuzzsupport::fail("a damaged save changed the record: " + problem);
        return 0;
    case SaveFileState::Read:
        break;
    }
    if (const std::string why = progressRecordProblem(record); !why.empty())
        fuzzsupport::fail("a record the game cannot play was read: " + why);
    const std::string written = writeSaveDocument(record);
    try {
        if (writeSaveDocument(readSaveDocument(written)) != written)
            fuzzsupport::fail("the record does not read back as written");
    } catch (const SaveFileError& error) {
        fuzzsupport::fail(std::string("the written record is refused: ") + error.what());
    }
    return 0;
}
