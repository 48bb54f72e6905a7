// Changing scene: the frame on which the covered screen switches to the next
// scene (main-thread CPU: what the player could see stall; most of a second
// for each scene, as long as its fade lasts), and all the work
// of the change from the request to that frame (CPU of the whole process, so
// that work done beside the main thread counts too).
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>

#include "core/game_wide.h"
#include "progress/game_logic.h"
#include "game/game.h"
#include "game_session.h"
#include "scenes/scene.h"

namespace {

constexpr int kScenes = 86;

GameSession& playing() {
    static bool started = false;
    GameSession& session = GameSession::get();
    if (!started || gameState != 2) {
        session.newGame();
        started = true;
    }
    return session;
}

// Every change comes from another scene, as a player's does, so that nothing
// of the target is still held from the change before. The scenes are measured
// in turn, so this is needed only when one is measured again.
void comeFromElsewhere(GameSession& session, int scene) {
    if (gameLogic->currentSceneID == scene) session.goToScene((scene + 1) % kScenes);
}

void labelScene(benchmark::State& state, int scene) {
    const int type = gameApp->myScene ? gameApp->myScene->sceneType : -1;
    state.SetLabel("scene " + std::to_string(scene) + " type " + std::to_string(type));
    state.counters["type"] = type;
}

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void BM_SceneSwitchFrame(benchmark::State& state) {
    GameSession& session = playing();
    const int scene = static_cast<int>(state.range(0));
    double longestFadeFrame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        comeFromElsewhere(session, scene);
        session.requestScene(scene);
        // The fade runs as the player sees it, drawn and paced frame by frame,
        // so that what the game does while it darkens the screen gets done;
        // the longest of its frames shows what that work costs a frame.
        while (!session.nextFrameSwitches()) {
            const double start = threadCpuMs();
            session.frame();
            longestFadeFrame = std::max(longestFadeFrame, threadCpuMs() - start);
        }
        state.ResumeTiming();
        session.frame();
        state.PauseTiming();
        session.settle();
        state.ResumeTiming();
    }
    labelScene(state, scene);
    state.counters["fade_frame_max_ms"] = longestFadeFrame;
}
BENCHMARK(BM_SceneSwitchFrame)->DenseRange(0, kScenes - 1)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SceneWork(benchmark::State& state) {
    GameSession& session = playing();
    const int scene = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        comeFromElsewhere(session, scene);
        state.ResumeTiming();
        session.requestScene(scene);
        while (!session.nextFrameSwitches()) session.quietFrame();
        session.frame();
        state.PauseTiming();
        session.settle();
        state.ResumeTiming();
    }
    labelScene(state, scene);
}
BENCHMARK(BM_SceneWork)->DenseRange(0, kScenes - 1)->Iterations(1)->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// Every scene in turn, twice over; the memory after each tour shows whether
// anything is kept that should have been let go.
void BM_Tour(benchmark::State& state) {
    GameSession& session = playing();
    int tour = 0;
    for (auto _ : state) {
        for (int scene = 0; scene < kScenes; ++scene) session.goToScene(scene);
        ++tour;
        state.counters["rss_mb_tour" + std::to_string(tour)] = residentMb();
    }
    state.counters["peak_rss_mb"] = peakResidentMb();
}
BENCHMARK(BM_Tour)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
