#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace korvath {

class ContentErrors;
class GameObject;

/// The templates: objects described in templates/<name>.xml (one `<object>` each), loaded on first use and
/// kept outside the scene, never woken. A template may extend another with `from`. One with faults is refused:
/// every fault is reported and the template reads as missing.
class Templates {
 public:
  /// The template, or null with its faults logged.
  static GameObject* Get(std::string_view name);
  /// The template, or null with its faults added to `errors`.
  static GameObject* Find(std::string_view name, ContentErrors& errors);
  /// Adds a template from text (tests and tools); faults go to `errors`.
  static GameObject* Define(std::string_view name, std::string_view xml, ContentErrors& errors);
  /// Every template file's name.
  static std::vector<std::string> Names();
  /// Destroys every loaded template.
  static void Clear();
};

}  // namespace korvath
