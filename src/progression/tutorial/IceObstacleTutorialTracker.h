#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace korvath {

class BoxCollider2D;
class CharacterController;
class DestroyableIce;

/// The ice lesson's sensor, riding ahead of the hero in Downhill: once it meets a block of ice it slows the
/// world as the hero closes in, to a standstill at half its critical range, until he dashes. It says when he is
/// within the range and whether the ice broke or he passed it. Whatever way the obstacle is dropped, the time it
/// slowed comes back, and it never writes the time scale while the game is paused.
class IceObstacleTutorialTracker final : public Component {
 public:
  static inline Event<> CriticalRangeReached;
  /// True: the ice broke (the tracker is done and goes); false: the hero passed it.
  static inline Event<bool> ObstacleDefeated;

  bool IsTracking() const;
  /// The hero was just told to dash at the ice. When no dash came of it (none left, or a wall jump), the obstacle
  /// is dropped as though he had passed it and the time comes back, so that the world does not stand still.
  void DashRequested();

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void CharacterControllerOnDashed(CharacterController& hero);
  void Forget();
  void SetTimeScale(float scale);

  Ref<BoxCollider2D> _boxCollider;
  float _criticalRange = 4;
  float _tutorialHintRange = 0;
  Ref<DestroyableIce> _iceObstacle;
  bool _isCriticalRangeReached = false;
  bool _isDashed = false;
  bool _isSlowing = false;  // the time scale is ours to give back
  bool _isDashWatched = false;
};

}  // namespace korvath
