#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;
class ParticleSystem;
class SheepScript;

/// The boss's landing place: a sheep pen by the bones and gear of fallen warriors. When a boss comes down into
/// it the fence bursts, the warriors' remains are thrown about, every sheep dies, and the world holds its breath
/// under a clap of thunder. It springs once and is gone five seconds later.
class HeroTrapScript final : public Component {
 public:
  bool IsPlayed() const { return _isPlayed; }

  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter2D(Collider2D& other) override;

  Ref<ParticleSystem> _particles;
  Ref<ParticleSystem> _particles2;
  std::vector<Ref<GameObject>> _fallenWarriors;
  std::vector<Ref<SheepScript>> _sheeps;
  bool _isPlayed = false;
};

}  // namespace korvath
