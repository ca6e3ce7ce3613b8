/*
 * Measures the key-value store's writes and reads one call at a time, against a store opened in a
 * new folder under /tmp. Each benchmark builds its own ScratchStore before its timed loop, so no
 * run sees another's keys. Key() folds the counter onto 64 names, so 10000 writes hit each name
 * 156 or 157 times and nearly all of them replace a value.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/core/log.h"
#include "platform/prefs/prefs.h"

namespace {

// A fresh store in a scratch folder for one benchmark run.
class ScratchStore {
  public:
    ScratchStore() {
        char tmpl[] = "/tmp/skybat-prefs-bench-XXXXXX";
        // mkdtemp fills in the X's in place, so the template must be a writable array.
        dir_ = mkdtemp(tmpl);
        sb::Prefs::Open(dir_);
    }
    ~ScratchStore() {
        // Close before deleting, while the folder is still there.
        sb::Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

  private:
    std::string dir_;
};

// The keys a game writes: a few dozen, each many times.
std::string Key(int i) {
    return "key" + std::to_string(i % 64);
}

void BM_PrefsSetInt(benchmark::State& state) {
    ScratchStore store;
    int i = 0;
    for (auto _ : state) {
        sb::Prefs::SetInt(Key(i), i);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsSetInt)->Iterations(10000)->Unit(benchmark::kMicrosecond);

void BM_PrefsSetMixed(benchmark::State& state) {
    ScratchStore store;
    int i = 0;
    const std::string list =
        "0,1,1,1,1,2,2,2,2,3,3,3,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    for (auto _ : state) {
        // 3 does not divide 64, so a key changes type as it comes round: key0 gets an int at 0, a
        // float at 64, a string at 128.
        switch (i % 3) {
            case 0:
                sb::Prefs::SetInt(Key(i), i);
                break;
            case 1:
                sb::Prefs::SetFloat(Key(i), static_cast<float>(i) * 0.5f);
                break;
            default:
                sb::Prefs::SetString(Key(i), list);
                break;
        }
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsSetMixed)->Iterations(10000)->Unit(benchmark::kMicrosecond);

void BM_PrefsGetInt(benchmark::State& state) {
    ScratchStore store;
    // Written before the timed loop, so every read finds its key.
    for (int i = 0; i < 64; ++i) sb::Prefs::SetInt(Key(i), i);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(sb::Prefs::GetInt(Key(i++)));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsGetInt)->Iterations(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
