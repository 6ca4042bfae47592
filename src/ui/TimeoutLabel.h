#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/DateTime.h"

namespace korvath {

class Label;

/// A countdown to `TargetDatetime` (universal time) on the trusted clock, as hours, minutes and seconds; once the
/// moment has passed it stays at zero.
class TimeoutLabel final : public Component {
 public:
  const DateTime& TargetDatetime() const { return _targetDatetime; }
  void SetTargetDatetime(const DateTime& target) { _targetDatetime = target; }

  /// The text for `remainingSeconds` left, in `format` ({0} hours, {1} minutes, {2} seconds).
  static std::string FormatRemaining(const std::string& format, int64_t remainingSeconds);

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void Update() override;
  void Refresh();

  Ref<Label> _label;
  std::string _format = "{0:D2} : {1:D2} : {2:D2}";
  DateTime _targetDatetime;
};

}  // namespace korvath
