#include <benchmark/benchmark.h>

#include "app/GameSceneFixture.h"
#include "engine/core/Log.h"
#include "game/data/GameData.h"

namespace {

constexpr int kGameScene = 1;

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

// The frame that loads the game scene with the next position's level, whose file has not been read
// before: one iteration per position of the level order.
void NextLevel(benchmark::State& state) {
    engine::Log::SetConsole(false);
    app_test::GameSceneFixture game;
    game.Load(kGameScene);
    game.Step();
    int position = 1;
    for (auto _ : state) {
        game::GameData::level(++position);
        game.world.Scenes().ReloadScene();
        game.Step();
    }
}
BENCHMARK(NextLevel)->Unit(benchmark::kMillisecond)->Iterations(30)->Repetitions(3);

}  // namespace
