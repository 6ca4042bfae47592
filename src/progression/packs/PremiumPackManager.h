#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/scene/Event.h"
#include "progression/packs/PremiumPackDescription.h"

namespace korvath {

/// Decides which of the five offer packs are on offer, keeps that across launches and announces each change.
/// The temporary offer and the winter pack come once two common, rare or epic chests have been gathered; the
/// temporary offer lasts its hours, then the starter pack follows its offset later; taking the starter schedules
/// the warrior pack. A pack with a helmet ends once the helmet is the player's (a lent one does not count). The
/// summer pack is never offered. Times are on the trusted clock.
class PremiumPackManager final : public MonoSingleton<PremiumPackManager> {
 public:
  /// (pack, available): a pack entered or left the offer.
  static inline Event<const PremiumPackDescription&, bool> PremiumPackAvailabilityChanged;

  /// The packs on offer, in the order they came.
  const std::vector<const PremiumPackDescription*>& AvailablePackDescriptions() const {
    return _availablePackDescriptions;
  }
  /// All five: temporary offer, starter, warrior, summer, winter.
  const std::vector<const PremiumPackDescription*>& PremiumPackDescriptions() const { return _premiumPackDescriptions; }
  static const PremiumPackDescription& TempOffer() { return Instance()._tempOffer; }
  static const PremiumPackDescription& SummerPack() { return Instance()._summerPack; }
  static const PremiumPackDescription& WinterPack() { return Instance()._winterPack; }

  /// The description with that id, or null.
  const PremiumPackDescription* Find(std::string_view productId) const;
  bool IsOffered(std::string_view productId) const;

  /// Puts the pack on offer or takes it off, in memory and in the stored list; nothing for no change.
  static void SetPremiumPackAvailability(const PremiumPackDescription& pack, bool available);
  /// A card's take, while the pack is still on offer: ends the starter or the warrior and schedules what follows.
  static void OnPackAcquired(std::string_view productId);

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Update() override;
  void CheckRules();
  void CheckAppearanceConditions();
  void SetAvailability(const PremiumPackDescription& pack, bool available);
  bool Offered(const PremiumPackDescription& pack) const;
  static bool HelmetCollected(const PremiumPackDescription& pack, bool useCachedValue);
  static int GatheredChests();

  PremiumPackDescription _tempOffer;
  PremiumPackDescription _starterPack;
  PremiumPackDescription _warriorPack;
  PremiumPackDescription _summerPack;
  PremiumPackDescription _winterPack;
  std::vector<const PremiumPackDescription*> _availablePackDescriptions;
  std::vector<const PremiumPackDescription*> _premiumPackDescriptions;
};

}  // namespace korvath
