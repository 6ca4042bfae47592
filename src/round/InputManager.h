#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace korvath {

class GameObject;

/// The one place where the game reads the touch and the back key. Each frame it looks at touch 0 only: its
/// beginning is raised with the interface objects under the pointer (none: the play field was tapped), its end
/// once; the back key (Escape) is raised when it went down this frame.
class InputManager final : public Component {
 public:
  /// The interface objects under the touch, topmost first; empty for a tap on the play field.
  static inline Event<const std::vector<GameObject*>&> TouchStarted;
  static inline Event<> TouchFinished;
  static inline Event<> EscapeButtonPressed;

  void Describe(Fields& fields) override;

 private:
  void Update() override;

  std::vector<GameObject*> _hits;  // reused every touch; valid only while TouchStarted is raised
};

}  // namespace korvath
