#pragma once
#include <pugixml.hpp>

#include <string>
#include <vector>

namespace korvath {

class ContentErrors;

/// The element children of a node, in order (comments and text left out).
std::vector<pugi::xml_node> Elements(pugi::xml_node node);

/// A content file, parsed, with what it takes to name the line of any of its elements.
class XmlFile {
 public:
  /// Reads and parses `path`; a missing file or bad XML is added to `errors` and leaves `Ok()` false.
  XmlFile(std::string path, ContentErrors& errors);
  /// Parses text in memory (tests); `path` names it in messages.
  XmlFile(std::string path, std::string_view text, ContentErrors& errors);

  bool Ok() const { return _ok; }
  const std::string& Path() const { return _path; }
  pugi::xml_node Root() const { return _document.document_element(); }
  int LineOf(pugi::xml_node node) const { return LineAt(node.offset_debug()); }
  int LineAt(ptrdiff_t offset) const;
  void Error(pugi::xml_node node, std::string reason, ContentErrors& errors) const;

 private:
  void Parse(ContentErrors& errors);

  std::string _path;
  std::string _text;
  pugi::xml_document _document;
  bool _ok = false;
};

}  // namespace korvath
