// The saved progress store: a write and a read must be cheap enough for every frame
// (the daily quests write two keys every frame), next to a plain hash-map assignment in
// the same run, and making the dirty keys durable must fit well inside a frame.
//
// The SQLite benchmarks put their file under $WM_BENCH_DIR if set, else under the
// system's temporary directory; flush timings depend on that file system's fsync.

#include "platform/core/MemoryStore.h"
#include "progress/Keys.h"
#include "progress/SqliteStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace {

namespace fs = std::filesystem;

class BenchFolder {
public:
    BenchFolder() {
        const char* base = std::getenv("WM_BENCH_DIR");
        std::random_device random;
        path_ = (base ? fs::path(base) : fs::temp_directory_path()) /
                ("wildmane-bench-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
        fs::create_directories(path_);
    }
    ~BenchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Every key a player's store holds after some play: the fixed keys and the families.
std::vector<std::string> allKeyNames() {
    std::vector<std::string> names;
    for (const wm::keys::KeyInfo& info : wm::keys::kFixedKeys) {
        names.emplace_back(info.name);
    }
    for (int horse = wm::keys::kFirstBuyableHorse; horse <= wm::keys::kLastHorse; ++horse) {
        names.push_back(wm::keys::busStatusKey(horse));
    }
    names.push_back(wm::keys::skillLockedKey(2));
    return names;
}

// Gives the store a value under every key, so lookups run on a realistically full table.
void fill(wm::Store& store) {
    int i = 0;
    for (const std::string& name : allKeyNames()) {
        store.setInt(name, ++i);
    }
    store.flush();
}

std::unordered_map<std::string, int> filledMap() {
    std::unordered_map<std::string, int> map;
    int i = 0;
    for (const std::string& name : allKeyNames()) {
        map[name] = ++i;
    }
    return map;
}

// Reference: a plain std::unordered_map<std::string, int> assignment to an existing key.
void BM_UnorderedMapAssign(benchmark::State& state) {
    std::unordered_map<std::string, int> map = filledMap();
    const std::string key(wm::keys::UpgradeDefenceCash);
    int value = 0;
    for (auto _ : state) {
        map[key] = ++value;
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(map);
}
BENCHMARK(BM_UnorderedMapAssign);

// Reference: a plain std::unordered_map<std::string, int> lookup of an existing key.
void BM_UnorderedMapRead(benchmark::State& state) {
    std::unordered_map<std::string, int> map = filledMap();
    const std::string key(wm::keys::UpgradeDefenceCash);
    for (auto _ : state) {
        benchmark::DoNotOptimize(map.find(key)->second);
    }
}
BENCHMARK(BM_UnorderedMapRead);

// The store is used as the components use it: through Store&, with the key as a
// string_view constant. Each write changes the value, so it also marks the key dirty.
void storeSetInt(benchmark::State& state, wm::Store& store) {
    fill(store);
    const std::string_view key = wm::keys::UpgradeDefenceCash; // 18 characters: beyond the small-string buffer
    store.setInt(key, 0);
    int value = 0;
    for (auto _ : state) {
        store.setInt(key, ++value);
        benchmark::ClobberMemory();
    }
}

void storeSetFloat(benchmark::State& state, wm::Store& store) {
    fill(store);
    const std::string_view key = wm::keys::Distance2; // the key written every frame
    store.setFloat(key, 0.0f);
    float value = 0.0f;
    for (auto _ : state) {
        value += 0.25f;
        store.setFloat(key, value);
        benchmark::ClobberMemory();
    }
}

void storeGetInt(benchmark::State& state, wm::Store& store) {
    fill(store);
    const std::string_view key = wm::keys::UpgradeDefenceCash;
    store.setInt(key, 5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.getInt(key, wm::keys::kDefaultUpgradeDefenceCash));
    }
}

void BM_MemoryStoreSetInt(benchmark::State& state) {
    wm::MemoryStore store;
    storeSetInt(state, store);
}
BENCHMARK(BM_MemoryStoreSetInt);

void BM_MemoryStoreSetFloat(benchmark::State& state) {
    wm::MemoryStore store;
    storeSetFloat(state, store);
}
BENCHMARK(BM_MemoryStoreSetFloat);

void BM_MemoryStoreGetInt(benchmark::State& state) {
    wm::MemoryStore store;
    storeGetInt(state, store);
}
BENCHMARK(BM_MemoryStoreGetInt);

void BM_SqliteStoreSetInt(benchmark::State& state) {
    BenchFolder folder;
    std::ostringstream log;
    auto store = wm::SqliteStore::open(folder.path(), log);
    storeSetInt(state, *store);
}
BENCHMARK(BM_SqliteStoreSetInt);

void BM_SqliteStoreSetFloat(benchmark::State& state) {
    BenchFolder folder;
    std::ostringstream log;
    auto store = wm::SqliteStore::open(folder.path(), log);
    storeSetFloat(state, *store);
}
BENCHMARK(BM_SqliteStoreSetFloat);

void BM_SqliteStoreGetInt(benchmark::State& state) {
    BenchFolder folder;
    std::ostringstream log;
    auto store = wm::SqliteStore::open(folder.path(), log);
    storeGetInt(state, *store);
}
BENCHMARK(BM_SqliteStoreGetInt);

// One frame of the engine's timed flush while nothing is due.
void BM_SqliteStoreMaybeFlushNotDue(benchmark::State& state) {
    BenchFolder folder;
    std::ostringstream log;
    auto store = wm::SqliteStore::open(folder.path(), log);
    store->setFloat(wm::keys::Distance2, 1.0f);
    double now = 0.0;
    store->maybeFlush(now);
    for (auto _ : state) {
        now += 1e-9; // stays far below the interval
        store->maybeFlush(now);
    }
}
BENCHMARK(BM_SqliteStoreMaybeFlushNotDue);

// Making 60 dirty keys durable: one SqliteStore::flush (one transaction, one
// commit sync). Each iteration first changes the 60 values (a few hundred ns).
void BM_SqliteStoreFlush60(benchmark::State& state) {
    BenchFolder folder;
    std::ostringstream log;
    auto store = wm::SqliteStore::open(folder.path(), log);
    std::vector<std::string> names = allKeyNames();
    for (int i = 0; names.size() < 60; ++i) {
        names.push_back("Extra" + std::to_string(i));
    }
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (std::size_t i = 0; i < names.size(); ++i) {
            store->setInt(names[i], round * 100 + static_cast<int>(i));
        }
        store->flush();
    }
    if (!store->lastFlushSucceeded() || store->dirtyCount() != 0) {
        state.SkipWithError(("flush failed: " + log.str()).c_str());
    }
    state.counters["keys"] = static_cast<double>(names.size());
}
BENCHMARK(BM_SqliteStoreFlush60)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The same with one dirty key: the cost of a flush on a scene change after little play.
void BM_SqliteStoreFlush1(benchmark::State& state) {
    BenchFolder folder;
    std::ostringstream log;
    auto store = wm::SqliteStore::open(folder.path(), log);
    int round = 0;
    for (auto _ : state) {
        store->setInt(wm::keys::Cash, ++round);
        store->flush();
    }
}
BENCHMARK(BM_SqliteStoreFlush1)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
