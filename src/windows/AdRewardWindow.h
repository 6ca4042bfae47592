#pragma once
#include <string>
#include <vector>

#include "core/RewardInformation.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routines.h"
#include "windows/RewardWindow.h"

namespace korvath {

class BackButtonHandler;
class GameObject;
class HelmetBanner;

/// The chest a watched video pays: now and then a helmet the player lacks, else one of two currency rewards. The
/// close button comes after a moment; a helmet won is presented once the window closes.
class AdRewardWindow final : public RewardWindow {
 public:
  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  std::string_view ClassName() const override { return "AdRewardWindow"; }

 private:
  void Roll();

  Ref<GameObject> _chest;
  float _closeButtonDelay = 0;
  float _rewardsSpawnDelay = 0;
  Ref<RectTransform> _rewardsSpawnRect;
  int _firstRewardDroprate = 50;
  float _helmetsDroprate = 0;
  std::vector<HelmetReward> _helmetRewards;
  Ref<HelmetBanner> _helmetBanner;
  Ref<BackButtonHandler> _backButtonHandler;
  RoutineHandle _rollHandle;
  RoutineHandle _closeButtonHandle;
  std::string _helmetId;
};

}  // namespace korvath
