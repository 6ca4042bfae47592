#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Animator;
class GameObject;
class SecureInt32;
class WorldText;

/// The door to the adventure worlds beside the hero's tower. It shows the energy as crystals; a new player finds
/// it locked until a time on the trusted clock (or until enough rounds or the princess's rescue), and once open
/// it shows the adventures window when the hero has stood in it for `_activationTimout` seconds.
class AdventuresPortal final : public Component {
 public:
  /// Lifts the lock when the player has earned it, or sets the unlock time once; registers the reminder.
  void EvaluatePortalState();

  bool IsActive() const { return _isActive; }

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  void EnergyOnChanged(SecureInt32 energy);
  void ShowLock(bool locked);
  void Open();

  float _activationTimout = 1;
  std::vector<Ref<Animator>> _crystalsAnimators;
  Ref<GameObject> _locked;
  Ref<GameObject> _unlocked;
  Ref<WorldText> _lockTimer;
  std::string _timerFormat = "{0:D2}:{1:D2}:{2:D2}";
  float _activationTimer = 0;
  bool _isActive = false;
  bool _started = false;
};

}  // namespace korvath
