#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

// A store in a fresh folder on the real disk, removed afterwards.
class BenchStore {
public:
    BenchStore() {
        std::string pattern = fs::temp_directory_path() / "mq-storage-bench-XXXXXX";
        folder_ = mkdtemp(pattern.data()) ? pattern : std::string();
        store_ = engine::SettingsStore::Open(folder_ / "settings.db");
    }
    ~BenchStore() {
        store_.reset();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    engine::SettingsStore& Store() { return *store_; }

private:
    fs::path folder_;
    std::unique_ptr<engine::SettingsStore> store_;
};

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i)
        keys.push_back("Key_" + std::to_string(i));
    return keys;
}

// 10,000 durable writes (each its own fsync'd commit) spread over 50 keys, as the game would
// overwrite its coin, life and progress keys.
void BM_TenThousandWrites(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    BenchStore bench;
    const std::vector<std::string> keys = Keys(50);
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i)
            bench.Store().SetInt(keys[i % keys.size()], i);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_TenThousandWrites)->Iterations(3)->Unit(benchmark::kMillisecond);

// What a menu pays for reading a setting every frame.
void BM_ReadInt(benchmark::State& state) {
    BenchStore bench;
    const std::vector<std::string> keys = Keys(50);
    for (const std::string& key : keys)
        bench.Store().SetInt(key, 1);
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.Store().GetInt(keys[i++ % keys.size()]));
}
BENCHMARK(BM_ReadInt);

}  // namespace
