// The cost of one idle frame (clock, update, draw, present; main-thread CPU)
// where the player stands still: the main menu, an adventure scene, a
// hidden-object scene and a minigame.
#include <benchmark/benchmark.h>

#include "core/game_wide.h"
#include "game/game.h"
#include "game_session.h"
#include "scenes/scene.h"

namespace {

void settleInScene(GameSession& session, int scene, int kind) {
    if (gameState != 2) session.newGame();
    session.walkToScene(scene, kind);
}

void idleFrames(benchmark::State& state, GameSession& session) {
    for (int i = 0; i < 30; ++i) session.frame();  // uploads and first draws out of the way
    for (auto _ : state) session.frame();
}

void BM_IdleFrameMenu(benchmark::State& state) {
    GameSession& session = GameSession::get();
    gameState = 1;
    menuState = 0;
    idleFrames(state, session);
}
BENCHMARK(BM_IdleFrameMenu)->Iterations(120)->Unit(benchmark::kMicrosecond);

// The first adventure scene and the first hidden-object scene of the world.
void BM_IdleFrameAdventure(benchmark::State& state) {
    GameSession& session = GameSession::get();
    settleInScene(session, 0, 0);
    idleFrames(state, session);
}
BENCHMARK(BM_IdleFrameAdventure)->Iterations(120)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameHiddenObjects(benchmark::State& state) {
    GameSession& session = GameSession::get();
    settleInScene(session, 1, 0);
    for (int scene = 1; scene < 86 && gameApp->myScene->sceneType != 2; ++scene) settleInScene(session, scene, 0);
    state.SetLabel("scene " + std::to_string(gameApp->myScene->sceneID));
    idleFrames(state, session);
}
BENCHMARK(BM_IdleFrameHiddenObjects)->Iterations(120)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameMinigame(benchmark::State& state) {
    GameSession& session = GameSession::get();
    settleInScene(session, 1, 1);  // the front door
    idleFrames(state, session);
}
BENCHMARK(BM_IdleFrameMinigame)->Iterations(120)->Unit(benchmark::kMicrosecond);

}  // namespace
