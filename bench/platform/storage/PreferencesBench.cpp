#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/storage/Preferences.h"
#include "platform/support/Log.h"

namespace korvath {
namespace {

// One frame's commit of a few writes, on a store of a typical size, with the copy of the last good commit.
void BM_PreferencesCommit(benchmark::State& state) {
  auto folder = std::filesystem::temp_directory_path() / fmt::format("korvath-bench-prefs-{}", getpid());
  std::filesystem::create_directories(folder);
  Preferences::Open(folder.string());
  for (int i = 0; i < 300; ++i) Preferences::SetString(fmt::format("entry.{}", i), "ANnoabnaujc1S+6oGlSql/oAAFc=");
  Preferences::Commit();
  int frame = 0;
  for (auto _ : state) {
    Preferences::SetInt("coins", ++frame);
    Preferences::SetString("entry.7", fmt::format("{}", frame));
    benchmark::DoNotOptimize(Preferences::Commit());
  }
  Preferences::Close();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PreferencesCommit)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvath
