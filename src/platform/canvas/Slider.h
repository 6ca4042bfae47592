#pragma once
#include <utility>

#include "platform/canvas/PointerHandlers.h"
#include "platform/content/Fields.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace korvath {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

template <>
struct EnumNames<SliderDirection> {
  static constexpr std::pair<const char*, SliderDirection> values[] = {{"LeftToRight", SliderDirection::LeftToRight},
                                                                       {"RightToLeft", SliderDirection::RightToLeft},
                                                                       {"BottomToTop", SliderDirection::BottomToTop},
                                                                       {"TopToBottom", SliderDirection::TopToBottom}};
};

/// A value between a minimum and a maximum, set by pressing or dragging along the slider. The fill (anchored
/// from the start to the value) and the handle (anchored at the value) show it.
class Slider final : public Component, public PointerPressHandler, public DragHandler {
 public:
  /// Raised with the new value on every change.
  Event<float> ValueChanged;

  float Value() const { return _value; }
  /// Clamps (and rounds, with whole numbers) and raises ValueChanged when the value changes.
  void SetValue(float value);
  float MinValue() const { return _minValue; }
  float MaxValue() const { return _maxValue; }
  void SetRange(float minValue, float maxValue);
  /// The value as a fraction of the range, 0 to 1.
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction);
  void SetFill(RectTransform* fill);
  void SetHandle(RectTransform* handle);
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }

  void OnPointerDown(glm::vec2 canvasPoint) override;
  void OnPointerUp() override {}
  void OnBeginDrag(glm::vec2 canvasPoint) override { SetFromPoint(canvasPoint); }
  void OnDrag(glm::vec2 canvasPoint) override { SetFromPoint(canvasPoint); }
  void OnEndDrag(glm::vec2) override {}

  void Describe(Fields& fields) override;

 private:
  void Awake() override { ShowValue(); }
  void SetFromPoint(glm::vec2 canvasPoint);
  void ShowValue();
  bool Vertical() const {
    return _direction == SliderDirection::BottomToTop || _direction == SliderDirection::TopToBottom;
  }
  bool Reversed() const {
    return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
  }

  Ref<RectTransform> _fill;
  Ref<RectTransform> _handle;
  SliderDirection _direction = SliderDirection::LeftToRight;
  float _minValue = 0;
  float _maxValue = 1;
  float _value = 0;
  bool _wholeNumbers = false;
  bool _interactable = true;
};

}  // namespace korvath
