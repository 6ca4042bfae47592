/*
 * Gives the fuzz targets one store per process and a way to end the run when a property fails.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/storage/Preferences.h"
#include "platform/support/Log.h"

namespace korvath::fuzz {

void OpenStore() {
  static const bool opened = [] {
    Log::SetEcho(false);
    std::string folder = (std::filesystem::temp_directory_path() / "korvath-fuzz-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so folder holds the real name when the store is
    // opened.
    if (!mkdtemp(folder.data())) Broken("cannot make a temporary folder");
    if (!Preferences::Open(folder)) Broken("cannot open the store");
    std::atexit([] { Preferences::Close(); });
    return true;
  }();
  (void)opened;
}

void Broken(const char* what) {
  std::fprintf(stderr, "fuzz: property broken: %s\n", what);
  std::abort();
}

}  // namespace korvath::fuzz
