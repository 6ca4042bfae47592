#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Event.h"

namespace korvath {

class ContentErrors;
class GameObject;

/// Puts a scene together from scenes/<scene>/*.xml, one file per feature, read in name order. Each file is a
/// `<scene>` element of `<object>` elements. Every object is in the scene before the first wakes; then they
/// wake and enable in file and document order, parents before children.
class SceneLoader {
 public:
  /// Loads and places the scene; faults are logged (what is sound is still placed). False when there were any.
  static bool Load(std::string_view scene);
  /// Builds the scene's objects without placing them (nothing wakes); faults go to `errors`. The caller owns
  /// what `roots` receives (Scene::DestroyNow).
  static bool Build(std::string_view scene, ContentErrors& errors, std::vector<GameObject*>& roots);
  /// Every scene folder's name.
  static std::vector<std::string> Names();
  /// The last scene loaded.
  static const std::string& Current();

  /// Raised after a scene has been placed, with its name.
  static inline Event<const std::string&> Loaded;
};

}  // namespace korvath
