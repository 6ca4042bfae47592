// korvath-playtest: the real game without a window, driven by a script. See docs/playtest.md.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Driver.h"
#include "GameProcess.h"
#include "PlaytestOptions.h"
#include "Script.h"
#include "platform/content/ContentCheck.h"

// Turns the arguments into one of three runs: a content check, a game process, or a Driver playing
// a parsed script against a data folder. Bad options, an unreadable script or a failed folder
// creation exit with 2 before the Driver starts.
int main(int argc, char** argv) {
  using namespace korvath;
  PlaytestOptions options;
  std::string error;
  if (!PlaytestOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  // Both modes return before the script is read, so neither reaches the data folder setup below.
  if (options.checkContent) return ContentCheck::Main();
  if (options.gameProcess) return GameProcess(options).Run();

  std::vector<ScriptLine> lines;
  if (!Script::Read(options.script, lines, error)) {
    std::fprintf(stderr, "%s: %s\n", options.script.c_str(), error.c_str());
    return 2;
  }
  bool temporary = options.data.empty();
  if (temporary) {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvath-playtest-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so pattern then holds the real folder name.
    if (!mkdtemp(pattern.data())) {
      std::perror("korvath-playtest: cannot make a data folder");
      return 2;
    }
    options.data = pattern;
  }
  int status = Driver(options).Run(lines);
  // A folder given in the options is kept.
  if (temporary) {
    std::error_code ignored;
    // The error_code overload reports failure without throwing, so a failed cleanup leaves the
    // run's status unchanged.
    std::filesystem::remove_all(options.data, ignored);
  }
  return status;
}
