#pragma once
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/graphics/Sprite.h"
#include "platform/scene/Ref.h"

#include "platform/scene/Event.h"

struct SDL_Texture;

namespace korvath {

class SvgFamily;

/// Every sprite of the art, drawn once into square pages at the screen's density.
///
/// Families are the SVG files of the art folder; "hero_default.svg" gives "hero_default/helmet" and so on. The
/// interface families ("ui" and "ui_..."") are measured in canvas units, the others in world units. The density is
/// rounded up to a size class (steps of a quarter octave), so a window that changes a little keeps its pages and
/// one that changes a lot gets sharp sprites again. Pages are kept in memory premultiplied, as cairo draws
/// them, and become textures when first drawn.
class SpriteAtlas {
 public:
  static SpriteAtlas& Get();
  /// Raised after the pages were drawn again (sprites kept their identity, their rasters moved).
  static inline Event<> Rebuilt;

  /// Loads the content's art folder, once; the first request for a sprite does it when nothing is loaded.
  /// Returns one "file:line: reason" per refused file (the same again on later calls).
  std::vector<std::string> LoadArt();
  /// Loads every family in `folder`; returns one "file:line: reason" per refused file.
  std::vector<std::string> LoadFolder(const std::string& folder);
  bool LoadFamily(const std::string& family, const std::string& path, std::string& error);
  /// The same from SVG text (tests, tools).
  bool LoadFamilyText(const std::string& family, std::string_view svg, std::string& error);
  /// Forgets every family and sprite.
  void Clear();

  /// The sprite of that name through the asset registry (made on first use), or null.
  Sprite* Find(std::string_view name);
  /// A new sprite object for a known name; what the asset registry's loader calls.
  std::unique_ptr<Sprite> Make(std::string_view name, std::string& error);
  bool Has(std::string_view name) const { return _byName.count(std::string(name)) != 0; }
  std::vector<std::string> Names() const;
  size_t SpriteCount() const { return _entries.size(); }

  /// Pixels wanted per world unit and per canvas unit. Returns true when that changes the size class (the pages
  /// are then drawn again by the next `Rasterise`).
  bool SetDensity(float worldPixelsPerUnit, float canvasPixelsPerUnit);
  float WorldDensity() const { return _worldDensity; }
  float CanvasDensity() const { return _canvasDensity; }
  /// The size class a wanted density falls in.
  static float SizeClass(float pixelsPerUnit);

  void SetPageSize(int pixels);
  int PageSize() const { return _pageSize; }
  /// Draws the pages when they are out of date.
  void Rasterise();
  int PageCount() const { return static_cast<int>(_pages.size()); }
  /// A page's pixels: premultiplied, 32 bits in native byte order (0xAARRGGBB), rows of PageSize() pixels.
  const uint32_t* PagePixels(int page) const { return _pages.at(static_cast<size_t>(page)).pixels.get(); }
  /// The page as a texture for the open display, made on first use; the grey one is its greyscale look.
  SDL_Texture* Texture(int page, bool grey = false);
  /// Drops every texture (the display is closing or was replaced).
  void ReleaseTextures();

 private:
  struct FreePixels {
    void operator()(uint32_t* pixels) const { std::free(pixels); }
  };
  struct Page {
    // Taken zeroed from the allocator, so that the parts of a page no sprite covers are never touched.
    std::unique_ptr<uint32_t[], FreePixels> pixels;
    SDL_Texture* texture = nullptr;
    SDL_Texture* grey = nullptr;
  };
  struct Family {
    std::string name;
    std::unique_ptr<SvgFamily> svg;
    bool canvasUnits = false;
  };
  struct Entry {
    std::string name;
    int family = 0;
    int svgEntry = 0;
    glm::vec2 min{0, 0}, max{0, 0};
    float svgUnitsPerUnit = 64;
    Sprite::Raster raster;
    Ref<Sprite> sprite;  // the live asset, when one was made
  };

  SpriteAtlas() = default;
  ~SpriteAtlas();
  bool Adopt(const std::string& family, std::unique_ptr<SvgFamily> svg, std::string& error);
  SDL_Texture* Upload(const Page& page, bool grey) const;

  std::vector<Family> _families;
  void Publish(Entry& entry) const;

  std::vector<Entry> _entries;
  std::unordered_map<std::string, size_t> _byName;
  std::vector<Page> _pages;
  float _worldDensity = 64;
  float _canvasDensity = 1;
  int _pageSize = 2048;
  bool _stale = true;
  bool _artLoaded = false;
  std::vector<std::string> _artErrors;
};

}  // namespace korvath
