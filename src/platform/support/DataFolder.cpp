/*
 * Gives the data folder, from the path set with SetPath or else from the environment, and creates
 * it on request. An empty override means that none is set.
 */
#include "platform/support/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace korvath {
namespace {

std::string& Override() {
  static std::string path;
  return path;
}

std::string DefaultPath() {
  // The base directory rules: a relative value is invalid and must be ignored.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/korvath";
  const char* home = std::getenv("HOME");
  return std::string(home && home[0] ? home : ".") + "/.local/share/korvath";
}

}  // namespace

std::string DataFolder::Path() {
  const std::string& path = Override();
  return path.empty() ? DefaultPath() : path;
}

// A lone "/" keeps its slash. Passing an empty path brings the default back.
void DataFolder::SetPath(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  Override() = std::move(path);
}

bool DataFolder::Create(std::string* error) {
  std::error_code failure;
  // The error_code form reports failure without throwing, and a folder that already exists counts
  // as success.
  std::filesystem::create_directories(Path(), failure);
  if (failure && error) *error = "cannot create the data folder " + Path() + ": " + failure.message();
  return !failure;
}

}  // namespace korvath
