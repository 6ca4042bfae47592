#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class AudioClip;

/// An orc's axe or club: it kills the hero it touches from the front and sets off a barrel it hits.
class MonsterWeapon final : public Component {
 public:
  Ref<AudioClip> HitSound;

  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter2D(Collider2D& other) override;
  void PlayHit();
};

}  // namespace korvath
