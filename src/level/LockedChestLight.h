#pragma once
#include "platform/scene/Component.h"

namespace korvath {

/// The beam of light that a padlocked chest on the road leaves where it stands. Once it has been on screen it
/// goes when it leaves the screen; one that was never seen goes at the next round's reset.
class LockedChestLight final : public Component {
 public:
  bool IsVisible() const { return _isVisible; }

 private:
  void Start() override;
  void OnDestroy() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
  void GameControllerOnReset();
  void DestroyLight();

  bool _isVisible = false;
};

}  // namespace korvath
