#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsBatch.h"

namespace {

// One saved value as the game pays for it: a durable SetInt on a file store (an fsync per write).
void BM_PrefsWrite(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("roomrun-prefs-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    if (!engine::PlayerPrefs::Open(dir / "prefs.db")) {
        state.SkipWithError("the preferences store could not be opened");
        return;
    }
    int coins = 0;
    for (auto _ : state)
        engine::PlayerPrefs::SetInt("coin", ++coins);
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsWrite)->UseRealTime();

// A hundred values saved together, as a fetch of remote values does: one sync for the batch.
void BM_PrefsBatchOf100Writes(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("roomrun-prefs-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    if (!engine::PlayerPrefs::Open(dir / "prefs.db")) {
        state.SkipWithError("the preferences store could not be opened");
        return;
    }
    int round = 0;
    for (auto _ : state) {
        engine::PrefsBatch batch;
        ++round;
        for (int i = 0; i < 100; ++i)
            engine::PlayerPrefs::SetInt("key_" + std::to_string(i), round);
    }
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsBatchOf100Writes)->UseRealTime();

// Baseline for the ratio: the same write to the in-memory store, so no disk and no sync.
void BM_PrefsWriteInMemory(benchmark::State& state) {
    engine::PlayerPrefs::Close();
    int coins = 0;
    for (auto _ : state)
        engine::PlayerPrefs::SetInt("coin", ++coins);
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_PrefsWriteInMemory)->UseRealTime();

}  // namespace
