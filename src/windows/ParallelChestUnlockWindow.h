#pragma once
#include <string>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "ui/Window.h"

namespace korvath {

class BackButtonHandler;
class ButtonComponent;
class Label;

/// Offers a second chest's unlock while another one unlocks, for crowns or for an advert. It charges only its own
/// price; the chest window charges the chest's when told that the unlock was granted.
class ParallelChestUnlockWindow final : public Window {
 public:
  /// Raised once for each grant.
  Event<> ParallelUnlockBecameAvailable;

  static constexpr const char* kAdTag = "ParallelLockedChestUnlock";

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void WatchAdOnClick(ButtonComponent& button);
  void PayCrownsOnClick(ButtonComponent& button);
  void AdManagerOnAdFinished(std::string tag);

  Ref<ButtonComponent> _watchAdButton;
  Ref<ButtonComponent> _payCrowns;
  Ref<Label> _priceLabel;
  Ref<BackButtonHandler> _backButtonHandler;
  bool _subscribed = false;
};

}  // namespace korvath
