// The scene reader on any bytes: it must come back (bounded in time and memory
// by the reader's own limits) with lists that agree with their counts.
#include <cstdint>
#include <memory>
#include <string>

#include <unistd.h>

#include "fuzz_support.h"
#include "platform/load_problems.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "scenes/scene.h"

namespace {

void setUpOnce() {
    static const bool ready = [] {
        platform::installBackend(std::make_shared<platform::HeadlessBackend>());
        // The reader's console lines are kept, not printed at a million runs.
        platform::captureConsole(true, false);
        return true;
    }();
    (void)ready;
}

template <typename List>
void checkCount(const char* kind, int count, const List& list) {
    if (count != static_cast<int>(list.size()))
        fuzzsupport::fail(std::string(kind) + ": count " + std::to_string(count) + ", list " +
                          std::to_string(list.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUpOnce();
    fuzzsupport::writeFile(fuzzsupport::workFolder() / "levels" / "level1.xml", data, size);
    platform::captureConsole(true, false);
    platform::forgetUnreadableReports();

    // The reader opens "levels\level1.xml" in the working folder; the fuzzer
    // reads its corpus by relative paths, so the folder is changed back.
    TScene scene;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(fuzzsupport::workFolder());
    scene.parseDoc("level1.xml");
    std::filesystem::current_path(previous);

    checkCount("HiddenObject", scene.numberOfHO, scene.ho);
    checkCount("SceneAnimation", scene.numberOfSceneAnims, scene.sceneAnim);
    checkCount("SceneAnimation2", scene.numberOfSceneAnims2, scene.sceneAnim2);
    checkCount("Poi", scene.numberOfPoi, scene.scenePoi);
    checkCount("Hospot", scene.numberOfHOspots, scene.sceneHOspot);
    checkCount("Hotspot", scene.numberOfHotspots, scene.sceneHotspot);
    checkCount("QuestObject", scene.numberOfQO, scene.qo);
    // Whatever was wrong is said on the console, and only there.
    if (scene.parseProblems.size() > platform::capturedConsole().size())
        fuzzsupport::fail("a problem was not printed");
    return 0;
}
