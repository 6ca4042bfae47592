#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/graphics/AtlasCache.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SvgFamily.h"
#include "platform/scene/Ref.h"

#include "platform/scene/Event.h"

struct SDL_Texture;

namespace korvath {

/// Every sprite of the art, drawn once into square pages at the screen's density.
///
/// Families are the SVG files of the art folder; "hero_default.svg" gives "hero_default/helmet" and so on. The
/// interface families ("ui" and "ui_..."") are measured in canvas units, the others in world units. The density is
/// rounded up to a size class (steps of a quarter octave), so a window that changes a little keeps its pages and
/// one that changes a lot gets sharp sprites again. Pages are premultiplied, as cairo draws them, and become
/// textures when first drawn.
///
/// A family's root element may name a page group (`data-atlas-group="tropics"`): the families of a group are
/// packed together on pages of their own, after those of no group, so that what is shown together comes from few
/// pages. A page's texture is only as tall as what it holds. The pages of no group become textures one a frame after
/// the first; a group's only while it is wanted (`WantGroup`), a band of rows a frame, and they go when it no
/// longer is. A sprite drawn from a page that is not a whole texture yet makes it whole at once.
///
/// With a cache folder, the drawn pages are kept on disk under a digest of the art, the densities and the layout:
/// a later start with the same art reads the pages it needs instead of drawing them all, the pixels in memory are
/// let go at the end of each frame once the file holds them, and a page wanted again (its grey look, a new
/// display) is read back, or drawn again when the file has gone. Without a cache folder the pixels stay.
///
/// A shipped folder holds the same files made when the game was built (`korvath-bake-art`): it is only read, and
/// before the cache folder, so that the first start after installing draws nothing whose key it holds.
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

  /// Where drawn pages are kept between starts; empty (the default) keeps none.
  void SetCacheFolder(std::string folder) { _cacheFolder = std::move(folder); }
  /// Where the art drawn at build time lies, read before the cache folder and never written; empty keeps none.
  void SetShippedFolder(std::string folder) { _shippedFolder = std::move(folder); }

  void SetPageSize(int pixels);
  int PageSize() const { return _pageSize; }
  /// Lays the pages out when they are out of date, and draws them unless the cache holds them.
  void Rasterise();
  int PageCount() const { return static_cast<int>(_pages.size()); }
  /// A page's pixels: premultiplied, 32 bits in native byte order (0xAARRGGBB), PageRows(page) rows of PageSize()
  /// pixels. Read from the cache or drawn again when they were let go.
  const uint32_t* PagePixels(int page);
  /// How many rows of the page its sprites reach: its texture's height.
  int PageRows(int page) const { return _pages.at(static_cast<size_t>(page)).rows; }
  /// The page group of a page's sprites; empty for the pages of no group.
  const std::string& PageGroup(int page) const { return _pages.at(static_cast<size_t>(page)).group; }
  /// Whether the page's pixels are in memory now.
  bool HoldsPixels(int page) const { return _pages.at(static_cast<size_t>(page)).pixels != nullptr; }
  /// Lets go of the pixels of every page once the cache holds them (they are read back when wanted again); the
  /// end of a frame's drawing calls it. Without a cache folder the pixels stay.
  void ReleaseUploadedPixels();
  /// The page as a texture for the open display, made on first use; the grey one is its greyscale look.
  SDL_Texture* Texture(int page, bool grey = false);
  /// Drops every texture (the display is closing or was replaced).
  void ReleaseTextures();
  /// Makes the texture of one page of no group that has none yet, or else sends a band of rows of a wanted group's
  /// page; false when nothing is left to make (or the display refused a texture). The drawing calls it once a
  /// frame after the first, so that no page is made whole (up to 16 MB to copy) in the frame in which a world
  /// first shows the art it holds.
  bool UploadNext();
  /// Whether the pages of `group` are to be textures. Wanted pages go up with UploadNext; the textures of a group
  /// no longer wanted go at the next, unless it is wanted again before, and so do those made for a sprite drawn
  /// while its group was not wanted.
  void WantGroup(const std::string& group, bool wanted);
  bool Wanted(const std::string& group) const { return _wantedGroups.count(group) != 0; }
  /// Whether the page is a whole texture now.
  bool TextureReady(int page) const;
  /// How many times a page was made whole in the frame that drew from it, not ahead (since the atlas was laid out).
  int LatePages() const { return _latePages; }

 private:
  struct Page {
    // Taken zeroed from the allocator, so that the parts of a page no sprite covers are never touched.
    std::shared_ptr<uint32_t[]> pixels;
    std::weak_ptr<uint32_t[]> released;            // still alive while the cache's writer holds it
    std::shared_ptr<AtlasCache::Reading> reading;  // the pixels on their way from the cache
    SDL_Texture* texture = nullptr;
    SDL_Texture* grey = nullptr;
    int rows = 0;          // what its sprites reach, the texture's height
    int rowsSent = 0;      // of the texture; it is whole when every row is
    std::string group;     // of its sprites
    bool leaving = false;  // its group is no longer wanted: the texture goes at the next frame's upload
    bool TextureReady() const { return texture && rowsSent >= rows; }
  };
  struct Family {
    std::string name;
    std::string text;                  // the SVG document
    std::array<uint8_t, 16> digest{};  // of the text
    std::vector<SvgFamily::Entry> measured;
    std::unique_ptr<SvgFamily> svg;  // read when first drawn, when the measures came from the cache
    std::string group;               // families of one group share pages; those of none come first
    bool hasText = false;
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
  // A sprite's rectangle in whole pixels around its pivot, with a clear pixel on every side for filtering.
  struct Plan {
    size_t entry;
    double scale;  // pixels per SVG unit
    glm::ivec2 low, high;
    int page = -1;
    glm::ivec2 position{0, 0};
  };

  SpriteAtlas() = default;
  ~SpriteAtlas();
  bool Adopt(Family family, std::string& error);
  /// The family's document, read now when it was not; null when it cannot be.
  const SvgFamily* Document(Family& family);
  void LayOut();
  std::array<uint8_t, 16> LayoutDigest() const;
  /// Draws the sprites of the pages marked in `pages` into their (zeroed) pixels.
  void Draw(const std::vector<bool>& pages);
  uint32_t* EnsurePixels(int page);
  /// Looks for the pages laid out now in the shipped folder, then the cache folder; sets `_pagesFolder`.
  bool FindPages();
  SDL_Texture* NewTexture(int page);
  SDL_Texture* MakeGrey(int page);
  /// Makes the page's texture (empty) when it has none, and sends its next `rows` rows; false when the display
  /// refused it.
  bool SendRows(int page, int rows);
  /// Takes the page's pixels from a finished read; false while it is on its way.
  bool TakeRead(Page& page);
  /// Whether the page's pixels are in memory; when they are not, asks the cache's thread for them (false until
  /// they come), or reads or draws them now when no file holds them.
  bool PixelsAtHand(int page);
  void DropTextures(Page& page);
  bool _uploadAhead = true;  // false once the display refused a page made ahead
  std::set<std::string> _wantedGroups;
  int _latePages = 0;

  std::vector<Family> _families;
  void Publish(Entry& entry) const;

  std::vector<Entry> _entries;
  std::unordered_map<std::string, size_t> _byName;
  std::vector<Page> _pages;
  std::vector<Plan> _plans;
  std::string _cacheFolder;
  std::string _shippedFolder;
  std::string _pagesFolder;           // the folder that holds the pages laid out now, when one does
  std::array<uint8_t, 16> _layout{};  // the cache's key for the pages laid out now
  bool _cached = false;               // a folder holds the pages laid out now
  float _worldDensity = 64;
  float _canvasDensity = 1;
  int _pageSize = 2048;
  bool _stale = true;
  bool _artLoaded = false;
  std::vector<std::string> _artErrors;
};

}  // namespace korvath
