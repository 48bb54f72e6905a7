#include "platform/picture_language.h"

#include <map>

#include "platform/stream.h"

namespace platform {

namespace {
std::string language;
// Whether each picture has a version in the language: asked once per picture.
std::map<std::string, std::string> sources;
}  // namespace

void setPictureLanguage(const std::string& code) {
    language = code == "en" ? "" : code;
    sources.clear();
}

std::string pictureInLanguage(const std::string& url, const std::string& code) {
    // The path is what follows the last "proto::"; in an archive, the member
    // is what follows its "//".
    size_t path = url.rfind("::");
    path = path == std::string::npos ? 0 : path + 2;
    const size_t member = url.find("//", path);
    const size_t at = member == std::string::npos ? path : member + 2;
    return url.substr(0, at) + "lang/" + code + "/" + url.substr(at);
}

std::string pictureSource(const std::string& url) {
    if (language.empty()) return url;
    if (const auto known = sources.find(url); known != sources.end()) return known->second;
    const std::string translated = pictureInLanguage(url, language);
    const std::string source = openStream(translated) ? translated : url;
    sources.emplace(url, source);
    return source;
}

}  // namespace platform
