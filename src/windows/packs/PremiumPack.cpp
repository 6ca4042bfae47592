/*
 * Runs a pack card: its reward amounts, its countdown, and the payout when it is tapped.
 * SetDescription must come before a tap can do anything; it stores a copy of the pack and fixes
 * the amounts that are shown and later paid. A tap takes the pack off offer at once, while the
 * rewards follow as timed steps on CoroutinesHolder, so they don't hang on the card staying
 * visible. The shared _grantsUnderWay set marks a product from the tap until the last step.
 */
#include "windows/packs/PremiumPack.h"

#include <cmath>

#include "core/CoroutinesHolder.h"
#include "core/data/GameDataCharacters.h"
#include "core/data/GameDataPremiumPacks.h"
#include "core/settings/GameSettings.h"
#include "core/texts/TextLocalizator.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "platform/time/TrustedClock.h"
#include "progression/ItemsManager.h"
#include "progression/packs/PremiumPackManager.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "ui/ResourcesSpawner.h"
#include "ui/TimeoutLabel.h"
#include "ui/UIController.h"
#include "windows/packs/TestDriveComponent.h"
#include "windows/quests/QuestsWindow.h"

namespace korvath {

KORVATH_COMPONENT(PremiumPack);

void PremiumPack::Describe(Fields& fields) {
  ButtonComponent::Describe(fields);
  fields("_productId", _productId).NotEmpty();
  fields("_coinsCount", _coinsCount).Optional();
  fields("_crownsCount", _crownsCount).Optional();
  fields("_starsCount", _starsCount).Optional();
  fields("_coinsSpawnRect", _coinsSpawnRect).Optional();
  fields("_crownsSpawnRect", _crownsSpawnRect).Optional();
  fields("_starsSpawnRect", _starsSpawnRect).Optional();
  fields("_helmetImage", _helmetImage).Optional();
  fields("_discountRate", _discountRate).Optional();
  fields("_timerLabel", _timerLabel).Optional();
  fields("_format", _format);
  fields("_resourceSpawnInterval", _resourceSpawnInterval).AtLeast(0);
}

void PremiumPack::Awake() {
  ButtonComponent::Awake();
  Click.Add(this, &PremiumPack::PremiumPackOnClick);
}

void PremiumPack::OnDestroy() {
  ButtonComponent::OnDestroy();
  Click.Remove(this, &PremiumPack::PremiumPackOnClick);
}

void PremiumPack::OnEnable() {
  // A stored time replaces the one held, but a missing one doesn't erase it.
  if (std::optional<DateTime> stored = GameData::PremiumPacks::GetData(_productId).ExpirationTime())
    _expirationTime = stored;
  if (_expirationTime) RefreshCountdown();
}

void PremiumPack::Update() {
  // A card with no expiration time has no countdown and is not hidden by one.
  if (_expirationTime) RefreshCountdown();
}

void PremiumPack::SetDescription(const PremiumPackDescription& description) {
  _description = description;
  // The amounts are recalculated inside the card's own copy, so each label shows the figure that
  // the payout later reads from that copy.
  for (RewardInformation& reward : _description->RollableResources()) {
    reward.RecalculateResourceAmount();
    // Resource types other than these three have no label on the card.
    const Ref<Label>* label = reward.GetResourceType() == ResourceType::Coins    ? &_coinsCount
                              : reward.GetResourceType() == ResourceType::Crowns ? &_crownsCount
                              : reward.GetResourceType() == ResourceType::Stars  ? &_starsCount
                                                                                 : nullptr;
    if (label && *label) (*label)->SetText(std::to_string(reward.ResourceAmount()));
  }
  if (_description->HasTestDrive())
    if (auto* testDrive = GetGameObject().GetComponent<TestDriveComponent>()) testDrive->SetDescription(*_description);
  if (_discountRate) _discountRate->SetParams({_description->DiscountRate()});
  // Read again here because OnEnable looks up the time under the card's own _productId, and may
  // have run before it was stored.
  if (std::optional<DateTime> stored = GameData::PremiumPacks::GetData(_description->ProductId()).ExpirationTime()) {
    _expirationTime = stored;
    RefreshCountdown();
  }
  const std::string& helmetId = _description->HelmetId();
  if (helmetId.empty()) return;
  for (const Ref<CharacterController>& helmet : GameSettings::CharactersList())
    if (helmet && helmet->Id == helmetId) {
      if (_helmetImage) _helmetImage->SetSprite(const_cast<CharacterController&>(*helmet).PreviewSprite());
      return;
    }
  // Reached only when a helmet id is given and no listed character has it; the image then keeps
  // its former sprite.
  Log::Error("Unable to find helmet with id: {}", helmetId);
}

void PremiumPack::RefreshCountdown() {
  const double left = DateTime::TotalSeconds(*_expirationTime - TrustedClock::Now());
  // Rounding down makes 59.9 seconds read as 59, so the label stands at 0 during the last second
  // and the card hides when that second is over.
  if (_timerLabel) _timerLabel->SetText(TimeoutLabel::FormatRemaining(_format, static_cast<int64_t>(std::floor(left))));
  if (left <= 0) Hide(false);
}

RectTransform* PremiumPack::SpawnRect(ResourceType type) const {
  switch (type) {
    case ResourceType::Coins: return _coinsSpawnRect.Get();
    case ResourceType::Crowns: return _crownsSpawnRect.Get();
    case ResourceType::Stars: return _starsSpawnRect.Get();
    default: return nullptr;
  }
}

void PremiumPack::PremiumPackOnClick(ButtonComponent& /*button*/) {
  // A card that is fading out, or a pack put back on offer while its last take still pays out, would pay twice.
  if (!_description || IsGrantUnderWay(_description->ProductId()) ||
      !PremiumPackManager::Instance().IsOffered(_description->ProductId()))
    return;
  // The copy keeps product, amounts and helmet steady for the delayed steps, whatever happens to
  // the card or its description meanwhile.
  const PremiumPackDescription taken = *_description;
  PremiumPackManager::OnPackAcquired(taken.ProductId());
  _grantsUnderWay.insert(taken.ProductId());

  CoroutinesHolder& holder = CoroutinesHolder::Instance();
  // Payouts are staggered. With an interval of 0.5 and three valid resources they start at 0, 0.5
  // and 1, and the closing step runs at 1.5. A resource of an unexpected type is skipped before
  // the delay grows, so it leaves no gap.
  float delay = 0;
  for (const RewardInformation& reward : taken.Resources()) {
    const ResourceType type = reward.GetResourceType();
    if (type != ResourceType::Coins && type != ResourceType::Crowns && type != ResourceType::Stars) {
      Log::Error("Unexpected resource type: {}", EnumText(type));
      continue;
    }
    // Held as a Ref because the card, and its rect with it, may be gone when the step runs.
    Ref<RectTransform> origin(SpawnRect(type));
    holder.AfterSeconds(delay, [type, reward, origin] {
      if (origin)
        ResourcesSpawner::SpawnResourceElements(type, reward.ResourceAmount(), reward.ElementCapacity(), *origin);
    });
    delay += _resourceSpawnInterval;
  }
  Ref<PremiumPack> self(this);
  holder.AfterSeconds(delay, [self, taken] {
    // The mark is lifted first, before the return for packs without a helmet; otherwise such a
    // pack could not be taken again in this run.
    _grantsUnderWay.erase(taken.ProductId());
    if (taken.HelmetId().empty()) return;
    if (self) self->Hide(true);
    // A running test drive is stopped before the helmet is given, so the lent character doesn't
    // overlap with the new one.
    if (GameData::Characters::IsTestDriveActive()) GameController::StopTestDrive();
    const UIController* director = UIController::Instance();
    const bool questsShown = director && director->QuestsWindow() && director->QuestsWindow()->IsShown();
    // The second argument is true only outside a started game and with the quests window not
    // shown.
    ItemsManager::GiveArmor(taken.HelmetId(), !GameController::isGameStarted && !questsShown, "PremiumPack");
  });

  PremiumPackManager::SetPremiumPackAvailability(taken, false);
  // Listeners are told that the pack was taken, not that its timed payout has ended.
  PackApplied.Invoke(*this);
}

}  // namespace korvath
