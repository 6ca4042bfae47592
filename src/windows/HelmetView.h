#pragma once
#include "platform/scene/Ref.h"
#include "ui/DisplayableComponent.h"

namespace korvath {

class CanvasImage;
class CharacterController;
class GameObject;

/// One helmet's picture, marked "new" when the player does not own it.
class HelmetView final : public DisplayableComponent {
 public:
  void SetCharacter(const CharacterController& helmet, bool displayIfNew);

  void Describe(Fields& fields) override;

 private:
  Ref<CanvasImage> _image;
  Ref<GameObject> _newLabel;
};

}  // namespace korvath
