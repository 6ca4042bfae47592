/*
 * Loads a content file whole into memory and parses it with pugixml. Both constructors end in
 * Parse, which sets _ok only on success. The text stays in _text beside the tree, because LineAt
 * counts its newlines to turn a node's byte offset into a line.
 */
#include "platform/content/XmlFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/content/ContentErrors.h"
#include "platform/support/Log.h"

namespace korvath {

void ContentErrors::Log(size_t first) const {
  for (size_t i = first; i < _errors.size(); ++i) korvath::Log::Error("{}", _errors[i].Text());
}

std::vector<pugi::xml_node> Elements(pugi::xml_node node) {
  std::vector<pugi::xml_node> elements;
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_element) elements.push_back(child);
  return elements;
}

XmlFile::XmlFile(std::string path, ContentErrors& errors) : _path(std::move(path)) {
  std::ifstream in(_path, std::ios::binary);
  if (!in) {
    errors.Add(_path, 0, "cannot be read");
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  _text = text.str();
  Parse(errors);
}

XmlFile::XmlFile(std::string path, std::string_view text, ContentErrors& errors) : _path(std::move(path)), _text(text) {
  Parse(errors);
}

void XmlFile::Parse(ContentErrors& errors) {
  const pugi::xml_parse_result result =
      _document.load_buffer(_text.data(), _text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!result) {
    errors.Add(_path, LineAt(result.offset), fmt::format("bad XML: {}", result.description()));
    return;
  }
  _ok = true;
}

int XmlFile::LineAt(ptrdiff_t offset) const {
  if (offset < 0) return 0;
  const auto end = _text.begin() + std::min<ptrdiff_t>(offset, static_cast<ptrdiff_t>(_text.size()));
  return 1 + static_cast<int>(std::count(_text.begin(), end, '\n'));
}

void XmlFile::Error(pugi::xml_node node, std::string reason, ContentErrors& errors) const {
  errors.Add(_path, LineOf(node), std::move(reason));
}

}  // namespace korvath
