#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Hammer;

/// The hammer's ground wave: pushed once along the ground, stops after its move time, gone after its lifetime;
/// every monster it enters meets the hammer again.
class HammerWave final : public Component {
 public:
  float Force = 600;
  Ref<korvath::Hammer> Hammer;

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  float _lifeTimer = 0;
  float _lifeTime = 1;
  float _movetime = 0.5f;
  bool _isStoped = false;
};

}  // namespace korvath
