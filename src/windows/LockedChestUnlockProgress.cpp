/*
 * Turns the time left until a stored end into a fill amount, a text and a price. Activate stores
 * the end and runs Step at once; Update repeats Step while the component is enabled, and a Step
 * that finds the end passed disables the component and raises Finished.
 */
#include "windows/LockedChestUnlockProgress.h"

#include <cmath>

#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Sprite.h"
#include "platform/text/TextFormat.h"
#include "platform/time/Time.h"
#include "platform/time/TrustedClock.h"

namespace korvath {

KORVATH_COMPONENT(LockedChestUnlockProgress);

namespace {

constexpr double kSecondsPerCrown = 600;

}  // namespace

void LockedChestUnlockProgress::Describe(Fields& fields) {
  fields("_fillImage", _fillImage);
  fields("_format", _format).NotEmpty();
  fields("_timeoutLabel", _timeoutLabel);
  fields("_unlockPrice", _unlockPrice).Optional();
}

int LockedChestUnlockProgress::PriceFor(double remainingSeconds) {
  if (remainingSeconds <= 0) return 0;
  // Rounding up charges a started block in full: 600 seconds left cost 1, 601 cost 2.
  return static_cast<int>(std::ceil(remainingSeconds / kSecondsPerCrown));
}

void LockedChestUnlockProgress::Activate(DateTime finalTimestamp, float unlockTime) {
  _finalTimestamp = finalTimestamp;
  _unlockTime = unlockTime;
  // This step can raise Finished from inside Activate, so listeners must be attached before the
  // call.
  Step();
  // A countdown already over has raised Finished and stays stopped.
  if (_finalTimestamp >= TrustedClock::Now()) SetEnabled(true);
}

void LockedChestUnlockProgress::Update() { Step(); }

void LockedChestUnlockProgress::Step() {
  if (Time::TimeScale() <= 0) {
    // A stopped game only skips the refresh: the unlock's end is on the clock, not on game time.
    _finalTimestamp = _finalTimestamp.AddSeconds(Time::DeltaTime());
    return;
  }
  const DateTime now = TrustedClock::Now();
  if (_finalTimestamp < now) {
    // Disabled before the event, so that a listener which calls Activate again does not have its
    // enabling undone on return.
    SetEnabled(false);
    Finished.Invoke();
    return;
  }
  const double remaining = DateTime::TotalSeconds(_finalTimestamp - now);
  // With 3600 seconds in all and 900 left the fill is 0.75; a total of zero shows a full bar
  // instead of dividing by it.
  if (_fillImage) _fillImage->SetFillAmount(_unlockTime > 0 ? static_cast<float>(1 - remaining / _unlockTime) : 1.0f);
  const auto whole = static_cast<int64_t>(remaining);
  if (_timeoutLabel)
    _timeoutLabel->SetText(TextFormat::Format(
        _format,
        {static_cast<int>(whole / 3600 % 24), static_cast<int>(whole / 60 % 60), static_cast<int>(whole % 60)}));
  _price = PriceFor(remaining);
  if (_unlockPrice) _unlockPrice->SetText(std::to_string(_price));
}

}  // namespace korvath
