#pragma once
#include "arsenal/followers/FollowerType.h"
#include "level/WorldName.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class AudioClip;
class AudioSource;
class CharacterController;
class Monster;

/// A companion built by the followers manager for every available follower. It waits in the scene, switched off,
/// until a round starts; the selected one then moves out with the hero, keeps up with him in its kind's way and
/// hurts monsters. Its contact handlers run while it is switched off, so a waiting jumper still hops in place.
class Follower : public Component {
 public:
  korvath::FollowerType FollowerType() const { return _followerType; }
  CharacterController* Owner() const { return _owner.Get(); }
  void SetOwner(CharacterController* owner);
  Transform& CachedTransform() const { return GetTransform(); }
  bool IsFollowing() const { return _isFollowing; }
  bool IsStopped() const { return _isStopped; }
  void SetIsStopped(bool stopped) { _isStopped = stopped; }

  /// Switches on and follows the current hero.
  virtual void MoveOut();
  /// Puts the follower at its kind's starting place; the manager calls it right after building it.
  virtual void ResetPosition() {}
  virtual void CharacterControllerOnDashed(CharacterController& hero);
  /// One hit: the hit sound, damage to a live monster, a camera shake.
  virtual void Attack(Monster* monster);

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  /// Every kind's starting place lies just before the play field's sprites.
  static constexpr float kStartDepth = -0.0009f;
  bool IsOwner(const CharacterController& hero) const;

 private:
  void GameControllerOnRoundStarted();
  void CurrentWorldNameOnChanged(WorldName world);

  Ref<CharacterController> _owner;
  korvath::FollowerType _followerType = FollowerType::Princess;
  float _damage = 1;
  Ref<AudioClip> _hitSound;
  bool _isFollowing = false;
  bool _isStopped = true;
  Ref<AudioSource> _audioSource;
  bool _isDashHooked = false;
};

}  // namespace korvath
