#pragma once
// The stream factories of the asset archive:
//   "zip::graphics.zip//graphics/gui/cursor.png"  a member of an archive,
//   "zip?::archive//member"                        the same, or the loose file "member",
//   "buf::<any readable URL>"                      that URL behind a read window.

#include <string>

#include "platform/stream.h"

namespace assets {

class TZipStreamFactory : public platform::StreamFactory {
public:
    platform::StreamPtr CreateStream(const std::string& url, const std::string& proto,
                                     const std::string& path, bool readable,
                                     bool writeable) override;
};

class TBufferedStreamFactory : public platform::StreamFactory {
public:
    platform::StreamPtr CreateStream(const std::string& url, const std::string& proto,
                                     const std::string& path, bool readable,
                                     bool writeable) override;
};

}  // namespace assets

// Registers both factories with the platform's stream opening; calling it again
// does nothing. The game and the tools call it at start-up.
void registerAssetStreams();
