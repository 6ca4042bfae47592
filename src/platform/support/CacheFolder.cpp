#include "platform/support/CacheFolder.h"

#include <cstdlib>

namespace korvath {

std::string CacheFolder::Path() {
  // The base directory rules: a relative value is invalid and must be ignored.
  const char* cacheHome = std::getenv("XDG_CACHE_HOME");
  if (cacheHome && cacheHome[0] == '/') return std::string(cacheHome) + "/korvath";
  const char* home = std::getenv("HOME");
  return std::string(home && home[0] ? home : ".") + "/.cache/korvath";
}

}  // namespace korvath
