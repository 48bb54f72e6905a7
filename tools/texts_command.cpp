// `texts DATA_DIR [CATALOGUE.mo]...`: checks every text the game draws, in English
// and in each language of DATA_DIR/locale (or in the catalogues named), with the
// game's own font: a translation missing, a text wider than its room, a character
// the font lacks, a number lost, an objective too long for the journal's page.
// One line per problem; exits 1 when there is any.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "assets/asset_streams.h"
#include "game/text_places.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "tool_command.h"

namespace {

namespace fs = std::filesystem;

struct Language {
    std::string code;
    fs::path catalogue;
};

// The catalogues of DATA_DIR/locale, by language.
std::vector<Language> shippedLanguages() {
    std::vector<Language> out;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("locale", error)) {
        const fs::path mo = entry.path() / "LC_MESSAGES" / "hollowmere.mo";
        if (fs::is_regular_file(mo)) out.push_back({entry.path().filename().string(), mo});
    }
    std::sort(out.begin(), out.end(), [](const Language& a, const Language& b) { return a.code < b.code; });
    return out;
}

int runTexts(const std::vector<std::string>& args) {
    if (args.empty()) {
        std::fprintf(stderr, "usage: hollowmere-tool texts DATA_DIR [CATALOGUE.mo]...\n");
        return 2;
    }
    std::vector<Language> languages;
    for (size_t i = 1; i < args.size(); ++i)
        languages.push_back({fs::path(args[i]).stem().string(), fs::absolute(args[i])});
    std::error_code error;
    fs::current_path(args[0], error);
    if (error) {
        std::fprintf(stderr, "hollowmere-tool: cannot enter \"%s\": %s\n", args[0].c_str(), error.message().c_str());
        return 2;
    }
    if (args.size() == 1) languages = shippedLanguages();
    platform::installBackend(std::make_shared<platform::HeadlessBackend>());
    registerAssetStreams();
    platform::captureConsole(true, false);

    std::vector<std::string> problems = textProblems("en", nullptr);
    for (const Language& language : languages) {
        std::ifstream in(language.catalogue, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        auto catalogue = std::make_shared<MessageCatalogue>();
        std::string problem;
        if (!catalogue->read(bytes, problem)) {
            problems.push_back(language.code + ": " + language.catalogue.string() + " cannot be read: " + problem);
            continue;
        }
        for (const std::string& line : textProblems(language.code, catalogue)) problems.push_back(line);
    }
    platform::captureConsole(false);
    for (const std::string& line : problems) std::printf("%s\n", line.c_str());
    if (!problems.empty()) std::fprintf(stderr, "hollowmere-tool texts: %zu problem(s)\n", problems.size());
    return problems.empty() ? 0 : 1;
}

const ToolCommandRegistration registration{
    {"texts", "DATA_DIR [CATALOGUE.mo]...    check every text the game draws, in every language, with its font",
     runTexts}};

}  // namespace
