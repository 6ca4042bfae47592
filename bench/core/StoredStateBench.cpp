#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "core/data/GameDataCharacters.h"
#include "core/data/GameDataResources.h"
#include "core/data/GameDataStorage.h"
#include "platform/storage/Preferences.h"

namespace korvath {
namespace {

// A store in a folder of its own for one benchmark.
class BenchStore {
 public:
  BenchStore() : _folder(std::filesystem::temp_directory_path() / ("korvath-bench-state-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(_folder);
    Preferences::Open(_folder.string());
  }
  ~BenchStore() {
    Preferences::Close();
    std::filesystem::remove_all(_folder);
  }

 private:
  std::filesystem::path _folder;
};

// A checked read decodes the Base64 text and recomputes the digest every time.
void BM_CheckedIntRead(benchmark::State& state) {
  BenchStore store;
  GameData::Storage::Set("Coins", 250);
  for (auto _ : state) benchmark::DoNotOptimize(GameData::Storage::GetInt("Coins", 0));
}
BENCHMARK(BM_CheckedIntRead);

void BM_CheckedIntWrite(benchmark::State& state) {
  BenchStore store;
  int32_t value = 0;
  for (auto _ : state) GameData::Storage::Set("Coins", ++value);
}
BENCHMARK(BM_CheckedIntWrite);

// What the hot paths read: a kept counter and a cached helmet flag.
void BM_CachedReads(benchmark::State& state) {
  BenchStore store;
  GameData::Resources::Crowns().SetValue(7);
  GameData::Characters::IsUnlocked("sun_knight", true);
  for (auto _ : state) {
    benchmark::DoNotOptimize(GameData::Resources::Crowns().Value().Decoded());
    benchmark::DoNotOptimize(static_cast<int32_t>(GameData::Characters::IsUnlocked("sun_knight", true)));
  }
}
BENCHMARK(BM_CachedReads);

}  // namespace
}  // namespace korvath
