// Store speed: a set outside a frame is one committed transaction whose cost is the fsync of
// synchronous=FULL, a frame's sets share one; a get is one indexed read of the database. Figures only.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/store/KeyValueStore.h"

namespace {

using engine::KeyValueStore;

// A store in a fresh folder under the system temp folder (the same disk as the user's data
// folder on this machine), holding a couple of hundred values as a played game would.
class BenchStore {
public:
    BenchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "stackrise-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        store.emplace(folder / KeyValueStore::DefaultFileName);
        for (int i = 0; i < 200; ++i) store->SetInt("level_" + std::to_string(i) + "_stars", i % 4);
        store->SetInt("coins", 1234);
        store->SetFloat("musicVolume", 0.8f);
        store->SetString("skin", "Characters/skin_1");
    }
    ~BenchStore() {
        store.reset();
        std::filesystem::remove_all(folder);
    }
    KeyValueStore& Store() { return *store; }

private:
    std::filesystem::path folder;
    std::optional<KeyValueStore> store;
};

using Operation = bool (*)(KeyValueStore&, int iteration);

void Run(benchmark::State& state, Operation operation) {
    BenchStore bench;
    int iteration = 0;
    for (auto _ : state) {
        if (!operation(bench.Store(), iteration++)) state.SkipWithError("the store refused the operation");
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(Run, SetInt, [](KeyValueStore& s, int i) { return s.SetInt("coins", i); })->UseRealTime();
BENCHMARK_CAPTURE(Run, SetFloat, [](KeyValueStore& s, int i) {
    return s.SetFloat("musicVolume", i * 0.001f);
})->UseRealTime();
BENCHMARK_CAPTURE(Run, SetString, [](KeyValueStore& s, int i) {
    return s.SetString("skin", "Characters/skin_" + std::to_string(i));
})->UseRealTime();
// What a frame that moves on to the next level saves (both level numbers, the daily offer, a flag):
// four saves, each its own commit outside a frame, one commit inside one.
bool MoveOnSaves(KeyValueStore& s, int i) {
    return s.SetInt("level", i) && s.SetInt("shown", i) && s.SetString("lastDate", std::to_string(i)) &&
           s.SetInt("rateShowed", i % 2);
}
BENCHMARK_CAPTURE(Run, FourSavesOutsideAFrame, MoveOnSaves)->UseRealTime();
BENCHMARK_CAPTURE(Run, FourSavesInOneFrame, [](KeyValueStore& s, int i) {
    s.BeginFrame();
    bool saved = MoveOnSaves(s, i);
    s.EndFrame();
    return saved;
})->UseRealTime();
BENCHMARK_CAPTURE(Run, GetInt, [](KeyValueStore& s, int) { return s.GetInt("coins", -1) == 1234; });
BENCHMARK_CAPTURE(Run, GetFloat,
                  [](KeyValueStore& s, int) { return s.GetFloat("musicVolume", -1.0f) == 0.8f; });
BENCHMARK_CAPTURE(Run, GetString,
                  [](KeyValueStore& s, int) { return s.GetString("skin") == "Characters/skin_1"; });
BENCHMARK_CAPTURE(Run, GetMissing, [](KeyValueStore& s, int) { return s.GetInt("never_set", 7) == 7; });
BENCHMARK_CAPTURE(Run, HasKey, [](KeyValueStore& s, int) { return s.HasKey("level_150_stars"); });

}  // namespace
