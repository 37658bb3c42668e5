#include <benchmark/benchmark.h>

#include "app/GameSceneFixture.h"
#include "engine/core/Log.h"
#include "game/data/GameData.h"

namespace {

constexpr int kGameScene = 1;
// Seconds of the level run between two transitions (outside the timing), during which the game
// reads the next level's file; a real level lasts half a minute.
constexpr double kLevelPlayed = 3;

// The frame that loads the game scene again with the level it shows, every file already parsed:
// what a replay of the same level costs.
void GameSceneReload(benchmark::State& state) {
    engine::Log::SetConsole(false);
    app_test::GameSceneFixture game;
    game.Load(kGameScene);
    game.Step();
    for (auto _ : state) {
        game.world.Scenes().ReloadScene();
        game.Step();
    }
}
BENCHMARK(GameSceneReload)->Unit(benchmark::kMillisecond);

// The frame that loads the game scene with the next position's level, whose file has not been
// loaded before, `step` positions on: one iteration per transition. After a win (step 1) the file
// was read ahead while the level before it was played; a jump (step 2) reads it in the transition.
void NextLevel(benchmark::State& state) {
    engine::Log::SetConsole(false);
    app_test::GameSceneFixture game;
    game.Load(kGameScene);
    game.Step();
    const int step = static_cast<int>(state.range(0));
    int position = 1;
    for (auto _ : state) {
        state.PauseTiming();
        game.RunFor(kLevelPlayed);
        position += step;
        game::GameData::level(position);
        state.ResumeTiming();
        game.world.Scenes().ReloadScene();
        game.Step();
    }
    state.counters["read_ahead"] = static_cast<double>(game.world.Assets().FilesReadAhead());
}
BENCHMARK(NextLevel)
    ->ArgName("step")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15)
    ->Repetitions(3);

}  // namespace
