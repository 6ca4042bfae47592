/*
 * Derives the cache folder from the environment and looks for the shipped art relative to the
 * running executable.
 */
#include "platform/support/CacheFolder.h"

#include <cstdlib>
#include <filesystem>

namespace korvath {

std::string CacheFolder::Path() {
  // The base directory rules: a relative value is invalid and must be ignored.
  const char* cacheHome = std::getenv("XDG_CACHE_HOME");
  if (cacheHome && cacheHome[0] == '/') return std::string(cacheHome) + "/korvath";
  const char* home = std::getenv("HOME");
  // Without a usable HOME the path becomes relative to the working directory.
  return std::string(home && home[0] ? home : ".") + "/.cache/korvath";
}

std::string CacheFolder::Shipped() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path binary = fs::read_symlink("/proc/self/exe", error).parent_path();
  if (error) return {};
  // `binary` is the executable's folder: for /usr/bin, /usr/share/korvath/art is tried before
  // /usr/bin/art.
  for (const fs::path& folder : {binary.parent_path() / "share" / "korvath" / "art", binary / "art"})
    if (fs::is_directory(folder, error)) return folder.string();
  return {};
}

}  // namespace korvath
