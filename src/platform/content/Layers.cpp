/*
 * Keeps a table of 32 names indexed by layer number and searches it in both directions. Find and
 * Name both go through Loaded, which parses layers.xml on the first call and again after a Reload.
 */
#include "platform/content/Layers.h"

#include <array>
#include <optional>

#include "platform/content/Content.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/XmlFile.h"

namespace korvath {
namespace {

std::optional<std::array<std::string, 32>>& Names() {
  static std::optional<std::array<std::string, 32>> names;
  return names;
}

const std::array<std::string, 32>& Loaded() {
  auto& names = Names();
  if (names) return *names;
  // Filled before parsing, so a file that fails still leaves 32 empty names and is not parsed
  // again until Reload.
  names.emplace();
  ContentErrors errors;
  XmlFile file(Content::Path("layers.xml"), errors);
  if (!file.Ok()) return *names;  // no names: layers are written as numbers
  for (pugi::xml_node layer : file.Root().children("layer")) {
    const int index = layer.attribute("index").as_int(-1);
    // A missing index reads as -1 and is skipped; a repeated one keeps the later name.
    if (index >= 0 && index < 32) (*names)[static_cast<size_t>(index)] = layer.attribute("name").value();
  }
  return *names;
}

}  // namespace

int Layers::Find(std::string_view name) {
  const auto& names = Loaded();
  for (size_t i = 0; i < names.size(); ++i)
    if (!names[i].empty() && names[i] == name) return static_cast<int>(i);
  return -1;
}

std::string Layers::Name(int layer) {
  const auto& names = Loaded();
  if (layer >= 0 && layer < 32 && !names[static_cast<size_t>(layer)].empty()) return names[static_cast<size_t>(layer)];
  return std::to_string(layer);
}

void Layers::Reload() { Names().reset(); }

}  // namespace korvath
