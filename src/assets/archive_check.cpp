#include "assets/archive_check.h"

#include <unzip.h>

#include "assets/zlib_file_funcs.h"
#include "platform/files.h"
#include "platform/shared_file.h"
#include "platform/stream.h"

namespace assets {

namespace {

std::string entryProblem(uint64_t index, int result) {
    return "entry " + std::to_string(index + 1) + " of its directory cannot be read (zip error " +
           std::to_string(result) + ")";
}

std::string walkDirectory(unzFile zip) {
    unz_global_info64 info{};
    if (unzGetGlobalInfo64(zip, &info) != UNZ_OK) return "its directory cannot be read";
    if (info.number_entry == 0) return "it holds no files";
    uint64_t index = 0;
    for (int result = unzGoToFirstFile(zip); result != UNZ_END_OF_LIST_OF_FILE; result = unzGoToNextFile(zip)) {
        if (result != UNZ_OK) return entryProblem(index, result);
        // Opening a member reads its local header, which a cut or overwritten
        // archive no longer has where the directory says.
        const int opened = unzOpenCurrentFile(zip);
        if (opened != UNZ_OK) return entryProblem(index, opened);
        unzCloseCurrentFile(zip);
        ++index;
    }
    if (index != info.number_entry)
        return "its directory lists " + std::to_string(index) + " of " + std::to_string(info.number_entry) + " files";
    return "";
}

}  // namespace

std::string archiveDirectoryProblem(const std::string& path) {
    std::shared_ptr<platform::SharedFile> file = platform::SharedFile::open(path);
    if (!file) return "it cannot be opened";
    // Read through the same callbacks and the same kind of stream as every
    // member: the walk jumps between the directory and each member's header,
    // which a stream reading at offsets through a small window takes in stride.
    platform::StreamPtr stream = platform::openSharedFileStream(file);
    TZLibFileFuncDef funcs = makeStreamFileFuncs(stream.get());
    zlib_filefunc64_def library = funcs.toLibrary();
    unzFile zip = unzOpen2_64(path.c_str(), &library);
    if (!zip) return "it is not a readable zip archive (no directory found; is it cut short?)";
    std::string problem = walkDirectory(zip);
    unzClose(zip);
    return problem;
}

}  // namespace assets
