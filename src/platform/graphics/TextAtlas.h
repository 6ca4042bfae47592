#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

struct SDL_Texture;

namespace korvath {

/// Drawn texts shared out over a few large textures, so that the labels of a window go out in one draw call.
///
/// A text takes a place on a shelf of a page, with a border of its edge's pixels around it. A page full of texts that
/// have gone is packed again at the start of a frame (`Compact`), before anything asks where a text lies. Texts larger
/// than a page get no place: their owner draws them from a texture of its own. Pixels are premultiplied ARGB and are
/// kept by the owner for as long as the text holds its place (a packing copies them again).
///
/// A page's texture starts `kFirstRows` tall, which is all that a screen of a few labels needs, and doubles when a
/// shelf would not fit, up to the whole page, its texts copied to the taller texture: a step costs a frame the
/// making of a texture of that size, so that a window's first frame never pays for a whole page. The texture it
/// had stays until the next `Compact`, as texts placed before may have been drawn from it in the same frame.
class TextAtlas {
 public:
  static constexpr int kPageSize = 1024;
  static constexpr int kFirstRows = 128;

  struct Place {
    SDL_Texture* texture = nullptr;
    glm::vec2 uvMin{0, 0}, uvMax{0, 0};
  };
  /// A text's place: valid while its generation is the atlas's.
  struct Handle {
    int id = -1;
    uint32_t generation = 0;
  };

  static TextAtlas& Get();

  /// Places `width` x `height` pixels (kept alive by the caller until Remove); an empty handle when they do not
  /// fit a page or no display draws.
  Handle Add(const std::vector<uint32_t>* pixels, int width, int height);
  void Remove(Handle handle);
  bool Holds(Handle handle) const;
  /// Where a held text lies now.
  Place Find(Handle handle) const;

  /// Packs the texts again when most of the pages' space belongs to texts that have gone.
  void Compact();
  /// Forgets every text and texture (the display closes).
  void Clear();

  int PageCount() const { return static_cast<int>(_pages.size()); }
  /// The height of a page's texture.
  int PageRows(int page) const { return _pages.at(static_cast<size_t>(page)).rows; }
  int TextCount() const { return _live; }

 private:
  struct Shelf {
    int y, height, x, live;
  };
  struct Page {
    SDL_Texture* texture = nullptr;
    int rows = 0;  // of the texture
    std::vector<Shelf> shelves;
    int nextY = 0;
  };
  struct Entry {
    const std::vector<uint32_t>* pixels = nullptr;  // null: free
    int width = 0, height = 0;
    int page = -1, shelf = -1;
    glm::ivec2 position{0, 0};
  };

  bool Put(Entry& entry);
  bool PutOn(int pageIndex, Entry& entry);
  bool AddPage();
  /// Gives the page a texture of at least `rows` rows, with its placed texts on it.
  bool Grow(int pageIndex, int rows);
  SDL_Texture* NewTexture(int rows) const;
  void Upload(const Entry& entry) const;
  void DestroyPages();

  std::vector<Page> _pages;
  std::vector<SDL_Texture*> _retired;  // of pages that grew, destroyed at the next Compact
  std::vector<Entry> _entries;
  std::vector<int> _free;
  int _live = 0;
  int64_t _liveArea = 0;
  uint32_t _generation = 1;
};

}  // namespace korvath
