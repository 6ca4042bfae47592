#include "platform/graphics/SvgFamily.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace korvath {
namespace {

using Affine = std::array<double, 6>;  // a b c d e f: x' = a x + c y + e, y' = b x + d y + f

Affine Multiply(const Affine& m, const Affine& n) {
  return {m[0] * n[0] + m[2] * n[1], m[1] * n[0] + m[3] * n[1],        m[0] * n[2] + m[2] * n[3],
          m[1] * n[2] + m[3] * n[3], m[0] * n[4] + m[2] * n[5] + m[4], m[1] * n[4] + m[3] * n[5] + m[5]};
}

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

std::optional<Affine> Operation(std::string_view name, const std::vector<double>& n) {
  if (name == "translate" && (n.size() == 1 || n.size() == 2)) return Affine{1, 0, 0, 1, n[0], n.size() > 1 ? n[1] : 0};
  if (name == "scale" && (n.size() == 1 || n.size() == 2)) return Affine{n[0], 0, 0, n.size() > 1 ? n[1] : n[0], 0, 0};
  if (name == "matrix" && n.size() == 6) return Affine{n[0], n[1], n[2], n[3], n[4], n[5]};
  if (name == "rotate" && (n.size() == 1 || n.size() == 3)) {
    double radians = n[0] * M_PI / 180, c = std::cos(radians), s = std::sin(radians);
    Affine rotation{c, s, -s, c, 0, 0};
    if (n.size() == 1) return rotation;
    Affine there{1, 0, 0, 1, n[1], n[2]}, back{1, 0, 0, 1, -n[1], -n[2]};
    return Multiply(Multiply(there, rotation), back);
  }
  if (name == "skewX" && n.size() == 1) return Affine{1, 0, std::tan(n[0] * M_PI / 180), 1, 0, 0};
  if (name == "skewY" && n.size() == 1) return Affine{1, std::tan(n[0] * M_PI / 180), 0, 1, 0, 0};
  return std::nullopt;
}

int LineOf(std::string_view text, ptrdiff_t offset) {
  if (offset < 0) return 0;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + std::min<ptrdiff_t>(offset, text.size()), '\n'));
}

}  // namespace

std::optional<glm::dvec2> SvgFamily::TransformOrigin(std::string_view transform) {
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
  auto family = std::unique_ptr<SvgFamily>(new SvgFamily());
  GError* failure = nullptr;
  family->_handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &failure);
  if (!family->_handle) {
    error = fmt::format("{}:1: {}", name, failure ? failure->message : "librsvg refused the file");
    if (failure) g_error_free(failure);
    return nullptr;
  }
  gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
  RsvgLength width{}, height{};
  RsvgRectangle viewBox{};
  rsvg_handle_get_intrinsic_dimensions(family->_handle, &hasWidth, &width, &hasHeight, &height, &hasViewBox, &viewBox);
  if (hasViewBox) {
    family->_viewBoxOrigin = {viewBox.x, viewBox.y};
    family->_viewportSize = {viewBox.width, viewBox.height};
  } else {
    family->_viewportSize = {hasWidth ? width.length : 100, hasHeight ? height.length : 100};
  }

  RsvgRectangle viewport{0, 0, family->_viewportSize.x, family->_viewportSize.y};
  for (pugi::xml_node group : svg.children("g")) {
    std::string id = group.attribute("id").value();
    if (id.empty()) continue;  // a group without a name is decoration of the sheet, not a sprite
    Entry entry;
    entry.id = id;
    entry.line = LineOf(text, group.offset_debug());
    if (pugi::xml_attribute transform = group.attribute("transform")) {
      auto origin = TransformOrigin(transform.value());
      if (!origin) {
        error = fmt::format("{}:{}: sprite '{}' has a transform that cannot be read: {}", name, entry.line, id,
                            transform.value());
        return nullptr;
      }
      entry.pivot = *origin;
    }
    RsvgRectangle ink{}, logical{};
    std::string element = "#" + id;
    if (!rsvg_handle_get_geometry_for_layer(family->_handle, element.c_str(), &viewport, &ink, &logical, &failure)) {
      error = fmt::format("{}:{}: sprite '{}' cannot be measured: {}", name, entry.line, id,
                          failure ? failure->message : "unknown");
      if (failure) g_error_free(failure);
      return nullptr;
    }
    entry.empty = ink.width <= 0 || ink.height <= 0;
    entry.inkMin = glm::dvec2(ink.x, ink.y) + family->_viewBoxOrigin;
    entry.inkMax = entry.inkMin + glm::dvec2(ink.width, ink.height);
    family->_entries.push_back(std::move(entry));
  }
  return family;
}

SvgFamily::~SvgFamily() {
  if (_handle) g_object_unref(_handle);
}

bool SvgFamily::Render(const Entry& entry, cairo_t* cairo, glm::dvec2 documentOrigin, double scale) const {
  cairo_save(cairo);
  cairo_scale(cairo, scale, scale);
  // Viewport coordinates are document coordinates less the view box's origin.
  glm::dvec2 shift = -(documentOrigin - _viewBoxOrigin);
  cairo_translate(cairo, shift.x, shift.y);
  RsvgRectangle viewport{0, 0, _viewportSize.x, _viewportSize.y};
  std::string element = "#" + entry.id;
  GError* failure = nullptr;
  bool ok = rsvg_handle_render_layer(_handle, cairo, element.c_str(), &viewport, &failure);
  if (failure) g_error_free(failure);
  cairo_restore(cairo);
  return ok;
}

}  // namespace korvath
