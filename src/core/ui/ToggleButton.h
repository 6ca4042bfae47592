#pragma once
#include "core/Observable.h"
#include "platform/canvas/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class CanvasImage;
class Sprite;

/// An image button that flips between its normal and pressed pictures on every click and keeps the flipped state
/// as an observable. Before the first click it shows the authored picture.
class ToggleButton final : public Component, public PointerClickHandler {
 public:
  Observable<bool>& State();

  void OnPointerClick() override;
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void StateOnChanged(bool flag);

  Ref<Sprite> _normal;
  Ref<Sprite> _pressed;
  Ref<CanvasImage> _image;
  std::unique_ptr<Observable<bool>> _state;
};

}  // namespace korvath
