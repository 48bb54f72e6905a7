// Reading the picture archive: opening and reading one member by its place in
// the archive, and decoding a picture from bytes already in memory. The decode
// of the scene-0 background is the baseline that bench.sh divides the other
// figures by, so that they read the same on a busy machine.
#include <benchmark/benchmark.h>

#include <unzip.h>

#include <string>
#include <vector>

#include "game_session.h"
#include "platform/image.h"
#include "platform/stream.h"

namespace {

const std::vector<std::string>& memberNames() {
    static std::vector<std::string> names = [] {
        GameSession::get();  // the working folder is the data pack from here on
        std::vector<std::string> list;
        unzFile zip = unzOpen64("graphics.zip");
        for (int at = zip ? unzGoToFirstFile(zip) : UNZ_END_OF_LIST_OF_FILE; at == UNZ_OK;
             at = unzGoToNextFile(zip)) {
            char name[512];
            unz_file_info64 info{};
            if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) == UNZ_OK &&
                info.uncompressed_size > 0)
                list.emplace_back(name);
        }
        if (zip) unzClose(zip);
        return list;
    }();
    return names;
}

// range(0): the member's place in the archive, in per mille of the member count.
void BM_MemberRead(benchmark::State& state) {
    const auto& names = memberNames();
    if (names.empty()) {
        state.SkipWithError("graphics.zip has no members");
        return;
    }
    const size_t index = std::min(names.size() - 1, names.size() * static_cast<size_t>(state.range(0)) / 1000);
    const std::string url = "zip::graphics.zip//" + names[index];
    std::vector<uint8_t> bytes;
    for (auto _ : state) {
        if (!platform::loadBytes(url, bytes)) state.SkipWithError(("cannot read " + url).c_str());
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetLabel("#" + std::to_string(index) + " " + names[index] + " " + std::to_string(bytes.size()) + " B");
}
BENCHMARK(BM_MemberRead)->Arg(0)->Arg(200)->Arg(500)->Arg(800)->Arg(1000)->Unit(benchmark::kMicrosecond);

void decode(benchmark::State& state, const std::string& member) {
    std::vector<uint8_t> bytes;
    GameSession::get();
    if (!platform::loadBytes("zip::graphics.zip//" + member, bytes)) {
        state.SkipWithError(("cannot read " + member).c_str());
        return;
    }
    int width = 0, height = 0;
    for (auto _ : state) {
        platform::ImagePtr image = platform::decodeImage(bytes, member, platform::FILTEREDIMAGE);
        if (image) width = image->width, height = image->height;
        benchmark::DoNotOptimize(image.get());
    }
    state.SetLabel(member + " " + std::to_string(width) + "x" + std::to_string(height));
}

// A full-screen JPEG background: the baseline.
void BM_DecodeBaseline(benchmark::State& state) { decode(state, "graphics/levels/front_gate.jpg"); }
BENCHMARK(BM_DecodeBaseline)->Unit(benchmark::kMicrosecond);

// A PNG with transparency, as overlays and objects are.
void BM_DecodePng(benchmark::State& state) { decode(state, "graphics/levels/additional/bricks_376_430.png"); }
BENCHMARK(BM_DecodePng)->Unit(benchmark::kMicrosecond);

}  // namespace
