#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class PremiumPack;
class PremiumPackDescription;

/// A list of pack cards, one per pack it knows: a card shows while its pack is on offer and hides when the pack
/// leaves. A card keeps its amounts while it stays in the list.
class DefaultPremiumPacksView : public Component {
 public:
  const std::vector<Ref<PremiumPack>>& ActivePremiumPacks() const { return _activePremiumPacks; }

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void PremiumPackManagerOnAvailabilityChanged(const PremiumPackDescription& pack, bool available);

  std::vector<Ref<PremiumPack>> _premiumPacks;
  std::vector<Ref<PremiumPack>> _activePremiumPacks;
};

}  // namespace korvath
