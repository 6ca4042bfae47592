#pragma once
#include <string_view>
#include <vector>

#include "core/RewardInformation.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "ui/Window.h"

namespace korvath {

class RectTransform;
class ResourceElement;
class ResourceLabel;

/// The base of the windows that hand out currency. It rolls nothing itself: it flies each reward's icons from an
/// area of the window into the wallet, which is credited as each icon arrives, and counts them up on the
/// reward's label.
class RewardWindow : public Window {
 public:
  /// (the window's class name, the rewards shown); raised once for each showing of a reward list.
  static inline Event<std::string_view, const std::vector<RewardInformation>&> RewardReceived;

  const std::vector<RewardInformation>& Rewards() const { return _rewards; }
  /// Flies the rewards with their amounts as rolled. When doubling, the labels count on from where they are.
  void DisplayReward(const std::vector<RewardInformation>& rewards, RectTransform& area, bool doubleCurrentReward);

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual std::string_view ClassName() const = 0;

  std::vector<RewardInformation> _rewards;

 private:
  ResourceLabel* LabelFor(ResourceType type) const;
  void SpawnReward(const RewardInformation& reward, RectTransform& area);
  void ResourceElementOnArrived(ResourceElement& element, int amount);

  std::vector<Ref<ResourceLabel>> _rewardLabels;
  float _rewardSpawnInterval = 0;
};

}  // namespace korvath
