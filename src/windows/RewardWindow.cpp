/*
 * Plays a list of rewards as flying icons and counts them up on labels matched by currency.
 * DisplayReward resets the labels, schedules a SpawnReward for each entry and announces the list
 * at once. SpawnReward creates the icons and listens for their arrival, and
 * ResourceElementOnArrived adds the amount that arrived to the label.
 */
#include "windows/RewardWindow.h"

#include "core/CoroutinesHolder.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "ui/ButtonComponent.h"
#include "ui/ResourceElement.h"
#include "ui/ResourcesSpawner.h"
#include "ui/UiAudioManager.h"
#include "windows/ResourceLabel.h"

namespace korvath {

namespace {

constexpr float kFirstRewardDelay = 0.1f;

}  // namespace

void RewardWindow::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("_rewardLabels", _rewardLabels);
  fields("_rewards", _rewards);
  fields("_rewardSpawnInterval", _rewardSpawnInterval);
}

void RewardWindow::OnEnable() {
  // Labels start hidden; SpawnReward reveals the one whose reward has a positive amount.
  for (const Ref<ResourceLabel>& label : _rewardLabels)
    if (label) label->GetGameObject().SetActive(false);
  // Hidden on enabling and again on disabling; this class never shows it again, so that is left to
  // the code that uses it.
  if (ButtonComponent* close = CloseButton()) close->Hide(true);
  UiAudioManager::PlayNewScreenAppear();
}

void RewardWindow::OnDisable() {
  if (ButtonComponent* close = CloseButton()) close->Hide(true);
  for (const Ref<ResourceLabel>& label : _rewardLabels) {
    if (!label) continue;
    label->SetValue(0);
    label->GetGameObject().SetActive(false);
  }
}

ResourceLabel* RewardWindow::LabelFor(ResourceType type) const {
  // The first label of a currency wins, so a second one of the same currency would never count.
  for (const Ref<ResourceLabel>& label : _rewardLabels)
    if (label && label->ResourceType() == type) return label.Get();
  Log::Error("Unable to find ResourceLabel for resource '{0}' for window '{1}'", EnumText(type), ClassName());
  return nullptr;
}

void RewardWindow::DisplayReward(const std::vector<RewardInformation>& rewards, RectTransform& area,
                                 bool doubleCurrentReward) {
  UiAudioManager::PlayKingChest();
  // When doubling, the old count stays: a label at 50 that receives another 50 ends at 100.
  if (!doubleCurrentReward)
    for (const RewardInformation& reward : rewards)
      if (ResourceLabel* label = LabelFor(reward.GetResourceType())) label->SetValue(0);
  // The icons fly even when the window is closed before they set off: what was shown is always paid.
  Ref<RewardWindow> self(this);
  // The closures run later, so they keep testable references to the window and the area, and a
  // copy of the list in case the caller's own is gone by then.
  Ref<RectTransform> origin(&area);
  CoroutinesHolder::Instance().AfterSeconds(kFirstRewardDelay, [self, origin, rewards] {
    for (size_t i = 0; i < rewards.size(); ++i) {
      const RewardInformation reward = rewards[i];
      // The delays all count from the same moment: with an interval of 0.5, three rewards set off
      // about 0.1, 0.6 and 1.1 seconds after the call.
      CoroutinesHolder::Instance().AfterSeconds(static_cast<float>(i) * (self ? self->_rewardSpawnInterval : 0),
                                                [self, origin, reward] {
                                                  if (self && origin) self->SpawnReward(reward, *origin);
                                                });
    }
  });
  // Raised before the icons set off, so listeners must take the amounts from the list and not from
  // the labels.
  RewardReceived.Invoke(ClassName(), rewards);
}

void RewardWindow::SpawnReward(const RewardInformation& reward, RectTransform& area) {
  ResourceLabel* label = LabelFor(reward.GetResourceType());
  if (!label) return;
  for (ResourceElement* element : ResourcesSpawner::SpawnResourceElements(
           reward.GetResourceType(), reward.ResourceAmount(), reward.ElementCapacity(), area))
    element->Arrived.Add(this, &RewardWindow::ResourceElementOnArrived);
  label->GetGameObject().SetActive(reward.ResourceAmount() > 0);
}

void RewardWindow::ResourceElementOnArrived(ResourceElement& element, int amount) {
  // Detached on arrival, so one subscription counts one arrival.
  element.Arrived.Remove(this, &RewardWindow::ResourceElementOnArrived);
  if (ResourceLabel* label = LabelFor(element.ResourceType())) label->SetValue(label->Value() + amount);
}

}  // namespace korvath
