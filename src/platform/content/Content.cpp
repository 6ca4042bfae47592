#include "platform/content/Content.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace korvath {
namespace {

// An installed game keeps its content in share/korvath/content beside the bin folder that holds it, so it runs
// from anywhere; a game run from its build folder finds none there and reads the source tree's.
std::string InstalledContent() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const fs::path content = executable.parent_path().parent_path() / "share" / "korvath" / "content";
  return fs::is_directory(content, error) ? content.string() : std::string();
}

std::string& RootPath() {
  static std::string root = [] {
    std::string path;
    if (const char* overridden = std::getenv("KORVATH_CONTENT"); overridden && *overridden) {
      path = overridden;
    } else if (std::string installed = InstalledContent(); !installed.empty()) {
      path = std::move(installed);
    } else {
      path = KORVATH_SOURCE_DIR;
      path.append("/content");
    }
    return path;
  }();
  return root;
}

}  // namespace

const std::string& Content::Root() { return RootPath(); }

void Content::SetRoot(std::string root) { RootPath() = std::move(root); }

std::string Content::Path(std::string_view relative) { return Root() + "/" + std::string(relative); }

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  const fs::path base = Path(folder);
  std::error_code error;
  if (!fs::is_directory(base, error)) return names;
  for (auto it = fs::recursive_directory_iterator(base, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    if (!it->is_regular_file() || it->path().extension() != extension) continue;
    fs::path relative = fs::relative(it->path(), base);
    relative.replace_extension();
    names.push_back(relative.generic_string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace korvath
