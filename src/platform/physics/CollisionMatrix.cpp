/*
 * Reads the pairs of layers that must not meet from an XML table. Load parses the text, resolves
 * each token to a layer number and clears that pair in a fresh matrix, which replaces this one
 * only after the last entry has passed. Errors are logged with a line worked out from the parser's
 * byte offset.
 */
#include "platform/physics/CollisionMatrix.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "platform/support/Log.h"

namespace korvath {

namespace {

int LineOf(const std::string& text, ptrdiff_t offset) {
  if (offset < 0) return 0;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + std::min<ptrdiff_t>(offset, text.size()), '\n'));
}

}  // namespace

bool CollisionMatrix::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return true;  // no table: every layer meets every other
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  pugi::xml_document document;
  pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) {
    Log::Error("{}:{}: {}", path, LineOf(text, parsed.offset), parsed.description());
    return false;
  }
  pugi::xml_node root = document.child("layers");
  if (!root) {
    Log::Error("{}:1: the layer table needs a <layers> root", path);
    return false;
  }
  auto fail = [&](const pugi::xml_node& node, std::string_view reason) {
    Log::Error("{}:{}: {}", path, LineOf(text, node.offset_debug()), reason);
    return false;
  };
  // Names come from the same table, read by the content's layer list; numbers serve as well.
  auto resolve = [&](std::string_view token) {
    // Names are tried first, so a layer named "5" wins over the number 5.
    for (pugi::xml_node layer : root.children("layer"))
      if (token == layer.attribute("name").value()) return layer.attribute("index").as_int(-1);
    int number = -1;
    auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), number);
    // The whole token must be a number in range: "12" gives 12, while "12x" and "32" give -1.
    return error == std::errc() && end == token.data() + token.size() && number >= 0 && number < kLayerCount ? number
                                                                                                             : -1;
  };
  CollisionMatrix matrix;
  for (pugi::xml_node ignore : root.children("ignore")) {
    std::istringstream pair{std::string(ignore.attribute("layers").value())};
    std::string first, second, extra;
    // The third read must fail, so both "A" and "A B C" are refused.
    if (!(pair >> first >> second) || (pair >> extra)) return fail(ignore, "ignore needs two layers");
    int a = resolve(first), b = resolve(second);
    // Still needed after resolve, because a named layer's index attribute is returned without a
    // range check: index 40 stops here.
    if (a < 0 || a >= kLayerCount) return fail(ignore, fmt::format("unknown layer \"{}\"", first));
    if (b < 0 || b >= kLayerCount) return fail(ignore, fmt::format("unknown layer \"{}\"", second));
    matrix.Set(a, b, false);
  }
  *this = matrix;
  return true;
}

}  // namespace korvath
