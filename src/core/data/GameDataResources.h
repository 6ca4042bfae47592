#pragma once
#include <optional>

#include "core/Money.h"
#include "core/Observable.h"
#include "core/data/GameData.h"

namespace korvath {

/// The currencies and energy as masked observable counters, each written back under its key on every change, the
/// time the next energy point comes back, and the sufficiency test and charge of a price.
class GameData::Resources {
 public:
  static ObservableSecureInt32& Crowns();
  static ObservableSecureInt32& Stars();
  static ObservableSecureInt32& Coins();
  static ObservableSecureInt32& Energy();
  static ObservableSecureInt32& Trophies();

  /// None while energy is full (no key stored).
  static std::optional<DateTime> NextEnergyRestoreTime();
  static void SetNextEnergyRestoreTime(std::optional<DateTime> value);

  static bool HasEnoughResource(const Money& money) {
    return HasEnoughResource(money.GetResourceType(), money.Value());
  }
  /// An amount equal to the price is enough; when it is not, the short-of-resource popup is asked for.
  static bool HasEnoughResource(ResourceType resourceType, int value);
  /// Takes the price off without a test; the amount may go below zero.
  static void Charge(const Money& money);

 private:
  static ObservableSecureInt32* Find(ResourceType resourceType);
};

}  // namespace korvath
