#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace korvath {

/// Where content lives: the folder with scenes/, templates/, tables/, art/, audio/, texts/ and layers.xml.
/// $KORVATH_CONTENT overrides the built-in folder; tests and tools may set another.
class Content {
 public:
  static const std::string& Root();
  static void SetRoot(std::string root);
  /// Root()/relative.
  static std::string Path(std::string_view relative);
  /// The files below Root()/folder with that extension, as names relative to the folder without the
  /// extension ("hazards/geyser"), sorted.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);
};

}  // namespace korvath
