/*
 * Averages the frame rate over periods of a little more than a quarter second and writes it into a
 * label.
 */
#include "core/ui/FPSMonitor.h"

#include "core/texts/LocalizationText.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/text/TextFormat.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(FPSMonitor);

void FPSMonitor::Describe(Fields& fields) { fields("_fpsText", _fpsText); }

void FPSMonitor::Update() {
  ++_framesCount;
  _deltaTime += Time::DeltaTime();
  constexpr float kPeriod = 1.0f / UpdateRate;
  if (_deltaTime <= kPeriod) return;
  // An average over the period, not the last frame's rate: 16 frames in 0.26 s give about 61.5.
  const double rate = _framesCount / static_cast<double>(_deltaTime);
  _fpsText->SetText(TextFormat::Format(LocalizationText::GetText("FpsMonitor"), {rate}));
  _framesCount = 0;
  _deltaTime -= kPeriod;  // the excess is kept
}

}  // namespace korvath
