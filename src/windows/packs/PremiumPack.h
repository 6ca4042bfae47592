#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/time/DateTime.h"
#include "progression/packs/PremiumPackDescription.h"
#include "ui/ButtonComponent.h"

namespace korvath {

class CanvasImage;
class Label;
class RectTransform;
class TextLocalizator;

/// One offer pack's card: its coins, crowns and stars, its helmet, its discount and, for the temporary offer, its
/// countdown. A tap takes the pack for nothing: the resources fly in one after another, then the helmet is
/// granted, and the pack leaves the offer. The card rolls its amounts when it is filled and grants exactly those.
class PremiumPack final : public ButtonComponent {
 public:
  /// Raised at once when a pack has been taken, with the card that took it.
  static inline Event<PremiumPack&> PackApplied;

  void SetDescription(const PremiumPackDescription& description);
  /// Null until the card has been filled; its resource entries hold the amounts the card shows and grants.
  const PremiumPackDescription* Description() const { return _description ? &*_description : nullptr; }
  const std::string& ProductId() const { return _productId; }
  /// Whether a take of this pack is still paying out (its resources or its helmet are on their way).
  static bool IsGrantUnderWay(const std::string& productId) { return _grantsUnderWay.contains(productId); }

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;

 private:
  void Update() override;
  void RefreshCountdown();
  void PremiumPackOnClick(ButtonComponent& button);
  RectTransform* SpawnRect(ResourceType type) const;

  static inline std::set<std::string> _grantsUnderWay;

  std::string _productId;
  Ref<Label> _coinsCount;
  Ref<Label> _crownsCount;
  Ref<Label> _starsCount;
  Ref<RectTransform> _coinsSpawnRect;
  Ref<RectTransform> _crownsSpawnRect;
  Ref<RectTransform> _starsSpawnRect;
  Ref<CanvasImage> _helmetImage;
  Ref<TextLocalizator> _discountRate;
  Ref<Label> _timerLabel;
  std::string _format = "{0:D2}:{1:D2}:{2:D2}";
  float _resourceSpawnInterval = 0.3f;

  std::optional<PremiumPackDescription> _description;
  std::optional<DateTime> _expirationTime;
};

}  // namespace korvath
