#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/content/ContentErrors.h"
#include "platform/content/XmlFile.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;
namespace fields_detail {
struct RefOps;
}

/// A reference read from content, resolved once everything it may point at has been built.
struct PendingRef {
  void* ref = nullptr;
  const fields_detail::RefOps* ops = nullptr;
  std::string text;
  std::string field;
  Ref<GameObject> owner;  // the described object, for relative paths; empty in tables
  const XmlFile* file = nullptr;
  ptrdiff_t offset = 0;
};

/// Something whose fields were loaded from content, checked against its rules once references are resolved.
struct LoadedEntry {
  Ref<Object> target;  // a component or an asset
  const XmlFile* file = nullptr;
  ptrdiff_t offset = 0;
  std::string typeName;  // as content names it
};

/// The state of one load: the faults found, the references still to resolve and what to check afterwards.
struct LoadContext {
  explicit LoadContext(ContentErrors& errors) : errors(errors) {}

  void Error(const XmlFile& in, pugi::xml_node node, std::string reason) const {
    in.Error(node, std::move(reason), errors);
  }

  ContentErrors& errors;
  const XmlFile* file = nullptr;   // the file being read
  bool inTemplate = false;         // templates cannot point into the scene
  std::vector<GameObject*> roots;  // the scene's roots being built, for "/" paths
  std::vector<PendingRef> refs;
  std::vector<const void*> unresolved;  // references already reported; the check passes over them
  std::vector<LoadedEntry> loaded;
};

}  // namespace korvath
