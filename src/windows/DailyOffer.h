#pragma once
#include <string>
#include <vector>

#include "core/RewardInformation.h"
#include "platform/scene/Ref.h"
#include "ui/ButtonComponent.h"

namespace korvath {

class RectTransform;

/// Crowns for a video, once a day: a watched video flies the offer's rewards into the wallet and makes the offer
/// wait for its next day.
class DailyOffer final : public ButtonComponent {
 public:
  static constexpr const char* kAdTag = "DailyCrownsOffer";

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;

 private:
  void DailyOfferOnClick(ButtonComponent& button);
  void AdManagerOnAdFinished(std::string tag);

  std::vector<RewardInformation> _rewards;
  Ref<RectTransform> _spawnRect;
};

}  // namespace korvath
