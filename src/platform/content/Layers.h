#pragma once
#include <string>
#include <string_view>

namespace korvath {

/// The names of the 32 physics layers, read from layers.xml in the content folder
/// (`<layers><layer index="10" name="Ground"/>...</layers>`), so content may write layer="Ground".
class Layers {
 public:
  /// The layer of that name, or -1.
  static int Find(std::string_view name);
  /// The name of a layer, or its number as text.
  static std::string Name(int layer);
  /// Forgets the names read so far; the next call reads them again.
  static void Reload();
};

}  // namespace korvath
