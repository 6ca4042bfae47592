/*
 * Moves the offer packs through their life on each update: packs that are over are ended first,
 * then packs that are due are brought in. A pack's stored record holds whether it may still come
 * and when, while a separate list, kept in memory and in storage, holds what is on offer now.
 * Changes to that list go through `SetAvailability`, which also announces them. The temporary
 * offer, the starter and the warrior form a chain in which each holds back the next; the winter
 * pack runs beside it.
 */
#include "progression/packs/PremiumPackManager.h"

#include <algorithm>

#include "core/data/GameDataCharacters.h"
#include "core/data/GameDataLockedChests.h"
#include "core/data/GameDataPremiumPacks.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/time/TrustedClock.h"
#include "windows/LockedChestRarity.h"

namespace korvath {

KORVATH_COMPONENT(PremiumPackManager);

namespace {

using Packs = GameData::PremiumPacks;

constexpr int kChestsForOffers = 2;

// Strictly later: at the exact moment itself the time has not passed yet.
bool Passed(DateTime time) { return TrustedClock::Now() > time; }

}  // namespace

void PremiumPackManager::Describe(Fields& fields) {
  fields("_tempOffer", _tempOffer);
  fields("_starterPack", _starterPack);
  fields("_warriorPack", _warriorPack);
  fields("_summerPack", _summerPack);
  fields("_winterPack", _winterPack);
}

void PremiumPackManager::Awake() {
  MonoSingleton::Awake();
  // Must be filled before the restore below, because `Find` searches this list. The addresses of
  // these members also serve as the packs' identity.
  _premiumPackDescriptions = {&_tempOffer, &_starterPack, &_warriorPack, &_summerPack, &_winterPack};
  // The list in memory starts empty, so each stored id with a description is announced again as
  // available. An id without one is skipped.
  for (const std::string& id : Packs::AvailablePackIds())
    if (const PremiumPackDescription* pack = Find(id)) SetAvailability(*pack, true);
  // Takes the summer pack off again if the stored list brought it back.
  SetAvailability(_summerPack, false);
  CheckRules();
}

void PremiumPackManager::OnDestroy() { MonoSingleton::OnDestroy(); }

void PremiumPackManager::Update() { CheckRules(); }

const PremiumPackDescription* PremiumPackManager::Find(std::string_view productId) const {
  for (const PremiumPackDescription* pack : _premiumPackDescriptions)
    if (pack->ProductId() == productId) return pack;
  return nullptr;
}

bool PremiumPackManager::IsOffered(std::string_view productId) const {
  return std::any_of(_availablePackDescriptions.begin(), _availablePackDescriptions.end(),
                     [&](const PremiumPackDescription* pack) { return pack->ProductId() == productId; });
}

// Compares addresses, not product ids, so a copy of a description does not count as offered.
// Callers must pass the manager's own object.
bool PremiumPackManager::Offered(const PremiumPackDescription& pack) const {
  return std::find(_availablePackDescriptions.begin(), _availablePackDescriptions.end(), &pack) !=
         _availablePackDescriptions.end();
}

void PremiumPackManager::SetPremiumPackAvailability(const PremiumPackDescription& pack, bool available) {
  PremiumPackManager& manager = Instance();
  // A card holds its own copy of the description: the manager's own one is the pack.
  const PremiumPackDescription* own = manager.Find(pack.ProductId());
  // A pack with an unknown id is used as passed. Its address then goes into the list, so it must
  // outlive its time on offer.
  manager.SetAvailability(own ? *own : pack, available);
}

void PremiumPackManager::SetAvailability(const PremiumPackDescription& pack, bool available) {
  // Without this check, a repeated call would store the list and announce the pack again.
  if (Offered(pack) == available) return;
  std::vector<std::string> ids = Packs::AvailablePackIds();
  if (available) {
    ids.push_back(pack.ProductId());
    std::vector<std::string> unique;
    // Keeps the first of equal ids. Restoring A from a stored A, B gives A, B, A and then A, B
    // again, so the order is kept.
    for (std::string& id : ids)
      if (std::find(unique.begin(), unique.end(), id) == unique.end()) unique.push_back(std::move(id));
    ids = std::move(unique);
    _availablePackDescriptions.push_back(&pack);
  } else {
    std::erase(ids, pack.ProductId());
    std::erase(_availablePackDescriptions, &pack);
  }
  Packs::SetAvailablePackIds(ids);
  // Comes last, so listeners find both the list in memory and the stored one already changed.
  PremiumPackAvailabilityChanged.Invoke(pack, available);
}

// A pack without a helmet gives false here, so it never ends for this reason.
bool PremiumPackManager::HelmetCollected(const PremiumPackDescription& pack, bool useCachedValue) {
  return !pack.HelmetId().empty() && GameData::Characters::IsCollected(pack.HelmetId(), useCachedValue);
}

// Adds up the three rarities, so one common and one epic chest already reach `kChestsForOffers`.
int PremiumPackManager::GatheredChests() {
  int gathered = 0;
  for (LockedChestRarity kind : {LockedChestRarity::Common, LockedChestRarity::Rare, LockedChestRarity::Epic})
    gathered += GameData::LockedChests::GetGatheredLockedChestsCountByRarity(kind);
  return gathered;
}

// The ending rules run before the appearance rules, so the records they change already count in
// the same pass: once the temporary offer is ended, the starter is looked at right away.
void PremiumPackManager::CheckRules() {
  if (Offered(_tempOffer)) {
    Packs::Data& temp = Packs::GetData(_tempOffer.ProductId());
    const std::optional<DateTime> expiration = temp.ExpirationTime();
    // Without a stored expiration, only the collected helmet ends the offer.
    if (HelmetCollected(_tempOffer, true) || (expiration && Passed(*expiration))) {
      SetAvailability(_tempOffer, false);
      temp.SetIsAvailable(false);
      Packs::Data& starter = Packs::GetData(_starterPack.ProductId());
      // The starter's wait runs from the moment this check ends the offer, not from the stored
      // expiration. After a long absence the player still waits the full offset.
      starter.SetAppearanceTime(TrustedClock::Now().AddHours(_starterPack.OffsetTime()));
      starter.SetIsAvailable(true);
    }
  }
  if (Offered(_winterPack) && HelmetCollected(_winterPack, true)) {
    SetAvailability(_winterPack, false);
    // A stored false differs from no value: `CheckAppearanceConditions` turns only a missing value
    // into true, so the pack does not return.
    Packs::GetData(_winterPack.ProductId()).SetIsAvailable(false);
  }
  if (Offered(_warriorPack) && HelmetCollected(_warriorPack, true)) {
    Packs::GetData(_warriorPack.ProductId()).SetIsAvailable(false);
    SetAvailability(_warriorPack, false);
  }
  CheckAppearanceConditions();
}

// The stored flag has three states: missing means never considered, true means it may come, false
// means it is over. A missing winter or temporary flag becomes true in one pass, and the pack
// itself can come in a later one.
void PremiumPackManager::CheckAppearanceConditions() {
  const int gathered = GatheredChests();

  Packs::Data& winter = Packs::GetData(_winterPack.ProductId());
  if (!winter.IsAvailable().has_value())
    winter.SetIsAvailable(true);
  else if (*winter.IsAvailable() && !Offered(_winterPack) && gathered >= kChestsForOffers)
    SetAvailability(_winterPack, true);

  // While the temporary offer is eligible or on offer, neither the starter nor the warrior comes.
  Packs::Data& temp = Packs::GetData(_tempOffer.ProductId());
  const std::optional<bool> tempAvailable = temp.IsAvailable();
  if (!tempAvailable.has_value()) {
    temp.SetIsAvailable(true);
    // The flag has only just become true, so the starter and the warrior are held back in this
    // pass too.
    return;
  }
  if (*tempAvailable) {
    if (Offered(_tempOffer) || gathered < kChestsForOffers) return;
    SetAvailability(_tempOffer, true);
    // The period starts when the offer appears. With 24 hours and an appearance at 10:00, the
    // first check after 10:00 the next day ends it.
    temp.SetExpirationTime(TrustedClock::Now().AddHours(_tempOffer.ExpirationTime()));
    return;
  }

  Packs::Data& starter = Packs::GetData(_starterPack.ProductId());
  if (starter.IsAvailable() == true) {
    if (!Offered(_starterPack) && Passed(starter.AppearanceTime())) SetAvailability(_starterPack, true);
    // An eligible starter, waiting or on offer, holds back the warrior.
    return;
  }

  Packs::Data& warrior = Packs::GetData(_warriorPack.ProductId());
  if (warrior.IsAvailable() == true && !Offered(_warriorPack) && Passed(warrior.AppearanceTime()))
    SetAvailability(_warriorPack, true);
}

// Taking the starter closes it and schedules the warrior; taking the warrior closes both. The
// warrior's flag is settled here because `CheckAppearanceConditions` does not fill in a missing
// one.
void PremiumPackManager::OnPackAcquired(std::string_view productId) {
  PremiumPackManager& manager = Instance();
  const PremiumPackDescription& starter = manager._starterPack;
  const PremiumPackDescription& warrior = manager._warriorPack;
  if (productId != starter.ProductId() && productId != warrior.ProductId()) return;
  Packs::GetData(std::string(productId)).SetIsAvailable(false);
  if (!manager.Offered(starter)) Packs::GetData(starter.ProductId()).SetIsAvailable(false);
  // Tells a taken warrior from a taken starter. This is why the call must come while the pack is
  // still on offer: a warrior already taken off would be scheduled anew.
  if (manager.Offered(warrior)) return;
  // Asks past the cached value, since the answer decides whether the warrior is scheduled at all.
  const bool collected = HelmetCollected(warrior, false);
  Packs::Data& warriorData = Packs::GetData(warrior.ProductId());
  warriorData.SetIsAvailable(!collected);
  if (collected) return;
  warriorData.SetAppearanceTime(TrustedClock::Now().AddHours(warrior.OffsetTime()));
}

}  // namespace korvath
