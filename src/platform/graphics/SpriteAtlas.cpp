#include "platform/graphics/SpriteAtlas.h"

#include <SDL.h>
#include <cairo.h>
#include <librsvg/rsvg.h>
#include <malloc.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/content/Assets.h"
#include "platform/content/Content.h"
#include "platform/content/ContentCheck.h"
#include "platform/graphics/AtlasCache.h"
#include "platform/graphics/AtlasPacker.h"
#include "platform/graphics/Display.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SvgFamily.h"
#include "platform/support/Log.h"
#include "platform/support/Md5.h"
#include "platform/support/Parallel.h"

namespace korvath {
namespace {

constexpr int kPadding = 1;  // between slots; each slot has a clear pixel of its own on every side too
// A wanted group's page goes up so many rows a frame: 2 MB at 2048 pixels a row, a few milliseconds to copy.
constexpr int kBandRows = 256;

// The page group a family's root element names (`data-atlas-group="..."`), or none.
std::string GroupOf(std::string_view svg) {
  size_t root = svg.find("<svg");
  size_t end = root == std::string_view::npos ? root : svg.find('>', root);
  if (end == std::string_view::npos) return "";
  std::string_view tag = svg.substr(root, end - root);
  constexpr std::string_view kAttribute = " data-atlas-group=\"";
  size_t at = tag.find(kAttribute);
  if (at == std::string_view::npos) return "";
  size_t value = at + kAttribute.size(), close = tag.find('"', value);
  return close == std::string_view::npos ? "" : std::string(tag.substr(value, close - value));
}

bool IsCanvasFamily(std::string_view family) { return family == "ui" || family.starts_with("ui_"); }

uint32_t Grey(uint32_t pixel) {
  uint32_t a = pixel >> 24, r = (pixel >> 16) & 255, g = (pixel >> 8) & 255, b = pixel & 255;
  uint32_t y = (r * 77 + g * 150 + b * 29) >> 8;  // still premultiplied: a weighted sum of premultiplied channels
  return (a << 24) | (y << 16) | (y << 8) | y;
}

// The clear ring around a slot takes the colours just inside it, so that filtering at the edge of a sprite that
// tiles (ground, scenery strips) blends with itself instead of with nothing.
void ExtrudeBorder(uint32_t* page, int pageSize, glm::ivec2 at, glm::ivec2 size) {
  if (size.x < 3 || size.y < 3) return;
  auto pixel = [&](int x, int y) -> uint32_t& { return page[(at.y + y) * pageSize + at.x + x]; };
  for (int x = 1; x < size.x - 1; ++x) {
    pixel(x, 0) = pixel(x, 1);
    pixel(x, size.y - 1) = pixel(x, size.y - 2);
  }
  for (int y = 0; y < size.y; ++y) {
    pixel(0, y) = pixel(1, y);
    pixel(size.x - 1, y) = pixel(size.x - 2, y);
  }
}

std::shared_ptr<uint32_t[]> ZeroedPixels(int pageSize, int rows) {
  const size_t count = static_cast<size_t>(pageSize) * static_cast<size_t>(rows);
  auto* pixels = static_cast<uint32_t*>(std::calloc(count, sizeof(uint32_t)));
  if (!pixels) throw std::bad_alloc();
  return {pixels, [](uint32_t* taken) { std::free(taken); }};
}

// Sprites must be loadable by name before any code has asked for the atlas.
const bool kLoaderRegistered = (SpriteAtlas::Get(), true);

// "file:line: reason" as the content check keeps it.
void AddError(ContentErrors& errors, const std::string& text) {
  size_t first = text.find(':'), second = first == std::string::npos ? first : text.find(':', first + 1);
  int line = second == std::string::npos ? 0 : std::atoi(text.c_str() + first + 1);
  if (line > 0)
    errors.Add(text.substr(0, first), line, text.substr(second + 2));
  else
    errors.Add(text, 0, "refused");
}

const bool kCheckAdded = (ContentCheck::AddStep("art",
                                                [](ContentErrors& errors) {
                                                  for (const std::string& error : SpriteAtlas::Get().LoadArt())
                                                    AddError(errors, error);
                                                }),
                          true);

}  // namespace

SpriteAtlas& SpriteAtlas::Get() {
  static SpriteAtlas& atlas = []() -> SpriteAtlas& {
    static SpriteAtlas& instance = *new SpriteAtlas();  // never destroyed: sprites may outlive it at exit
    Display::Closing.Add(+[] { SpriteAtlas::Get().ReleaseTextures(); });
    Assets::RegisterLoader<Sprite>(
        [](std::string_view name, std::string& error) { return SpriteAtlas::Get().Make(name, error); });
    return instance;
  }();
  return atlas;
}

SpriteAtlas::~SpriteAtlas() = default;  // textures die with the renderer

std::vector<std::string> SpriteAtlas::LoadFolder(const std::string& folder) {
  std::vector<std::string> errors;
  std::error_code failure;
  if (!std::filesystem::is_directory(folder, failure)) return errors;  // content without art is allowed
  std::vector<std::filesystem::path> files;
  for (const auto& item : std::filesystem::directory_iterator(folder, failure))
    if (item.path().extension() == ".svg") files.push_back(item.path());
  if (failure) errors.push_back(folder + ": " + failure.message());
  std::sort(files.begin(), files.end());
  // Measuring a document is most of the work, and documents share nothing: several at a time, those with text
  // on this thread.
  std::vector<std::string> texts(files.size()), failures(files.size());
  std::vector<bool> readable(files.size());
  std::vector<size_t> order;
  for (size_t i = 0; i < files.size(); ++i) {
    std::ifstream file(files[i], std::ios::binary);
    readable[i] = file.is_open();
    if (!readable[i]) {
      failures[i] = files[i].string() + ": cannot be read";
      continue;
    }
    std::stringstream text;
    text << file.rdbuf();
    texts[i] = text.str();
  }
  for (size_t i = 0; i < files.size(); ++i)
    if (SvgFamily::HasText(texts[i])) order.push_back(i);
  const size_t withText = order.size();
  for (size_t i = 0; i < files.size(); ++i)
    if (!SvgFamily::HasText(texts[i])) order.push_back(i);
  std::vector<Family> read(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    read[i].name = files[i].stem().string();
    read[i].text = std::move(texts[i]);
    read[i].hasText = SvgFamily::HasText(read[i].text);
    read[i].group = GroupOf(read[i].text);
  }
  // An unchanged art folder was measured at an earlier start.
  std::string keyed =
      fmt::format("measures 1|rsvg {}.{}.{}|", LIBRSVG_MAJOR_VERSION, LIBRSVG_MINOR_VERSION, LIBRSVG_MICRO_VERSION);
  for (Family& family : read) {
    family.digest = Md5({reinterpret_cast<const uint8_t*>(family.text.data()), family.text.size()});
    keyed += family.name + "|";
    keyed.append(reinterpret_cast<const char*>(family.digest.data()), family.digest.size());
  }
  const AtlasCache::Key key = Md5({reinterpret_cast<const uint8_t*>(keyed.data()), keyed.size()});
  AtlasCache::Measures measures;
  const bool allRead = std::find(readable.begin(), readable.end(), false) == readable.end();
  auto readFrom = [&](const std::string& kept) {
    return !kept.empty() && allRead && AtlasCache::ReadMeasures(kept, key, measures) && measures.size() == files.size();
  };
  const bool remembered = readFrom(_shippedFolder) || readFrom(_cacheFolder);
  if (remembered) {
    for (size_t i = 0; i < files.size(); ++i) read[i].measured = std::move(measures[i]);
  } else {
    Parallel::ForEach(
        order.size(),
        [&](size_t k) {
          size_t i = order[k];
          if (!readable[i]) return;
          read[i].svg = SvgFamily::Parse(read[i].text, files[i].string(), failures[i]);
          if (read[i].svg) read[i].measured = read[i].svg->Entries();
        },
        withText);
  }
  bool whole = true;
  measures.clear();
  for (size_t i = 0; i < files.size(); ++i) {
    bool parsed = remembered || read[i].svg;
    if (parsed) measures.push_back(read[i].measured);
    if (!parsed || !Adopt(std::move(read[i]), failures[i])) {
      errors.push_back(failures[i]);
      whole = false;
    }
  }
  if (!remembered && whole && !_cacheFolder.empty()) AtlasCache::WriteMeasures(_cacheFolder, key, measures);
  return errors;
}

bool SpriteAtlas::LoadFamily(const std::string& family, const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = path + ": cannot be read";
    return false;
  }
  std::stringstream text;
  text << file.rdbuf();
  return LoadFamilyText(family, text.str(), error);
}

bool SpriteAtlas::LoadFamilyText(const std::string& family, std::string_view text, std::string& error) {
  Family added;
  added.svg = SvgFamily::Parse(text, family + ".svg", error);
  if (!added.svg) return false;
  added.name = family;
  added.text = std::string(text);
  added.digest = Md5({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  added.measured = added.svg->Entries();
  added.hasText = added.svg->HasText();
  added.group = GroupOf(text);
  return Adopt(std::move(added), error);
}

bool SpriteAtlas::Adopt(Family added, std::string& error) {
  const std::string& family = added.name;
  for (const Family& known : _families) {
    if (known.name != family) continue;
    error = family + ".svg: the family is already loaded";
    return false;
  }
  added.canvasUnits = IsCanvasFamily(family);
  float svgUnitsPerUnit = added.canvasUnits ? 1.0f : 64.0f;
  const auto& svgEntries = added.measured;
  for (size_t i = 0; i < svgEntries.size(); ++i) {
    const SvgFamily::Entry& source = svgEntries[i];
    std::string name = family + "/" + source.id;
    if (_byName.count(name)) {
      error = fmt::format("{}.svg:{}: sprite '{}' is defined twice", family, source.line, source.id);
      return false;
    }
  }
  for (size_t i = 0; i < svgEntries.size(); ++i) {
    const SvgFamily::Entry& source = svgEntries[i];
    Entry entry;
    entry.name = family + "/" + source.id;
    entry.family = static_cast<int>(_families.size());
    entry.svgEntry = static_cast<int>(i);
    entry.svgUnitsPerUnit = svgUnitsPerUnit;
    if (!source.empty) {
      // Document y points down, the world's up.
      glm::dvec2 low = source.inkMin - source.pivot, high = source.inkMax - source.pivot;
      entry.min = glm::vec2(low.x, -high.y) / svgUnitsPerUnit;
      entry.max = glm::vec2(high.x, -low.y) / svgUnitsPerUnit;
    }
    _byName[entry.name] = _entries.size();
    _entries.push_back(std::move(entry));
  }
  _families.push_back(std::move(added));
  _stale = true;
  return true;
}

void SpriteAtlas::Clear() {
  ReleaseTextures();
  _pages.clear();
  _wantedGroups.clear();
  _plans.clear();
  _byName.clear();
  _entries.clear();
  _families.clear();
  _stale = true;
  _artLoaded = false;
  _artErrors.clear();
}

Sprite* SpriteAtlas::Find(std::string_view name) { return Assets::Load<Sprite>(name); }

std::vector<std::string> SpriteAtlas::LoadArt() {
  if (_artLoaded) return _artErrors;
  _artLoaded = true;
  _artErrors = LoadFolder(Content::Path("art"));
  return _artErrors;
}

std::unique_ptr<Sprite> SpriteAtlas::Make(std::string_view name, std::string& error) {
  if (_entries.empty() && !_artLoaded)
    for (const std::string& refused : LoadArt()) Log::Error("{}", refused);
  auto found = _byName.find(std::string(name));
  if (found == _byName.end()) {
    error = _entries.empty() ? "no art is loaded" : "no such sprite in the art";
    return nullptr;
  }
  Entry& entry = _entries[found->second];
  auto sprite = std::make_unique<Sprite>();
  sprite->SetName(entry.name);
  entry.sprite = sprite.get();
  Publish(entry);
  return sprite;
}

void SpriteAtlas::Publish(Entry& entry) const {
  Sprite* sprite = entry.sprite.Get();
  if (!sprite) return;
  sprite->_min = entry.min;
  sprite->_max = entry.max;
  sprite->_svgUnitsPerUnit = entry.svgUnitsPerUnit;
  sprite->_raster = entry.raster;
}

std::vector<std::string> SpriteAtlas::Names() const {
  std::vector<std::string> names;
  for (const Entry& entry : _entries) names.push_back(entry.name);
  return names;
}

float SpriteAtlas::SizeClass(float pixelsPerUnit) {
  if (!(pixelsPerUnit > 0)) return 1;
  return std::exp2(std::ceil(std::log2(pixelsPerUnit) * 4 - 1e-3f) / 4);
}

bool SpriteAtlas::SetDensity(float worldPixelsPerUnit, float canvasPixelsPerUnit) {
  float world = SizeClass(worldPixelsPerUnit), canvas = SizeClass(canvasPixelsPerUnit);
  if (world == _worldDensity && canvas == _canvasDensity) return false;
  _worldDensity = world;
  _canvasDensity = canvas;
  _stale = true;
  return true;
}

void SpriteAtlas::SetPageSize(int pixels) {
  if (pixels == _pageSize) return;
  _pageSize = pixels;
  _stale = true;
}

void SpriteAtlas::Rasterise() {
  if (!_stale) return;
  _stale = false;
  ReleaseTextures();
  _pages.clear();
  LayOut();
  _layout = LayoutDigest();
  _cached = FindPages();
  _latePages = 0;
  if (!_cached) {
    // Every page now, and kept for the next start while the game goes on.
    for (Page& page : _pages) page.pixels = ZeroedPixels(_pageSize, page.rows);
    Draw(std::vector<bool>(_pages.size(), true));
    if (!_cacheFolder.empty() && !_pages.empty()) {
      std::vector<AtlasCache::Page> pages;
      for (const Page& page : _pages) pages.push_back({page.pixels, page.rows});
      AtlasCache::WriteLater(_cacheFolder, _layout, _pageSize, std::move(pages));
    }
  }
  for (Entry& entry : _entries) Publish(entry);
  Rebuilt.Invoke();
}

void SpriteAtlas::LayOut() {
  _plans.clear();
  std::vector<glm::ivec2> sizes;
  std::vector<int> groups;
  std::map<std::string, int> groupIds{{"", 0}};  // the families without a group come first
  for (const Family& family : _families) groupIds.emplace(family.group, 0);
  int nextGroup = 0;
  for (auto& [name, id] : groupIds) id = nextGroup++;
  const int largest = _pageSize - 2 * kPadding;
  for (size_t e = 0; e < _entries.size(); ++e) {
    Entry& entry = _entries[e];
    entry.raster = {};
    const Family& family = _families[static_cast<size_t>(entry.family)];
    const SvgFamily::Entry& source = family.measured[static_cast<size_t>(entry.svgEntry)];
    if (source.empty) continue;
    double density = family.canvasUnits ? _canvasDensity : _worldDensity;
    double scale = density / entry.svgUnitsPerUnit;
    glm::dvec2 ink = source.inkMax - source.inkMin;
    double fit = std::min((largest - 4) / (ink.x * scale), (largest - 4) / (ink.y * scale));
    if (fit < 1) scale *= fit;  // a sprite larger than a page is drawn coarser rather than refused
    glm::dvec2 low = (source.inkMin - source.pivot) * scale, high = (source.inkMax - source.pivot) * scale;
    Plan plan{e, scale, glm::ivec2(std::floor(low.x), std::floor(low.y)) - 1,
              glm::ivec2(std::ceil(high.x), std::ceil(high.y)) + 1};
    _plans.push_back(plan);
    sizes.push_back(plan.high - plan.low);
    groups.push_back(groupIds[family.group]);
  }
  // Group by group: what is shown together is drawn from few pages, which saves textures and draw calls.
  auto placements = AtlasPacker::Pack(sizes, _pageSize, kPadding, &groups);
  const std::vector<int> rows = AtlasPacker::PageHeights(sizes, placements, kPadding);
  _pages.resize(rows.size());
  for (size_t page = 0; page < rows.size(); ++page) _pages[page].rows = rows[page];
  for (size_t i = 0; i < _plans.size(); ++i) {
    Plan& plan = _plans[i];
    plan.page = placements[i].page;
    plan.position = placements[i].position;
    if (plan.page < 0) continue;
    Page& page = _pages[static_cast<size_t>(plan.page)];
    page.group = _families[static_cast<size_t>(_entries[plan.entry].family)].group;  // one group a page
    glm::ivec2 size = plan.high - plan.low;
    float toUnits = 1.0f / static_cast<float>(plan.scale * _entries[plan.entry].svgUnitsPerUnit);
    Sprite::Raster& raster = _entries[plan.entry].raster;
    raster.page = plan.page;
    raster.quadMin = glm::vec2(plan.low.x, -plan.high.y) * toUnits;
    raster.quadMax = glm::vec2(plan.high.x, -plan.low.y) * toUnits;
    raster.pageTexels = glm::vec2(static_cast<float>(_pageSize), static_cast<float>(page.rows));
    raster.uvMin = glm::vec2(plan.position) / raster.pageTexels;
    raster.uvMax = glm::vec2(plan.position + size) / raster.pageTexels;
  }
}

// Whatever decides a page's pixels: the art's text, the densities, the layout, and the libraries that draw.
std::array<uint8_t, 16> SpriteAtlas::LayoutDigest() const {
  std::string bytes = fmt::format("atlas 2|{}|{}|{}|rsvg {}.{}.{}|cairo {}|", _pageSize, _worldDensity, _canvasDensity,
                                  LIBRSVG_MAJOR_VERSION, LIBRSVG_MINOR_VERSION, LIBRSVG_MICRO_VERSION, cairo_version());
  for (const Family& family : _families) {
    bytes += family.name;
    bytes.append(reinterpret_cast<const char*>(family.digest.data()), family.digest.size());
  }
  for (const Plan& plan : _plans)
    bytes += fmt::format("|{} {} {} {} {} {} {} {} {}", _entries[plan.entry].name, plan.scale, plan.low.x, plan.low.y,
                         plan.high.x, plan.high.y, plan.page, plan.position.x, plan.position.y);
  return Md5({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

void SpriteAtlas::Draw(const std::vector<bool>& pages) {
  // Each family is drawn on one thread (a document is not to be drawn from two at once), several families at a
  // time; slots never overlap, so the threads share the pages without a lock.
  std::vector<std::vector<size_t>> byFamily(_families.size());
  for (size_t i = 0; i < _plans.size(); ++i)
    if (_plans[i].page >= 0 && pages[static_cast<size_t>(_plans[i].page)])
      byFamily[static_cast<size_t>(_entries[_plans[i].entry].family)].push_back(i);
  std::vector<std::string> failures(_families.size());
  const int stride = _pageSize * 4;
  auto drawFamily = [&](size_t family) {
    for (size_t i : byFamily[family]) {
      const Plan& plan = _plans[i];
      const Entry& entry = _entries[plan.entry];
      const SvgFamily::Entry& source = _families[family].measured[static_cast<size_t>(entry.svgEntry)];
      glm::ivec2 size = plan.high - plan.low;
      uint32_t* pixels = _pages[static_cast<size_t>(plan.page)].pixels.get();
      uint8_t* origin = reinterpret_cast<uint8_t*>(pixels) + plan.position.y * stride + plan.position.x * 4;
      cairo_surface_t* surface =
          cairo_image_surface_create_for_data(origin, CAIRO_FORMAT_ARGB32, size.x, size.y, stride);
      cairo_t* cairo = cairo_create(surface);
      glm::dvec2 documentOrigin = source.pivot + glm::dvec2(plan.low) / plan.scale;
      const SvgFamily* document = Document(_families[family]);
      if (!document || !document->Render(source, cairo, documentOrigin, plan.scale))
        failures[family] +=
            fmt::format("{}.svg:{}: sprite '{}' could not be drawn\n", _families[family].name, source.line, source.id);
      cairo_destroy(cairo);
      cairo_surface_flush(surface);
      cairo_surface_destroy(surface);
      ExtrudeBorder(pixels, _pageSize, plan.position, size);
    }
  };
  std::vector<size_t> order;
  for (size_t family = 0; family < _families.size(); ++family)
    if (!byFamily[family].empty() && _families[family].hasText) order.push_back(family);
  const size_t withText = order.size();
  for (size_t family = 0; family < _families.size(); ++family)
    if (!byFamily[family].empty() && !_families[family].hasText) order.push_back(family);
  Parallel::ForEach(
      order.size(), [&](size_t k) { drawFamily(order[k]); }, withText);
  for (const std::string& failure : failures)
    if (!failure.empty()) Log::Error("{}", failure.substr(0, failure.size() - 1));
}

const SvgFamily* SpriteAtlas::Document(Family& family) {
  if (family.svg) return family.svg.get();
  std::string error;
  family.svg = SvgFamily::Parse(family.text, family.name + ".svg", error);
  if (!family.svg) Log::Error("{}", error);
  return family.svg.get();
}

bool SpriteAtlas::TakeRead(Page& page) {
  if (!page.reading) return true;
  if (!page.reading->done.load(std::memory_order_acquire)) return false;
  if (page.reading->read && !page.pixels) page.pixels = std::move(page.reading->pixels);
  page.reading.reset();
  return true;
}

bool SpriteAtlas::PixelsAtHand(int index) {
  Page& page = _pages.at(static_cast<size_t>(index));
  if (!page.pixels) page.pixels = page.released.lock();
  if (page.pixels) return true;
  if (!TakeRead(page)) return false;
  if (page.pixels) return true;
  if (!_cached) _cached = FindPages();
  if (_cached && !page.reading) {
    page.reading =
        AtlasCache::ReadLater(_pagesFolder, _layout, _pageSize, index, page.rows, ZeroedPixels(_pageSize, page.rows));
    return false;
  }
  EnsurePixels(index);
  return true;
}

uint32_t* SpriteAtlas::EnsurePixels(int index) {
  Page& page = _pages.at(static_cast<size_t>(index));
  if (!page.pixels) page.pixels = page.released.lock();
  if (!page.pixels && page.reading) {
    AtlasCache::Wait();  // it is wanted now: the read asked for ahead is nearly done
    TakeRead(page);
  }
  if (page.pixels) return page.pixels.get();
  page.pixels = ZeroedPixels(_pageSize, page.rows);
  // The pages drawn at this start may have been written since.
  if (!_cached) _cached = FindPages();
  if (_cached && AtlasCache::ReadPage(_pagesFolder, _layout, _pageSize, index, page.rows, page.pixels.get()))
    return page.pixels.get();
  if (_cached) {
    Log::Info("The kept art does not match; drawing it again");
    if (_pagesFolder == _shippedFolder) {
      _shippedFolder.clear();  // not ours to remove; the cache folder serves from now on
    } else {
      // A file that does not match is of no use to a later start either: the next one draws and writes anew.
      std::error_code failure;
      std::filesystem::remove(AtlasCache::FileFor(_pagesFolder, _layout), failure);
    }
    _cached = false;
  }
  std::vector<bool> pages(_pages.size(), false);
  pages[static_cast<size_t>(index)] = true;
  Draw(pages);
  return page.pixels.get();
}

bool SpriteAtlas::FindPages() {
  _pagesFolder.clear();
  for (const std::string* folder : {&_shippedFolder, &_cacheFolder}) {
    std::error_code failure;
    if (folder->empty() || !std::filesystem::is_regular_file(AtlasCache::FileFor(*folder, _layout), failure)) continue;
    _pagesFolder = *folder;
    return true;
  }
  return false;
}

const uint32_t* SpriteAtlas::PagePixels(int page) { return EnsurePixels(page); }

void SpriteAtlas::ReleaseUploadedPixels() {
  // Only pages that can be read back go: without the cache a grey look or a new display would draw them again.
  if (std::none_of(_pages.begin(), _pages.end(), [](const Page& page) { return page.pixels != nullptr; })) return;
  if (!_cached) {
    _cached = FindPages();
    if (!_cached) return;  // not written yet, or no folder to write to
    // Drawn and kept: the documents are read again only if a page must be drawn anew.
    for (Family& family : _families) family.svg.reset();
  }
  bool released = false;
  for (Page& page : _pages) {
    // A page on its way up keeps its pixels until it is a whole texture.
    const bool awaited = page.group.empty() || Wanted(page.group);
    if (!page.pixels || (awaited && !page.TextureReady())) continue;
    page.released = page.pixels;
    page.pixels.reset();
    released = true;
  }
  // What drawing, reading and uploading pages left free in the allocator's pools goes back to the system: such
  // frames are few (the first, a world's first), and the pools would otherwise keep it for good.
  if (released) malloc_trim(0);
}

SDL_Texture* SpriteAtlas::Texture(int page, bool grey) {
  if (page < 0 || page >= PageCount()) return nullptr;
  Page& entry = _pages[static_cast<size_t>(page)];
  if (grey) {
    if (!entry.grey) entry.grey = MakeGrey(page);
    return entry.grey;
  }
  if (!entry.TextureReady()) {
    if (!entry.group.empty()) ++_latePages;
    if (!SendRows(page, entry.rows)) return nullptr;
  }
  return entry.texture;
}

bool SpriteAtlas::TextureReady(int page) const { return _pages.at(static_cast<size_t>(page)).TextureReady(); }

bool SpriteAtlas::UploadNext() {
  // What a frame let go goes now, unless the same frame wanted it again (a world left and its portal's flash laid).
  for (Page& page : _pages) {
    if (page.leaving && !Wanted(page.group)) DropTextures(page);
    page.leaving = false;
  }
  if (!_uploadAhead || !Display::Current()) return false;
  // The pages every screen shows first, whole, one a frame; then a band of a wanted group's page.
  for (bool ahead : {true, false}) {
    for (int page = 0; page < PageCount(); ++page) {
      const Page& entry = _pages[static_cast<size_t>(page)];
      if (entry.TextureReady() || entry.group.empty() != ahead || (!ahead && !Wanted(entry.group))) continue;
      if (!PixelsAtHand(page)) return true;  // read on the cache's thread meanwhile
      _uploadAhead = SendRows(page, ahead ? entry.rows : kBandRows);
      return _uploadAhead;
    }
  }
  return false;
}

void SpriteAtlas::WantGroup(const std::string& group, bool wanted) {
  if (wanted) {
    _wantedGroups.insert(group);
    return;
  }
  _wantedGroups.erase(group);
  for (Page& page : _pages) page.leaving = page.leaving || (!page.group.empty() && !Wanted(page.group));
}

SDL_Texture* SpriteAtlas::NewTexture(int page) {
  Display* display = Display::Current();
  if (!display) return nullptr;
  SDL_Texture* texture = SDL_CreateTexture(display->Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           _pageSize, _pages[static_cast<size_t>(page)].rows);
  if (!texture) {
    Log::Error("Could not make an atlas texture: {}", SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(display->BlendMode()));
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

bool SpriteAtlas::SendRows(int page, int rows) {
  Display* display = Display::Current();
  Page& entry = _pages[static_cast<size_t>(page)];
  if (!display) return false;
  if (!entry.texture) {
    entry.texture = NewTexture(page);
    entry.rowsSent = 0;
    if (!entry.texture) return false;
  }
  const int first = entry.rowsSent, count = std::min(rows, entry.rows - first);
  if (count <= 0) return true;
  const uint32_t* source = EnsurePixels(page) + static_cast<size_t>(first) * static_cast<size_t>(_pageSize);
  const SDL_Rect band{0, first, _pageSize, count};
  if (display->Premultiplied()) {
    SDL_UpdateTexture(entry.texture, &band, source, _pageSize * 4);
  } else {
    std::vector<uint32_t> pixels(source, source + static_cast<size_t>(_pageSize) * static_cast<size_t>(count));
    display->ForTextures(pixels);
    SDL_UpdateTexture(entry.texture, &band, pixels.data(), _pageSize * 4);
  }
  entry.rowsSent += count;
  return true;
}

SDL_Texture* SpriteAtlas::MakeGrey(int page) {
  Display* display = Display::Current();
  SDL_Texture* texture = NewTexture(page);
  if (!texture) return nullptr;
  const uint32_t* source = EnsurePixels(page);
  std::vector<uint32_t> pixels(
      source, source + static_cast<size_t>(_pageSize) * static_cast<size_t>(_pages[static_cast<size_t>(page)].rows));
  for (uint32_t& pixel : pixels) pixel = Grey(pixel);
  display->ForTextures(pixels);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), _pageSize * 4);
  return texture;
}

void SpriteAtlas::DropTextures(Page& page) {
  if (page.texture) SDL_DestroyTexture(page.texture);
  if (page.grey) SDL_DestroyTexture(page.grey);
  page.texture = page.grey = nullptr;
  page.rowsSent = 0;
  page.reading.reset();  // a read on its way ends on its own
}

void SpriteAtlas::ReleaseTextures() {
  for (Page& page : _pages) DropTextures(page);
}

}  // namespace korvath
