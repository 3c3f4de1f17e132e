// Cost of the save store: a mission flag write with its save to disk and a flag read, against
// mission dictionaries of 10, 100 and 1,000 members and stores from empty to all six missions
// full; a bare fsync of 4 KB on the same disk for comparison. The store lives in a temporary
// folder (TMPDIR), so run with TMPDIR on the disk to measure.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"
#include "game/storage/prefs.h"

namespace {

namespace fs = std::filesystem;
namespace Tools = game::Tools;
using game::Prefs;

class TempStore {
 public:
  TempStore() {
    std::string pattern = (fs::temp_directory_path() / "casework_bench_XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    dir_ = pattern;
    store_ = std::make_unique<eng::PrefStore>(dir_ / "casework.prefs");
    Prefs::Bind(store_.get());
  }
  ~TempStore() {
    Prefs::Bind(nullptr);
    store_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::uintmax_t bytes() const {
    std::error_code ec;
    auto n = fs::file_size(dir_ / "casework.prefs", ec);
    return ec ? 0 : n;
  }
  const fs::path& dir() const { return dir_; }

 private:
  fs::path dir_;
  std::unique_ptr<eng::PrefStore> store_;
};

// A mission as the game leaves it when finished: flags, progress steps and returned items.
void FillMission(const std::string& mission, int flags) {
  Tools::SaveScope batch;
  Tools::SetPrefGlobalString(game::PrefsKeys::CurrentMission, mission);
  for (int i = 0; i < flags; ++i) Tools::SetPrefBool("Flag" + std::to_string(i), true);
  Tools::SetPrefStringArray(game::PrefsKeys::Items, {"Bucket", "RollingPin", "Plunger", "Key", "Photo"});
  for (int i = 0; i < 40; ++i) Tools::AddProgressPref("Step" + std::to_string(i), 1);
  for (int i = 0; i < 4; ++i) Tools::AddReturnProgressPref("Item" + std::to_string(i));
}

// The game-wide settings and position: every global key of the vocabulary.
void FillGlobals() {
  Tools::SaveScope batch;
  const game::StringList scopes = [] {
    game::StringList m = Tools::GetAllMissions();
    m.push_back("Interview");
    return m;
  }();
  for (const std::string& key : Tools::KnownKeys()) {
    const bool scoped = std::find(scopes.begin(), scopes.end(), key) != scopes.end();
    if (scoped || key.find("Progress") != std::string::npos || key == "_keys" || key == "CurrentMission") continue;
    Tools::SetPrefGlobalBool(key, true);
  }
}

// One flag toggled per iteration, so every save really writes.
void WriteFlagLoop(benchmark::State& state, const TempStore& temp, bool save) {
  bool value = false;
  for (auto _ : state) {
    value = !value;
    if (save) {
      Tools::SetPrefBool("Flag0", value);
    } else {
      Prefs::Set(Tools::GetCurrentMission(), "Flag0", game::Value(value));
    }
  }
  Prefs::Save();
  state.counters["store_bytes"] = static_cast<double>(temp.bytes());
}

void BM_FlagWriteWithSave(benchmark::State& state) {
  eng::log::SetQuiet(true);
  TempStore temp;
  FillMission("War", static_cast<int>(state.range(0)));
  WriteFlagLoop(state, temp, true);
}
BENCHMARK(BM_FlagWriteWithSave)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same write without the save: enciphering, hashing and the JSON of the whole dictionary.
void BM_FlagWriteInMemory(benchmark::State& state) {
  TempStore temp;
  FillMission("War", static_cast<int>(state.range(0)));
  WriteFlagLoop(state, temp, false);
}
BENCHMARK(BM_FlagWriteInMemory)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FlagRead(benchmark::State& state) {
  TempStore temp;
  const int flags = static_cast<int>(state.range(0));
  FillMission("War", flags);
  const std::string key = "Flag" + std::to_string(flags / 2);
  for (auto _ : state) benchmark::DoNotOptimize(Tools::GetPrefBool(key));
}
BENCHMARK(BM_FlagRead)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kNanosecond);

// The same read right after a restart: decoding the mission's entry once, then the cache.
void BM_FlagReadAfterRestart(benchmark::State& state) {
  TempStore temp;
  FillMission("War", static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Prefs::ClearCache();
    benchmark::DoNotOptimize(Tools::GetPrefBool("Flag1"));
  }
}
BENCHMARK(BM_FlagReadAfterRestart)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Store size from only the global settings (0) to all six missions full (6), 100 flags each.
void BM_FlagWriteStoreSize(benchmark::State& state) {
  TempStore temp;
  FillGlobals();
  const int missions = static_cast<int>(state.range(0));
  const char* names[] = {"Monster", "Dog", "Fire", "OldLady", "War", "Drug"};
  for (int i = 0; i < missions; ++i) FillMission(names[i], 100);
  Tools::SetPrefGlobalString(game::PrefsKeys::CurrentMission, "Interview");
  Tools::SetPrefBool("Flag0", true);  // a small dictionary: what grows is the rest of the store
  WriteFlagLoop(state, temp, true);
}
BENCHMARK(BM_FlagWriteStoreSize)->DenseRange(0, 6, 2)->Unit(benchmark::kMicrosecond)->UseRealTime();

// For comparison: rewriting 4 KB in place and flushing it, on the same disk.
void BM_Fsync4KB(benchmark::State& state) {
  TempStore temp;
  const std::string path = (temp.dir() / "fsync.bin").string();
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::string block(4096, 'x');
  for (auto _ : state) {
    block[0] = static_cast<char>(block[0] + 1);
    if (::pwrite(fd, block.data(), block.size(), 0) != static_cast<ssize_t>(block.size())) state.SkipWithError("write");
    ::fsync(fd);
  }
  ::close(fd);
}
BENCHMARK(BM_Fsync4KB)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The store's whole save cycle for a store of about 4 KB: temporary file, fsync, backup link,
// rename, folder fsync.
void BM_DurableSave4KB(benchmark::State& state) {
  TempStore temp;
  eng::PrefStore store(temp.dir() / "small.prefs");
  for (int i = 0; i < 40; ++i) store.Set("key" + std::to_string(i), std::string(80, 'v'));
  int n = 0;
  for (auto _ : state) {
    store.Set("key0", std::to_string(++n));
    store.Save();
  }
  state.counters["store_bytes"] = static_cast<double>(fs::file_size(temp.dir() / "small.prefs"));
}
BENCHMARK(BM_DurableSave4KB)->Unit(benchmark::kMicrosecond)->UseRealTime();

// What the frame pays for the same save when the store writes on its own thread: the text is
// made and handed over; the disk work happens beside the frame (drained at the end, untimed).
void BM_BackgroundSave4KB(benchmark::State& state) {
  TempStore temp;
  eng::PrefStore store(temp.dir() / "small.prefs");
  store.SetBackgroundWrites(true);
  for (int i = 0; i < 40; ++i) store.Set("key" + std::to_string(i), std::string(80, 'v'));
  int n = 0;
  for (auto _ : state) {
    store.Set("key0", std::to_string(++n));
    store.Save();
  }
  store.Flush();  // after the timed loop
}
BENCHMARK(BM_BackgroundSave4KB)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
