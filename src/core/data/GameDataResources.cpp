/*
 * Holds the resource amounts as observables made on first use, whose change handlers write the
 * store, so callers change an amount through its observable and need no separate save. Crowns,
 * stars and energy also mark the progress as updated; coins and trophies do not. Prices reach the
 * counters by resource type through Find. The energy restore time is cached separately, with a
 * missing key meaning none.
 */
#include "core/data/GameDataResources.h"

#include "core/data/GameDataStorage.h"
#include "platform/support/Log.h"
#include "platform/time/TrustedClock.h"
#include "windows/NotEnoughCrownsScreen.h"

namespace korvath {
namespace {

constexpr std::string_view kEnergyRestoreTimeKey = "NextEnergyRestoreTime";

// A counter loaded on first use; every change is stored under its key, and the carried ones mark the cloud copy.
template <const char* Key, bool Carried>
ObservableSecureInt32& Counter() {
  // Each pair of template arguments has its own static counter, so a key must be used with one
  // Carried value only, or two counters would write the same key.
  static ObservableSecureInt32* counter = [] {
    auto* made = new ObservableSecureInt32(SecureInt32(GameData::Storage::GetInt(Key, 0)));
    // The lambda captures nothing, since Key and Carried are template arguments, and so the plus
    // sign can turn it into a plain function pointer.
    made->Changed.Add(+[](SecureInt32 value) {
      GameData::Storage::Set(Key, value.Decoded());
      if (Carried) GameData::MarkProgressUpdated();
    });
    return made;
  }();
  return *counter;
}

// Named arrays are needed here because a string literal cannot be a template argument for a
// pointer.
constexpr char kCrowns[] = "Crowns";
constexpr char kStars[] = "Stars";
constexpr char kCoins[] = "Coins";
constexpr char kEnergy[] = "Energy";
constexpr char kTrophies[] = "Trophies";

// A separate flag is needed because an empty time is a valid answer and cannot also mean "not read
// yet".
bool _isNextEnergyRestoreTimeCached = false;
std::optional<DateTime> _nextEnergyRestoreTime;

}  // namespace

ObservableSecureInt32& GameData::Resources::Crowns() { return Counter<kCrowns, true>(); }
ObservableSecureInt32& GameData::Resources::Stars() { return Counter<kStars, true>(); }
ObservableSecureInt32& GameData::Resources::Coins() { return Counter<kCoins, false>(); }
ObservableSecureInt32& GameData::Resources::Energy() { return Counter<kEnergy, true>(); }
ObservableSecureInt32& GameData::Resources::Trophies() { return Counter<kTrophies, false>(); }

std::optional<DateTime> GameData::Resources::NextEnergyRestoreTime() {
  if (!_isNextEnergyRestoreTimeCached) {
    _nextEnergyRestoreTime = Storage::HasKey(kEnergyRestoreTimeKey)
                                 ? std::optional(Storage::GetDateTime(kEnergyRestoreTimeKey, TrustedClock::Now()))
                                 : std::nullopt;
    _isNextEnergyRestoreTimeCached = true;
  }
  return _nextEnergyRestoreTime;
}

void GameData::Resources::SetNextEnergyRestoreTime(std::optional<DateTime> value) {
  _nextEnergyRestoreTime = value;
  _isNextEnergyRestoreTimeCached = true;
  if (value)
    Storage::Set(kEnergyRestoreTimeKey, *value);
  else
    Storage::DeleteKey(kEnergyRestoreTimeKey);
}

ObservableSecureInt32* GameData::Resources::Find(ResourceType resourceType) {
  // Energy has no case, so prices cannot be tested against it or charged to it. A value without a
  // case gives null, which both callers check.
  switch (resourceType) {
    case ResourceType::Coins: return &Coins();
    case ResourceType::Crowns: return &Crowns();
    case ResourceType::Stars: return &Stars();
    case ResourceType::Trophies: return &Trophies();
  }
  Log::Error("Unknown resource type: {}", static_cast<int>(resourceType));
  return nullptr;
}

bool GameData::Resources::HasEnoughResource(ResourceType resourceType, int value) {
  const ObservableSecureInt32* resource = Find(resourceType);
  if (!resource) return false;
  // With 50 held, a price of 50 passes and 51 brings up the popup; an unknown type fails earlier,
  // without one.
  if (value > resource->Value().Decoded()) {
    NotEnoughCrownsScreen::Instance().Appear(resourceType);
    return false;
  }
  return true;
}

void GameData::Resources::Charge(const Money& money) {
  ObservableSecureInt32* resource = Find(money.GetResourceType());
  if (!resource) return;
  // Set through the observable so that its handler stores the new amount. Call HasEnoughResource
  // first where debt is not wanted: 30 minus a price of 50 leaves -20.
  resource->SetValue(resource->Value() - money.Value());
}

}  // namespace korvath
