#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;
class RectTransform;
class ScrollView;

/// Names the helmet window's scrolling strip: its scroll view, the viewport's rectangle and the strip of helmet
/// slots. It does nothing itself; the window moves the strip.
class ArmorScrollScript final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<ScrollView> ScrlRect;
  Ref<RectTransform> ScrlRectTransform;
  Ref<GameObject> ArmorList;
};

}  // namespace korvath
