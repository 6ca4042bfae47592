#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "platform/time/DateTime.h"
#include "ui/FillableButton.h"

namespace korvath {

class AdRewardWindow;
class Label;

/// Gold for a video, once in each gold period: the button fills while the period runs and, once full, plays the
/// video; a watched one opens the advert's reward chest and starts the next period.
class WatchAdButton final : public FillableButton {
 public:
  static constexpr const char* kAdTag = "gold";

  void Initialize() override;
  /// A video is ready to be watched.
  bool IsAvailable() const;

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void IsFilledOnChanged(bool flag) override;

 private:
  void WatchAdButtonOnClick(ButtonComponent& button);
  void AdManagerOnAdFinished(std::string tag);
  void NextAdTimeOnChanged(DateTime time);

  Ref<Label> _textLabel;
  Ref<Label> _timeoutLabel;
  std::string _format;  // {0} hours, {1} minutes, {2} seconds
  Ref<AdRewardWindow> _adRewardWindow;
  DateTime _finalTimestamp;
  bool _following = false;
};

}  // namespace korvath
