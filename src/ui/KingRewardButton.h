#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "platform/time/DateTime.h"
#include "ui/FillableButton.h"

namespace korvath {

class GameObject;
class Label;

/// The king's gift as a button that fills up while the gift is on its way and can be tapped once it is due. The
/// owner decides what the tap opens.
class KingRewardButton final : public FillableButton {
 public:
  void Initialize() override;

  void Describe(Fields& fields) override;

 protected:
  void OnDestroy() override;
  void Update() override;
  void IsFilledOnChanged(bool flag) override;

 private:
  void NextGiftTimeOnChanged(DateTime time);
  void KingChestsAmountOnChanged(int amount);

  Ref<GameObject> _nextRewardLabel;
  Ref<Label> _textLabel;
  Ref<Label> _timeoutLabel;
  std::string _format;  // {0} hours, {1} minutes, {2} seconds
  DateTime _finalTimestamp;
  float _interval = 1;
  bool _following = false;
};

}  // namespace korvath
