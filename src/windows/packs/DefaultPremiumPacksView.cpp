/*
 * Matches pack cards to the packs on offer. _premiumPacks holds the cards the view owns, and
 * _activePremiumPacks those whose pack is now offered, in the order they came in. Enabling the
 * view replays the state of the manager's packs through the same handler that serves live changes,
 * so both paths follow one set of rules.
 */
#include "windows/packs/DefaultPremiumPacksView.h"

#include <algorithm>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/support/Log.h"
#include "progression/packs/PremiumPackManager.h"
#include "ui/UiAudioManager.h"
#include "windows/packs/PremiumPack.h"

namespace korvath {

KORVATH_COMPONENT(DefaultPremiumPacksView);

void DefaultPremiumPacksView::Describe(Fields& fields) { fields("_premiumPacks", _premiumPacks).NotEmpty(); }

void DefaultPremiumPacksView::Awake() {
  // The subscription lasts from Awake to OnDestroy, so the active list also follows changes that
  // come while the view is disabled.
  PremiumPackManager::PremiumPackAvailabilityChanged.Add(
      this, &DefaultPremiumPacksView::PremiumPackManagerOnAvailabilityChanged);
}

void DefaultPremiumPacksView::OnDestroy() {
  PremiumPackManager::PremiumPackAvailabilityChanged.Remove(
      this, &DefaultPremiumPacksView::PremiumPackManagerOnAvailabilityChanged);
}

void DefaultPremiumPacksView::OnEnable() {
  const PremiumPackManager& manager = PremiumPackManager::Instance();
  // A copy: showing a card may change nothing in the lists, but the handler must not walk a list it changes.
  const std::vector<const PremiumPackDescription*> all = manager.PremiumPackDescriptions();
  for (const PremiumPackDescription* pack : all)
    PremiumPackManagerOnAvailabilityChanged(*pack, manager.IsOffered(pack->ProductId()));
}

void DefaultPremiumPacksView::PremiumPackManagerOnAvailabilityChanged(const PremiumPackDescription& pack,
                                                                      bool available) {
  auto active = std::find_if(_activePremiumPacks.begin(), _activePremiumPacks.end(), [&](const Ref<PremiumPack>& card) {
    return card && card->ProductId() == pack.ProductId();
  });
  // A pack that leaves without having an active card needs no work.
  if (!available) {
    if (active != _activePremiumPacks.end()) {
      (*active)->Hide(false);
      _activePremiumPacks.erase(active);
    }
    return;
  }
  Ref<PremiumPack> card;
  // A card already active is only shown again. SetDescription recalculates the reward amounts, so
  // it is called just on entry to the list; enabling the view twice with the same pack on offer
  // leaves the amounts alone.
  if (active != _activePremiumPacks.end()) {
    card = *active;
  } else {
    auto owned = std::find_if(_premiumPacks.begin(), _premiumPacks.end(),
                              [&](const Ref<PremiumPack>& c) { return c && c->ProductId() == pack.ProductId(); });
    // A pack on offer with no card in this view is logged and skipped, before the active list is
    // touched.
    if (owned == _premiumPacks.end()) {
      Log::Error("Unable to find pack for: {}", pack.ProductId());
      return;
    }
    card = *owned;
    _activePremiumPacks.push_back(card);
    card->SetDescription(pack);
  }
  card->Show();
  UiAudioManager::PlayButtonAppearanceSound();
}

}  // namespace korvath
