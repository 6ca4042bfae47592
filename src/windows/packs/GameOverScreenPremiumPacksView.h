#pragma once
#include "windows/packs/DefaultPremiumPacksView.h"

namespace korvath {

/// The game-over screen's pack list, which keeps one card: during a test drive the pack that holds the lent
/// helmet, else one drawn at random. The others stay in the list, hidden, and come back at the next showing.
class GameOverScreenPremiumPacksView final : public DefaultPremiumPacksView {
 private:
  void OnEnable() override;
};

}  // namespace korvath
