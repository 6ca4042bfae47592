#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct _RsvgHandle;
struct _cairo;
namespace pugi {
class xml_document;
}

namespace korvath {

/// One SVG file of sprites: each top-level `<g id="name">` is a sprite. Its pivot is the group's origin, the point
/// that the group's own `transform` puts at (0, 0) of the group; a group without one pivots at the document's
/// origin. Measures each sprite's ink and draws it with librsvg.
///
/// librsvg gives a filter surfaces as large as the whole document at the drawing's scale, which makes a sprite
/// with a filter a hundred times dearer than one without; such a sprite is measured and drawn in a copy of the
/// document whose view box holds only its neighbourhood.
class SvgFamily {
 public:
  struct Entry {
    std::string id;
    int line = 0;             // in the file, for messages
    glm::dvec2 pivot{0, 0};   // in document units, y down
    glm::dvec2 inkMin{0, 0};  // the painted box, document units, y down
    glm::dvec2 inkMax{0, 0};
    bool empty = false;  // nothing painted
    int document = -1;   // a document of its own that it is measured and drawn in, or the family's
  };

  /// Reads and measures the file; null with `error` set ("file:line: reason") when it cannot be used.
  static std::unique_ptr<SvgFamily> Load(const std::string& path, std::string& error);
  /// The same from text already in memory (`name` only labels messages).
  static std::unique_ptr<SvgFamily> Parse(std::string_view text, const std::string& name, std::string& error);
  ~SvgFamily();
  SvgFamily(const SvgFamily&) = delete;
  SvgFamily& operator=(const SvgFamily&) = delete;

  const std::vector<Entry>& Entries() const { return _entries; }
  /// Some sprite writes text, which librsvg lays out with Pango: measure and draw such a family on the thread
  /// that lays out the game's other texts, since Pango keeps a font map per thread.
  bool HasText() const { return _hasText; }
  static bool HasText(std::string_view svg) { return svg.find("<text") != std::string_view::npos; }
  /// Draws one sprite into `cairo` with its document point `documentOrigin` at device (0, 0), `scale` pixels
  /// per document unit.
  bool Render(const Entry& entry, _cairo* cairo, glm::dvec2 documentOrigin, double scale) const;

  /// The point a transform attribute puts at the group's (0, 0); null when the text is not a transform.
  static std::optional<glm::dvec2> TransformOrigin(std::string_view transform);

 private:
  SvgFamily() = default;

  struct Document {
    _RsvgHandle* handle = nullptr;
    glm::dvec2 viewBoxOrigin{0, 0};  // document units at the viewport's (0, 0)
    glm::dvec2 viewportSize{0, 0};
    // A sprite's own document: its text, the neighbourhood it holds, and the scale `handle` was made for. Its
    // view box starts a whole number of pixels from the whole document's, so that librsvg's filter surfaces
    // fall on the same pixel grid and the sprite comes out as the whole document draws it.
    std::unique_ptr<pugi::xml_document> source;
    glm::dvec2 regionOrigin{0, 0}, regionSize{0, 0};
    double scale = 0;
  };
  const Document& DocumentFor(const Entry& entry, double scale) const;

  Document _whole;
  mutable std::vector<Document> _own;  // the sprites' own documents, remade when the scale changes
  std::vector<Entry> _entries;
  bool _hasText = false;
};

}  // namespace korvath
