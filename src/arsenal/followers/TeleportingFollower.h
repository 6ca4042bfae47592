#pragma once
#include "arsenal/followers/Follower.h"

namespace korvath {

class GameObject;
class ParticleSystem;

/// A follower that is put back just above the hero, in a flash, when it falls too far behind.
class TeleportingFollower : public Follower {
 public:
  virtual void Teleportation();

  void Describe(Fields& fields) override;

 protected:
  void Update() override;

 private:
  float _maxDistance = 15;
  Ref<GameObject> _flash;
  Ref<ParticleSystem> _whiteParticles;
};

}  // namespace korvath
