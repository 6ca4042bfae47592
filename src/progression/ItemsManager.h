#pragma once
#include <string>
#include <string_view>

namespace korvath {

/// The one way a helmet is won outside a test drive (a locked chest, an advert's reward, an offer pack): it
/// unlocks the helmet and remembers it, so that the player can put it on with one tap.
class ItemsManager {
 public:
  /// Unlocks the helmet, ending its own test drive first; with `showUi` the new-helmet window announces it (not
  /// over the revive offer). `source` says where it came from ("LockedChest", "AdReward", "PremiumPack").
  static void GiveArmor(std::string_view characterId, bool showUi, std::string_view source);
  /// Selects and puts on the helmet granted last since launch.
  static void EquipLast();
  static const std::string& LastHelmetId() { return _lastHelmetId; }

 private:
  static void SendCollectionMilestone(int collected);

  static inline std::string _lastHelmetId;
};

}  // namespace korvath
