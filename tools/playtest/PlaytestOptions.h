#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvath {

/// The command line of korvath-playtest:
///
///     korvath-playtest [--data DIR] [--seed N] [--size WxH] [--locale xx] [--verbose] SCRIPT|-
///     korvath-playtest --check-content
///
/// The game process that the driver starts gets the same options plus `--game-process` and the clocks to go on
/// from (`--clock UTC BOOT`, in ticks).
struct PlaytestOptions {
  std::string data;  // empty: a new temporary folder, removed at the end
  uint64_t seed = 1;
  int width = 1280;
  int height = 720;
  std::optional<std::string> locale;
  std::string script;
  bool verbose = false;  // info lines of the game go to standard error too
  bool checkContent = false;

  bool gameProcess = false;
  int64_t utcTicks = 0;
  int64_t bootTicks = 0;

  /// Fills `options` from the arguments; false with a usage message in `error`.
  static bool Parse(const std::vector<std::string>& args, PlaytestOptions& options, std::string& error);
  /// The arguments that start a game process with these options.
  std::vector<std::string> GameProcessArgs() const;
};

}  // namespace korvath
