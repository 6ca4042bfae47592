// Draws the content's art into atlas pages when the game is built, so that its first start reads them instead of
// drawing them: the files that the game's cache folder holds after a start in a window of each size given,
// written to OUT, which the game reads as its shipped art. Exits non-zero when the art has faults or a file
// could not be written.
//   korvath-bake-art OUT [WIDTHxHEIGHT...]   (default: the window's first size, in either orientation)
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/graphics/AtlasCache.h"
#include "platform/graphics/Display.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/SpriteAtlas.h"

namespace {

namespace fs = std::filesystem;

bool IsKept(const fs::path& file) {
  const std::string name = file.filename().string();
  return name.ends_with(".bin") && (name.starts_with("atlas-") || name.starts_with("measures-"));
}

// The files of an earlier build go, so that only those of this art are installed.
void ClearKept(const fs::path& folder) {
  std::error_code failure;
  for (const auto& item : fs::directory_iterator(folder, failure))
    if (IsKept(item.path())) fs::remove(item.path(), failure);
}

int CountPages(const fs::path& folder) {
  int count = 0;
  std::error_code failure;
  for (const auto& item : fs::directory_iterator(folder, failure))
    count += item.path().filename().string().starts_with("atlas-") && IsKept(item.path());
  return count;
}

constexpr const char* kUsage =
    "usage: korvath-bake-art OUT [WIDTHxHEIGHT...]\n"
    "Draws the content's art into atlas pages in the folder OUT, for a window of each size given (default: the\n"
    "window's first size, in either orientation).\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace korvath;
  // An option is never taken for the output folder or a size.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (argument.starts_with('-')) {
      std::fprintf(stderr, "korvath-bake-art: unknown option '%s'\n%s", argv[i], kUsage);
      return 2;
    }
  }
  if (argc < 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const fs::path out = argv[1];
  std::vector<std::string> sizes(argv + 2, argv + argc);
  const glm::ivec2 first = Display::Options{}.size;
  if (sizes.empty()) sizes.push_back(std::to_string(first.x) + "x" + std::to_string(first.y));
  // Sizes of one density class share their pages; the set counts each class once.
  std::set<std::pair<float, float>> densities;
  for (const std::string& size : sizes) {
    int width = 0, height = 0;
    if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
      std::fprintf(stderr, "korvath-bake-art: '%s' is not WIDTHxHEIGHT\n", size.c_str());
      return 2;
    }
    glm::vec2 density = Graphics::ArtDensity(glm::vec2(width, height));
    densities.emplace(SpriteAtlas::SizeClass(density.x), SpriteAtlas::SizeClass(density.y));
  }
  if (densities.size() > static_cast<size_t>(AtlasCache::kFilesKept)) {
    std::fprintf(stderr, "korvath-bake-art: at most %d density classes are kept\n", AtlasCache::kFilesKept);
    return 2;
  }
  std::error_code failure;
  fs::create_directories(out, failure);
  ClearKept(out);
  SpriteAtlas& atlas = SpriteAtlas::Get();
  atlas.SetCacheFolder(out.string());
  std::vector<std::string> errors = atlas.LoadArt();
  for (const std::string& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
  if (!errors.empty()) return 1;
  for (const auto& [world, canvas] : densities) {
    atlas.SetDensity(world, canvas);
    atlas.Rasterise();
    AtlasCache::Wait();
  }
  if (CountPages(out) != static_cast<int>(densities.size())) {
    std::fprintf(stderr, "korvath-bake-art: the pages could not be written to %s (see above)\n", out.c_str());
    return 1;
  }
  return 0;
}
