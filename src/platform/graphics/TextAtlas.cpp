/*
 * Packs the pixels of many texts onto shelves of a few textures and tells where each one lies. Add
 * finds a place through Put and PutOn, which may add a page or make one taller, and then Upload
 * copies the pixels. Owners hold a handle and ask Find for texture coordinates, which change when
 * a page grows or Compact moves the texts. Clear raises the generation, so handles from before it
 * are no longer held and removing them does nothing.
 */
#include "platform/graphics/TextAtlas.h"

#include <SDL.h>

#include <algorithm>

#include "platform/graphics/Display.h"
#include "platform/support/Log.h"

namespace korvath {
namespace {

constexpr int kPadding = 1;  // pixels around a text, so that filtering never reaches its neighbour

}  // namespace

// The callback is registered once, along with the first use. It comes back through Get, so it must
// not run before this initialiser has finished.
TextAtlas& TextAtlas::Get() {
  static TextAtlas& atlas = []() -> TextAtlas& {
    static TextAtlas& instance = *new TextAtlas();  // never destroyed: labels may outlive it at exit
    Display::Closing.Add(+[] { TextAtlas::Get().Clear(); });
    return instance;
  }();
  return atlas;
}

TextAtlas::Handle TextAtlas::Add(const std::vector<uint32_t>* pixels, int width, int height) {
  if (!Display::Current() || !pixels || width <= 0 || height <= 0) return {};
  // The border counts too, so the largest text that gets a place is 1022 pixels on a side.
  if (width + 2 * kPadding > kPageSize || height + 2 * kPadding > kPageSize) return {};
  int id;
  if (!_free.empty()) {
    id = _free.back();
    _free.pop_back();
  } else {
    id = static_cast<int>(_entries.size());
    _entries.emplace_back();
  }
  Entry& entry = _entries[static_cast<size_t>(id)];
  // Page -1 keeps the text out of the copying in Grow, which Put below may set off before the text
  // has a position.
  entry = {pixels, width, height, -1, -1, {0, 0}};
  if (!Put(entry)) {
    entry.pixels = nullptr;
    _free.push_back(id);
    return {};
  }
  ++_live;
  _liveArea += int64_t{width + 2 * kPadding} * (height + 2 * kPadding);
  Upload(entry);
  return {id, _generation};
}

// The generation changes only in Clear, not when an id is used again. An owner must therefore drop
// its handle after Remove, as the next Add may give the same id to another text.
bool TextAtlas::Holds(Handle handle) const {
  return handle.id >= 0 && handle.generation == _generation && static_cast<size_t>(handle.id) < _entries.size() &&
         _entries[static_cast<size_t>(handle.id)].pixels;
}

void TextAtlas::Remove(Handle handle) {
  if (!Holds(handle)) return;
  Entry& entry = _entries[static_cast<size_t>(handle.id)];
  Shelf& shelf = _pages[static_cast<size_t>(entry.page)].shelves[static_cast<size_t>(entry.shelf)];
  // Until the shelf is empty, the gap a text leaves in it is not used again, since PutOn only
  // appends at shelf.x.
  if (--shelf.live == 0) shelf.x = 0;  // an emptied shelf takes texts from its start again
  --_live;
  _liveArea -= int64_t{entry.width + 2 * kPadding} * (entry.height + 2 * kPadding);
  entry.pixels = nullptr;
  _free.push_back(handle.id);
}

// Leaves the border out of the coordinates. A 60 x 14 text at position (0, 0) on a page of 128
// rows spans v from 1/128 to 15/128; once the page has 256 rows the same text spans 1/256 to
// 15/256, so a Place must not be kept across an Add or a Compact.
TextAtlas::Place TextAtlas::Find(Handle handle) const {
  if (!Holds(handle)) return {};
  const Entry& entry = _entries[static_cast<size_t>(handle.id)];
  glm::vec2 topLeft = glm::vec2(entry.position + kPadding);
  const Page& page = _pages[static_cast<size_t>(entry.page)];
  const glm::vec2 size(float(kPageSize), float(page.rows));
  return {page.texture, topLeft / size, (topLeft + glm::vec2(entry.width, entry.height)) / size};
}

// Earlier pages are tried first, which lets the last ones run empty so that Compact can drop them.
bool TextAtlas::Put(Entry& entry) {
  for (size_t page = 0; page < _pages.size(); ++page)
    if (PutOn(static_cast<int>(page), entry)) return true;
  return AddPage() && PutOn(static_cast<int>(_pages.size()) - 1, entry);
}

bool TextAtlas::PutOn(int pageIndex, Entry& entry) {
  Page& page = _pages[static_cast<size_t>(pageIndex)];
  int width = entry.width + 2 * kPadding, height = entry.height + 2 * kPadding;
  // The lowest shelf that takes the text without wasting more than half its height again.
  int best = -1;
  for (size_t i = 0; i < page.shelves.size(); ++i) {
    const Shelf& shelf = page.shelves[i];
    if (shelf.height < height || shelf.x + width > kPageSize) continue;
    // A text 16 high with its border goes on a shelf in use of up to 24, but on an empty shelf of
    // any greater height. On equal heights the first shelf wins.
    if (shelf.live > 0 && shelf.height > height + height / 2) continue;
    if (best < 0 || shelf.height < page.shelves[static_cast<size_t>(best)].height) best = static_cast<int>(i);
  }
  if (best < 0) {
    if (page.nextY + height > kPageSize) return false;
    // Growing comes before the shelf is added, so a failure leaves both the page and the entry as
    // they were.
    if (page.nextY + height > page.rows && !Grow(pageIndex, page.nextY + height)) return false;
    page.shelves.push_back({page.nextY, height, 0, 0});
    page.nextY += height;
    best = static_cast<int>(page.shelves.size()) - 1;
  }
  Shelf& shelf = page.shelves[static_cast<size_t>(best)];
  entry.page = pageIndex;
  entry.shelf = best;
  entry.position = {shelf.x, shelf.y};
  shelf.x += width;
  ++shelf.live;
  return true;
}

SDL_Texture* TextAtlas::NewTexture(int rows) const {
  Display* display = Display::Current();
  if (!display) return nullptr;
  SDL_Texture* texture =
      SDL_CreateTexture(display->Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, rows);
  if (!texture) {
    Log::Error("a text page ({}x{}) could not be made: {}", kPageSize, rows, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(display->BlendMode()));
  return texture;
}

bool TextAtlas::AddPage() {
  SDL_Texture* texture = NewTexture(kFirstRows);
  if (!texture) return false;
  _pages.push_back({texture, kFirstRows, {}, 0});
  return true;
}

bool TextAtlas::Grow(int pageIndex, int rows) {
  Page& page = _pages[static_cast<size_t>(pageIndex)];
  // Doubles until the rows fit: a need of 300 takes 128 to 256 and then 512. Positions stay as
  // they are, so the texts can be copied to the same spots of the new texture.
  int grown = page.rows;
  while (grown < rows) grown *= 2;
  grown = std::min(grown, kPageSize);
  SDL_Texture* texture = NewTexture(grown);
  if (!texture) return false;
  _retired.push_back(page.texture);
  page.texture = texture;
  page.rows = grown;
  // Only the texts placed already: one on its way to a place (or to a new one, while packing) has none yet.
  for (const Entry& entry : _entries)
    if (entry.pixels && entry.page == pageIndex) Upload(entry);
  return true;
}

void TextAtlas::Upload(const Entry& entry) const {
  Display* display = Display::Current();
  if (!display) return;
  int width = entry.width + 2 * kPadding, height = entry.height + 2 * kPadding;
  static std::vector<uint32_t> padded;  // kept, so that it is not grown again for every text
  padded.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  // The border repeats the text's edge, so that filtering reads what it would at the edge of a texture of its own.
  for (int y = 0; y < height; ++y) {
    // For a text 14 high, y runs from 0 to 15: 0 and 1 both read row 0, and 14 and 15 both read
    // row 13. The columns work the same way.
    int row = std::clamp(y - kPadding, 0, entry.height - 1);
    for (int x = 0; x < width; ++x)
      padded[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
          (*entry.pixels)[static_cast<size_t>(row) * static_cast<size_t>(entry.width) +
                          static_cast<size_t>(std::clamp(x - kPadding, 0, entry.width - 1))];
  }
  // Works on the padded copy, so the owner's pixels stay as they were for the next upload.
  display->ForTextures(padded);
  SDL_Rect rect{entry.position.x, entry.position.y, width, height};
  SDL_UpdateTexture(_pages[static_cast<size_t>(entry.page)].texture, &rect, padded.data(), width * 4);
}

void TextAtlas::Compact() {
  if (Display::Current())
    for (SDL_Texture* texture : _retired) SDL_DestroyTexture(texture);
  _retired.clear();
  // From here on it is about packing, which a single page never gets, however many gaps it has.
  if (_pages.size() < 2) return;
  int64_t used = 0;
  for (const Page& page : _pages) used += int64_t{page.nextY} * kPageSize;
  // Two pages filled down to row 1000 claim 2,048,000 pixels, so they are packed once the live
  // texts with their borders cover less than 1,024,000.
  if (_liveArea * 2 >= used) return;
  // Tallest first, each text on the first shelf with room; the handles keep their ids.
  std::vector<int> order;
  for (size_t i = 0; i < _entries.size(); ++i)
    if (_entries[i].pixels) order.push_back(static_cast<int>(i));
  // Tall texts open the shelves, and shorter ones can then fill up what is left of them.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return _entries[static_cast<size_t>(a)].height > _entries[static_cast<size_t>(b)].height;
  });
  for (Page& page : _pages) {
    page.shelves.clear();
    page.nextY = 0;
  }
  // Every page number is reset before the first Put: if that Put grows a page, Grow would
  // otherwise copy texts to positions from the old packing.
  for (int id : order) _entries[static_cast<size_t>(id)].page = -1;
  for (int id : order) {
    Entry& entry = _entries[static_cast<size_t>(id)];
    if (!Put(entry)) {  // only when the display has gone, as every text had a place on these pages
      Clear();
      return;
    }
    Upload(entry);
  }
  // Pages go from the end only, as entries refer to their page by index.
  while (!_pages.empty() && _pages.back().shelves.empty()) {
    SDL_DestroyTexture(_pages.back().texture);
    _pages.pop_back();
  }
}

// The entries and the free ids have to go together, since a free id is an index into _entries.
void TextAtlas::Clear() {
  DestroyPages();
  _entries.clear();
  _free.clear();
  _live = 0;
  _liveArea = 0;
  ++_generation;
}

void TextAtlas::DestroyPages() {
  // Without a display the pointers are just dropped, as SDL destroys a renderer's textures along
  // with the renderer.
  if (Display::Current()) {
    for (Page& page : _pages)
      if (page.texture) SDL_DestroyTexture(page.texture);
    for (SDL_Texture* texture : _retired) SDL_DestroyTexture(texture);
  }
  _pages.clear();
  _retired.clear();
}

}  // namespace korvath
