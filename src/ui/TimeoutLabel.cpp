/*
 * Rewrites a label with the time left until a target moment, on enabling and on every update.
 * Refresh takes the difference in seconds, drops the fraction and leaves the splitting to
 * FormatRemaining.
 */
#include "ui/TimeoutLabel.h"

#include <algorithm>

#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/text/TextFormat.h"
#include "platform/time/TrustedClock.h"

namespace korvath {

KORVATH_COMPONENT(TimeoutLabel);

void TimeoutLabel::Describe(Fields& fields) {
  fields("_label", _label);
  fields("_format", _format).NotEmpty();
}

std::string TimeoutLabel::FormatRemaining(const std::string& format, int64_t remainingSeconds) {
  // A moment already passed reads as zero rather than as negative parts.
  const int64_t left = std::max<int64_t>(remainingSeconds, 0);
  // Hours do not wrap into days: 90061 s gives 25, 1 and 1, which the default format writes as "25
  // : 01 : 01".
  return TextFormat::Format(format, {left / 3600, static_cast<int>(left / 60 % 60), static_cast<int>(left % 60)});
}

void TimeoutLabel::OnEnable() { Refresh(); }

void TimeoutLabel::Update() { Refresh(); }

void TimeoutLabel::Refresh() {
  if (!_label) return;
  const double remaining = DateTime::TotalSeconds(_targetDatetime - TrustedClock::UtcNow().ToUniversalTime());
  _label->SetText(FormatRemaining(_format, static_cast<int64_t>(remaining)));
}

}  // namespace korvath
