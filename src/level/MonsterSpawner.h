#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;
class Monster;

/// An orc that belongs to its block: made once when the block first starts, with any of its hopping settings
/// preset, and taken away with the block (out of sight when a round runs). An optional object is made beside it.
class MonsterSpawner final : public Component {
 public:
  Ref<korvath::Monster> Monster;
  Ref<korvath::Monster> SpawnedMonster;
  Ref<GameObject> OtherObject;
  Ref<GameObject> SpawnedObject;

  bool SetIsJumping = false;
  bool IsJumping = false;
  bool SetJumpTime = false;
  float JumpTime = 0;
  bool Set_jumping = false;
  bool _jumping = false;
  bool Set_pushing = false;
  bool _pushing = false;
  bool SetisGrounded = false;
  bool isGrounded = false;
  bool SetPushTime = false;
  float PushTime = 0;
  bool SetSeries = false;
  std::vector<float> Series;
  bool SetSeriesPhase = false;
  int SeriesPhase = 0;

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace korvath
