/*
 * Turns asset URLs into read-only streams. The zip factory splits its path at the first "//" into
 * archive and member, gets the cached ZipArchive and looks the member up in its name index. It
 * then opens a TZipStream on a fresh reader of the shared archive file and puts a 4096-byte window
 * in front; "zip?" can fall back to a loose file. The buf factory puts the same window in front of
 * whatever stream the rest of its path opens. registerAssetStreams hands both factories to the
 * platform.
 */
#include "assets/asset_streams.h"

#include <algorithm>
#include <memory>

#include "assets/buffered_stream.h"
#include "assets/zip_archive.h"
#include "assets/zip_stream.h"
#include "platform/files.h"

namespace assets {

namespace {
constexpr int kWindowSize = 4096;
}

platform::StreamPtr TZipStreamFactory::CreateStream(const std::string& /*url*/,
                                                    const std::string& proto,
                                                    const std::string& path, bool /*readable*/,
                                                    bool writeable) {
    if ((proto != "zip" && proto != "zip?") || writeable) return nullptr;
    // For "graphics.zip//graphics/gui/cursor.png" the archive is "graphics.zip" and the member
    // "graphics/gui/cursor.png"; a path without "//" names no member.
    const size_t split = path.find("//");
    if (split == std::string::npos) return nullptr;

    std::string zipFile = path.substr(0, split);
    std::replace(zipFile.begin(), zipFile.end(), '/', '\\');
    const std::string zipPath = path.substr(split + 2);

    // Archive names, like member names, are matched without regard to case. The
    // archive is opened and its directory read once; each member gets a reader
    // of its own and is reached directly through the name index.
    const std::shared_ptr<const ZipArchive> archive = ZipArchive::open(zipFile);
    if (!archive) return nullptr;

    auto member = std::make_shared<TZipStream>();
    unz64_file_pos entry{};
    if (archive->find(zipPath, entry) && member->Open_(zipFile, zipPath, archive->reader(), entry))
        return createBufferedStream(member, kWindowSize);
    // The loose-file fallback is reached only when the archive itself opened; a missing archive
    // has already returned nullptr.
    if (proto == "zip?") return platform::openFileStream(zipPath, true, false);
    return nullptr;
}

platform::StreamPtr TBufferedStreamFactory::CreateStream(const std::string& /*url*/,
                                                         const std::string& proto,
                                                         const std::string& path,
                                                         bool /*readable*/, bool writeable) {
    if (proto != "buf" || writeable) return nullptr;
    return createBufferedStream(platform::openStream(path, true, false), kWindowSize);
}

}  // namespace assets

void registerAssetStreams() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    platform::registerStreamFactory(std::make_shared<assets::TBufferedStreamFactory>());
    platform::registerStreamFactory(std::make_shared<assets::TZipStreamFactory>());
}
