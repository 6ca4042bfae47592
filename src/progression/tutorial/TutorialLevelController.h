#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Transform;
class TutorialMonstersTrigger;

/// The first launch's tutorial block: it knows how far the hero has come through its two lessons (take a
/// weapon, beat the orcs) and puts him back at the start of the lesson he died in, with its orcs afresh.
class TutorialLevelController final : public Component {
 public:
  /// The hero has reached the weapon lesson's trigger.
  bool IsWeaponTutorialStarted = false;
  /// He reached it holding a weapon.
  bool IsWeaponTutorialCompleted = false;
  /// He reached the orcs' trigger with every orc of the lesson dead.
  bool IsMonstersTutorialCompleted = false;

  /// The hero is hidden at the restart point of the lesson he is in, and comes back a second later.
  void Restart();

  void Describe(Fields& fields) override;

 private:
  Transform& RestartPoint() const;

  Ref<Transform> _startPoint;
  Ref<Transform> _weaponTutorialRestartPoint;
  Ref<Transform> _monstersTutorialRestartPoint;
  Ref<TutorialMonstersTrigger> _monsterTrigger;
};

}  // namespace korvath
