/*
 * Narrows the inherited pack list to a single visible card each time the view is enabled. The base
 * class must run first, since it fills the active list and shows its cards.
 */
#include "windows/packs/GameOverScreenPremiumPacksView.h"

#include "core/data/GameDataCharacters.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/support/Random.h"
#include "windows/packs/PremiumPack.h"

namespace korvath {

KORVATH_COMPONENT(GameOverScreenPremiumPacksView);

void GameOverScreenPremiumPacksView::OnEnable() {
  DefaultPremiumPacksView::OnEnable();
  if (_activePremiumPacks.empty()) return;
  // -1 means no card is chosen yet. It survives both when no test drive runs and when no active
  // pack holds the lent helmet, and then the random draw decides.
  int keep = -1;
  if (GameData::Characters::IsTestDriveActive()) {
    const std::string lent = GameData::Characters::TestDriveCharacterId();
    for (size_t i = 0; i < _activePremiumPacks.size() && keep < 0; ++i) {
      const PremiumPackDescription* pack = _activePremiumPacks[i]->Description();
      if (pack && pack->HelmetId() == lent) keep = static_cast<int>(i);
    }
  }
  if (keep < 0) keep = Random::Range(0, static_cast<int>(_activePremiumPacks.size()));
  for (size_t i = 0; i < _activePremiumPacks.size(); ++i)
    if (static_cast<int>(i) != keep) _activePremiumPacks[i]->Hide(true);
}

}  // namespace korvath
