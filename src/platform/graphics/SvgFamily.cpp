/*
 * Turns the text of an SVG into a list of measured sprites and draws them one at a time through
 * cairo. pugixml finds the groups, their lines and their transforms, while librsvg, reached
 * through a table of function pointers, measures and paints. Parse has to come first: it opens the
 * library, makes the handle of the whole document and gives a sprite with a filter a cut-down
 * document in _own. Render later picks between the two through DocumentFor, which makes a cut-down
 * document's handle again when the scale differs from the last one.
 */
#include "platform/graphics/SvgFamily.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <fmt/format.h>
#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <type_traits>

#include "platform/support/SharedLibrary.h"

namespace korvath {
namespace {

// librsvg, opened when a document is first read rather than linked: a start that reads its art from the cache
// reads no document, and loading the library with its XML and Unicode libraries cost 3 MiB at every start.
struct Rsvg {
  decltype(&::rsvg_handle_new_from_data) new_from_data = nullptr;
  decltype(&::rsvg_handle_get_intrinsic_dimensions) get_intrinsic_dimensions = nullptr;
  decltype(&::rsvg_handle_get_geometry_for_layer) get_geometry_for_layer = nullptr;
  decltype(&::rsvg_handle_render_layer) render_layer = nullptr;
};

// The library; null when it cannot be opened (`why` says so).
const Rsvg* Library(std::string& why) {
  // Both statics are set once, by the first call, so a failed opening is remembered and reported
  // again rather than tried again. The string comes first because the initialiser below writes to
  // it.
  static std::string failure;
  static const Rsvg* library = []() -> const Rsvg* {
    static Rsvg rsvg;
    SharedLibrary shared;
    std::string reason;
    if (!shared.Open("librsvg-2.so.2", reason)) {
      failure = fmt::format("librsvg cannot be opened: {}", reason);
      return nullptr;
    }
    shared.Bind(rsvg.new_from_data, "rsvg_handle_new_from_data");
    shared.Bind(rsvg.get_intrinsic_dimensions, "rsvg_handle_get_intrinsic_dimensions");
    shared.Bind(rsvg.get_geometry_for_layer, "rsvg_handle_get_geometry_for_layer");
    shared.Bind(rsvg.render_layer, "rsvg_handle_render_layer");
    if (!shared.Whole()) failure = "librsvg lacks what the art calls";
    return shared.Whole() ? &rsvg : nullptr;
  }();
  why = failure;
  return library;
}

// The library once a document was read: every handle comes from it.
const Rsvg& Opened() {
  // Relies on Parse, which calls Library and gives up on null before it makes a handle; code that
  // has no handle yet must not come here.
  std::string ignored;
  return *Library(ignored);
}

using Affine = std::array<double, 6>;  // a b c d e f: x' = a x + c y + e, y' = b x + d y + f

// The product applies n first and m second. So translate(10, 0) times scale(2) sends (0, 0) to
// (10, 0), while scale(2) times translate(10, 0) sends it to (20, 0).
Affine Multiply(const Affine& m, const Affine& n) {
  return {m[0] * n[0] + m[2] * n[1], m[1] * n[0] + m[3] * n[1],        m[0] * n[2] + m[2] * n[3],
          m[1] * n[2] + m[3] * n[3], m[0] * n[4] + m[2] * n[5] + m[4], m[1] * n[4] + m[3] * n[5] + m[5]};
}

// Separators may be missing where a sign parts two values: from_chars stops at the first character
// that cannot continue the number, so "10-5" gives 10 and -5. One unreadable piece empties the
// whole list, which Operation then refuses, as none of its operations takes zero values.
std::vector<double> Numbers(std::string_view text) {
  std::vector<double> numbers;
  const char* at = text.data();
  const char* end = at + text.size();
  while (at < end) {
    if (std::isspace(static_cast<unsigned char>(*at)) || *at == ',') {
      ++at;
      continue;
    }
    double value = 0;
    auto [next, error] = std::from_chars(at, end, value);
    if (error != std::errc()) return {};
    numbers.push_back(value);
    at = next;
  }
  return numbers;
}

// The count of values matters as much as the name: translate(5) leaves y at 0, and scale(2) scales
// both axes. An unknown name or a wrong count gives nullopt, which makes TransformOrigin give up
// too.
std::optional<Affine> Operation(std::string_view name, const std::vector<double>& n) {
  if (name == "translate" && (n.size() == 1 || n.size() == 2)) return Affine{1, 0, 0, 1, n[0], n.size() > 1 ? n[1] : 0};
  if (name == "scale" && (n.size() == 1 || n.size() == 2)) return Affine{n[0], 0, 0, n.size() > 1 ? n[1] : n[0], 0, 0};
  if (name == "matrix" && n.size() == 6) return Affine{n[0], n[1], n[2], n[3], n[4], n[5]};
  if (name == "rotate" && (n.size() == 1 || n.size() == 3)) {
    double radians = n[0] * M_PI / 180, c = std::cos(radians), s = std::sin(radians);
    Affine rotation{c, s, -s, c, 0, 0};
    if (n.size() == 1) return rotation;
    // Works from right to left: bring the centre to (0, 0), turn, bring it back. rotate(90 10 0)
    // takes (0, 0) to (-10, 0), turns that to (0, -10) and ends at (10, -10), so a turn alone can
    // shift a pivot.
    Affine there{1, 0, 0, 1, n[1], n[2]}, back{1, 0, 0, 1, -n[1], -n[2]};
    return Multiply(Multiply(there, rotation), back);
  }
  if (name == "skewX" && n.size() == 1) return Affine{1, 0, std::tan(n[0] * M_PI / 180), 1, 0, 0};
  if (name == "skewY" && n.size() == 1) return Affine{1, std::tan(n[0] * M_PI / 180), 0, 1, 0, 0};
  return std::nullopt;
}

// Lines count from 1, so an offset with two line breaks before it gives 3. A negative offset,
// pugixml's sign that it has none, gives 0, and one past the end is cut to the text's length.
int LineOf(std::string_view text, ptrdiff_t offset) {
  if (offset < 0) return 0;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + std::min<ptrdiff_t>(offset, text.size()), '\n'));
}

bool UsesFilter(pugi::xml_node node) {
  if (node.attribute("filter")) return true;
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_element && UsesFilter(child)) return true;
  return false;
}

// Changes the tree in place, so Parse hands it a copy: the original keeps its filters for the
// sprites' own documents.
void RemoveFilters(pugi::xml_node node) {
  node.remove_attribute("filter");
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_element) RemoveFilters(child);
}

// Writes the tree back to text, since librsvg reads bytes and not pugixml nodes. The caller owns
// the returned reference and must release it; null means that librsvg refused the text.
RsvgHandle* HandleOf(const pugi::xml_document& document) {
  std::ostringstream text;
  document.save(text, "", pugi::format_raw);
  std::string bytes = text.str();
  return Opened().new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), nullptr);
}

// The sprite's ink in document units, measured in `handle` whose viewport (0, 0) is the document's `origin`.
bool Measure(RsvgHandle* handle, const std::string& id, glm::dvec2 origin, glm::dvec2 size, glm::dvec2& inkMin,
             glm::dvec2& inkMax, std::string& failureText) {
  // Callers pass the view box's size as the viewport, so one viewport unit is one document unit
  // and adding the origin is the whole conversion: with an origin of (-50, -50), ink at x = 10
  // lies at -40 in the document.
  RsvgRectangle viewport{0, 0, size.x, size.y}, ink{}, logical{};
  GError* failure = nullptr;
  std::string element = "#" + id;
  if (!Opened().get_geometry_for_layer(handle, element.c_str(), &viewport, &ink, &logical, &failure)) {
    failureText = failure ? failure->message : "unknown";
    if (failure) g_error_free(failure);
    return false;
  }
  inkMin = glm::dvec2(ink.x, ink.y) + origin;
  inkMax = inkMin + glm::max(glm::dvec2(ink.width, ink.height), glm::dvec2(0, 0));
  return true;
}

}  // namespace

std::optional<glm::dvec2> SvgFamily::TransformOrigin(std::string_view transform) {
  // Folds the operations from left to right into one matrix, whose last two terms are where (0, 0)
  // lands. "translate(10 20) scale(2)" gives (10, 20), and an empty text leaves the identity,
  // hence (0, 0).
  Affine total{1, 0, 0, 1, 0, 0};
  size_t at = 0;
  while (true) {
    size_t start = transform.find_first_not_of(" \t\n,", at);
    if (start == std::string_view::npos) break;
    size_t open = transform.find('(', start);
    size_t close = transform.find(')', start);
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::nullopt;
    std::string_view name = transform.substr(start, open - start);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
    auto operation = Operation(name, Numbers(transform.substr(open + 1, close - open - 1)));
    if (!operation) return std::nullopt;
    total = Multiply(total, *operation);
    at = close + 1;
  }
  return glm::dvec2(total[4], total[5]);
}

std::unique_ptr<SvgFamily> SvgFamily::Load(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = path + ": cannot be read";
    return nullptr;
  }
  std::stringstream text;
  text << file.rdbuf();
  return Parse(text.str(), path, error);
}

std::unique_ptr<SvgFamily> SvgFamily::Parse(std::string_view text, const std::string& name, std::string& error) {
  pugi::xml_document document;
  pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) {
    error = fmt::format("{}:{}: {}", name, LineOf(text, parsed.offset), parsed.description());
    return nullptr;
  }
  pugi::xml_node svg = document.child("svg");
  if (!svg) {
    error = name + ":1: not an SVG document";
    return nullptr;
  }
  std::string unopened;
  const Rsvg* rsvg = Library(unopened);
  if (!rsvg) {
    error = name + ":1: " + unopened;
    return nullptr;
  }
  // make_unique cannot reach the private constructor. From here on an early return releases the
  // family's handles through its destructor, but `unfiltered` below is a plain pointer and has to
  // be released by hand on each way out.
  auto family = std::unique_ptr<SvgFamily>(new SvgFamily());
  family->_hasText = HasText(text);
  Document& whole = family->_whole;
  GError* failure = nullptr;
  whole.handle = rsvg->new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &failure);
  if (!whole.handle) {
    error = fmt::format("{}:1: {}", name, failure ? failure->message : "librsvg refused the file");
    if (failure) g_error_free(failure);
    return nullptr;
  }
  gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
  RsvgLength width{}, height{};
  RsvgRectangle viewBox{};
  rsvg->get_intrinsic_dimensions(whole.handle, &hasWidth, &width, &hasHeight, &height, &hasViewBox, &viewBox);
  if (hasViewBox) {
    whole.viewBoxOrigin = {viewBox.x, viewBox.y};
    whole.viewportSize = {viewBox.width, viewBox.height};
  } else {
    whole.viewportSize = {hasWidth ? width.length : 100, hasHeight ? height.length : 100};
  }

  RsvgHandle* unfiltered = nullptr;  // the document without its filters, made for the first sprite with one
  // Direct children only: a group nested in a sprite is part of that sprite and gets no entry.
  for (pugi::xml_node group : svg.children("g")) {
    std::string id = group.attribute("id").value();
    if (id.empty()) continue;  // a group without a name is decoration of the sheet, not a sprite
    Entry entry;
    entry.id = id;
    entry.line = LineOf(text, group.offset_debug());
    if (pugi::xml_attribute transform = group.attribute("transform")) {
      // A transform that is present but unreadable fails the whole file, while a missing one
      // leaves the pivot at (0, 0).
      auto origin = TransformOrigin(transform.value());
      if (!origin) {
        error = fmt::format("{}:{}: sprite '{}' has a transform that cannot be read: {}", name, entry.line, id,
                            transform.value());
        if (unfiltered) g_object_unref(unfiltered);
        return nullptr;
      }
      entry.pivot = *origin;
    }
    std::string why;
    bool measured = false;
    // Measures the group without its filters, builds a small document around that ink, then
    // measures again in there with the filters on. If a step fails, `measured` stays false and the
    // whole document below takes over, with entry.document still -1.
    if (UsesFilter(group)) {
      if (!unfiltered) {
        pugi::xml_document copy;
        copy.reset(document);
        RemoveFilters(copy.document_element());
        unfiltered = HandleOf(copy);
      }
      // The view box of its own document: the unfiltered ink and half as much again on every side, room for
      // what a filter adds.
      glm::dvec2 low, high;
      if (unfiltered && Measure(unfiltered, id, whole.viewBoxOrigin, whole.viewportSize, low, high, why) &&
          high.x > low.x && high.y > low.y) {
        // Ink from (10, 10) to (50, 30) gives a margin of 0.5 * 40 + 1 = 21, a region origin of
        // (-11, -11) and a size of (83, 63). The extra 1 in the size makes up for what floor takes
        // off the origin, so the far margin is still covered.
        glm::dvec2 margin(0.5 * std::max(high.x - low.x, high.y - low.y) + 1);
        Document own;
        own.regionOrigin = glm::floor(low - margin);
        own.regionSize = glm::ceil(high - low + 2.0 * margin) + 1.0;
        // The copy keeps the shared shapes and styles and drops the other sprites, which it never draws.
        own.source = std::make_unique<pugi::xml_document>();
        own.source->reset(document);
        pugi::xml_node root = own.source->document_element();
        for (pugi::xml_node child = root.first_child(), next; child; child = next) {
          // Read before the removal, since remove_child destroys the node that the loop would step
          // on from.
          next = child.next_sibling();
          if (std::string_view(child.name()) == "g" && child.attribute("id") && id != child.attribute("id").value())
            root.remove_child(child);
        }
        root.remove_attribute("width");
        root.remove_attribute("height");
        // DocumentFor only sets this attribute's value, and pugixml ignores a value set on an
        // attribute that does not exist.
        if (!root.attribute("viewBox")) root.append_attribute("viewBox");
        // Stored before it has a handle, because DocumentFor finds it by its index in _own and
        // makes the handle there. `made` refers into the vector and is dead after pop_back.
        family->_own.push_back(std::move(own));
        const Document& made = family->DocumentFor(Entry{.document = static_cast<int>(family->_own.size() - 1)}, 1);
        if (made.handle &&
            Measure(made.handle, id, made.viewBoxOrigin, made.viewportSize, entry.inkMin, entry.inkMax, why)) {
          entry.document = static_cast<int>(family->_own.size() - 1);
          measured = true;
        } else {
          if (made.handle) g_object_unref(made.handle);
          family->_own.pop_back();
        }
      }
    }
    if (!measured &&
        !Measure(whole.handle, id, whole.viewBoxOrigin, whole.viewportSize, entry.inkMin, entry.inkMax, why)) {
      error = fmt::format("{}:{}: sprite '{}' cannot be measured: {}", name, entry.line, id, why);
      if (unfiltered) g_object_unref(unfiltered);
      return nullptr;
    }
    // Ink with width but no height, or the reverse, has no area and counts as empty.
    entry.empty = !(entry.inkMax.x > entry.inkMin.x && entry.inkMax.y > entry.inkMin.y);
    family->_entries.push_back(std::move(entry));
  }
  if (unfiltered) g_object_unref(unfiltered);
  return family;
}

// Document itself releases nothing, so _own can move its elements as it grows without a handle
// being released twice. An own handle is null when librsvg refused the text last written by
// DocumentFor.
SvgFamily::~SvgFamily() {
  if (_whole.handle) g_object_unref(_whole.handle);
  for (Document& own : _own)
    if (own.handle) g_object_unref(own.handle);
}

// Const to its callers, yet it replaces handles in the mutable _own, so two threads must not draw
// the same family at once. One handle is kept per document: drawing by turns at two scales parses
// the text again each time. A failed handle stays null and is tried again at the next call.
const SvgFamily::Document& SvgFamily::DocumentFor(const Entry& entry, double scale) const {
  if (entry.document < 0 || entry.document >= static_cast<int>(_own.size())) return _whole;
  Document& own = _own[static_cast<size_t>(entry.document)];
  if (own.scale == scale && own.handle) return own;
  if (own.handle) g_object_unref(own.handle);
  own.handle = nullptr;
  own.scale = scale;
  // With the whole view box at 0, a region at -11 and a scale of 1.5, floor(-16.5) / 1.5 gives
  // -11.33, which is 17 whole pixels out. The size below grows by the same 0.33, so the far edge
  // stays where it was.
  own.viewBoxOrigin = _whole.viewBoxOrigin + glm::floor((own.regionOrigin - _whole.viewBoxOrigin) * scale) / scale;
  own.viewportSize = own.regionSize + (own.regionOrigin - own.viewBoxOrigin);
  own.source->document_element().attribute("viewBox").set_value(
      fmt::format("{} {} {} {}", own.viewBoxOrigin.x, own.viewBoxOrigin.y, own.viewportSize.x, own.viewportSize.y)
          .c_str());
  own.handle = HandleOf(*own.source);
  return own;
}

bool SvgFamily::Render(const Entry& entry, cairo_t* cairo, glm::dvec2 documentOrigin, double scale) const {
  const Document& document = DocumentFor(entry, scale);
  if (!document.handle) return false;
  cairo_save(cairo);
  // The scale goes in before the shift, so the shift is in document units. With documentOrigin x
  // at 30 and a view box starting at -11 the shift is -41; at scale 2 the document's x = 35 then
  // lands on pixel (46 - 41) * 2 = 10.
  cairo_scale(cairo, scale, scale);
  // Viewport coordinates are document coordinates less the view box's origin.
  glm::dvec2 shift = -(documentOrigin - document.viewBoxOrigin);
  cairo_translate(cairo, shift.x, shift.y);
  RsvgRectangle viewport{0, 0, document.viewportSize.x, document.viewportSize.y};
  std::string element = "#" + entry.id;
  GError* failure = nullptr;
  bool ok = Opened().render_layer(document.handle, cairo, element.c_str(), &viewport, &failure);
  if (failure) g_error_free(failure);
  cairo_restore(cairo);
  return ok;
}

}  // namespace korvath
