#pragma once
#include <optional>

#include "arsenal/followers/FollowerType.h"
#include "platform/scene/Ref.h"
#include "ui/ButtonComponent.h"

namespace korvath {

class CanvasImage;

/// The start menu's companions button: it pictures the companion taken along (a question mark for none) and
/// opens the followers window.
class FollowerButton final : public ButtonComponent {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ButtonOnClick(ButtonComponent& button);
  void SelectedFollowerOnChanged(std::optional<FollowerType> selected);

  Ref<CanvasImage> _icon;
  Ref<CanvasImage> _noFollowerIcon;
};

}  // namespace korvath
