#pragma once
#include "arsenal/followers/TeleportingFollower.h"
#include "core/CoroutinesHolder.h"

namespace korvath {

class BombProjectile;
class GameObject;

/// The air balloon: it floats above the hero (its Flyer) and drops a bomb on a monster below it, one at a time
/// and while it has charges; every dash of its hero gives some back. Its basket light shows when it can drop.
/// The balloon itself never strikes: the bomb does.
class AirBaloon final : public TeleportingFollower {
 public:
  void ResetPosition() override;
  void Attack(Monster* monster) override;
  bool CanBomb() const;
  int ChargesCount() const { return _currentChargesCount; }

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerStay2D(Collider2D& other) override;
  void CharacterControllerOnDashedRecharge(CharacterController& hero);
  void UpdateVisualization();
  void TryDrop(Collider2D& other);

  Ref<BombProjectile> _droppableBomb;
  int _maxChargesCount = 3;
  int _restorableChargesCount = 1;
  float _bombDropThreshold = 1;
  Ref<GameObject> _chargeVisualization;
  int _currentChargesCount = 0;
  double _nextBombDropTime = 0;
  RoutineHandle _visualizationTimer;
};

}  // namespace korvath
