/*
 * Keeps a number within a range and shows it through the anchors of two optional rects. A pointer
 * position becomes a fraction of the slider's own rect, then a value by way of SetNormalizedValue
 * and SetValue, which redraws before it raises ValueChanged. The direction only picks the axis and
 * whether the fraction is flipped.
 */
#include "platform/canvas/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
  fields("fill", _fill).Optional();
  fields("handle", _handle).Optional();
  fields("direction", _direction);
  fields("minValue", _minValue);
  fields("maxValue", _maxValue);
  fields("value", _value);
  fields("wholeNumbers", _wholeNumbers);
  fields("interactable", _interactable);
}

void Slider::SetValue(float value) {
  // The two bounds may come in either order, but std::clamp needs the lower one first.
  float low = std::min(_minValue, _maxValue), high = std::max(_minValue, _maxValue);
  value = std::clamp(value, low, high);
  if (_wholeNumbers) value = std::round(value);
  if (value == _value) return;
  _value = value;
  ShowValue();
  ValueChanged.Invoke(value);
}

void Slider::SetRange(float minValue, float maxValue) {
  _minValue = minValue;
  _maxValue = maxValue;
  SetValue(_value);
  // SetValue returns early when the value still fits, yet its fraction may have changed: 5 is half
  // of 0 to 10 but a quarter of 0 to 20.
  ShowValue();
}

float Slider::NormalizedValue() const {
  if (_maxValue == _minValue) return 0;
  return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) { SetValue(_minValue + (_maxValue - _minValue) * fraction); }

void Slider::SetFill(RectTransform* fill) {
  _fill = fill;
  ShowValue();
}

void Slider::SetHandle(RectTransform* handle) {
  _handle = handle;
  ShowValue();
}

void Slider::OnPointerDown(glm::vec2 canvasPoint) { SetFromPoint(canvasPoint); }

void Slider::SetFromPoint(glm::vec2 canvasPoint) {
  RectTransform* rect = GetComponent<RectTransform>();
  if (!_interactable || !rect) return;
  Rect local = rect->LocalRect();
  glm::vec2 point = rect->CanvasToLocal(canvasPoint);
  int axis = Vertical() ? 1 : 0;
  float span = local.Size()[axis];
  if (span <= 0) return;
  // With min -60 and span 120, a point at -30 gives 0.25, which a reversed slider turns into 0.75.
  float fraction = std::clamp((point[axis] - local.min[axis]) / span, 0.0f, 1.0f);
  SetNormalizedValue(Reversed() ? 1 - fraction : fraction);
}

void Slider::ShowValue() {
  float shown = NormalizedValue();
  int axis = Vertical() ? 1 : 0;
  if (RectTransform* fill = _fill.Get()) {
    glm::vec2 low = fill->AnchorMin(), high = fill->AnchorMax();
    // At 0.25 the fill covers 0 to 0.25, or 0.75 to 1 when reversed; the other axis keeps its
    // anchors.
    low[axis] = Reversed() ? 1 - shown : 0;
    high[axis] = Reversed() ? 1 : shown;
    fill->SetAnchorMin(low);
    fill->SetAnchorMax(high);
  }
  if (RectTransform* handle = _handle.Get()) {
    glm::vec2 low = handle->AnchorMin(), high = handle->AnchorMax();
    low[axis] = high[axis] = Reversed() ? 1 - shown : shown;
    handle->SetAnchorMin(low);
    handle->SetAnchorMax(high);
  }
}

}  // namespace korvath
