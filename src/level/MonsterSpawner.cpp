/*
 * Start makes the monster and the optional object at the spawner's own position and keeps a
 * reference to each, which OnDestroy uses to take them away again. The presets come in pairs, a
 * switch and a value, and a value counts only when its switch is on.
 */
#include "level/MonsterSpawner.h"

#include "enemies/Monster.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(MonsterSpawner);

void MonsterSpawner::Describe(Fields& fields) {
  fields("Monster", Monster).Optional();
  fields("OtherObject", OtherObject).Optional();
  fields("SetIsJumping", SetIsJumping);
  fields("IsJumping", IsJumping);
  fields("SetJumpTime", SetJumpTime);
  fields("JumpTime", JumpTime);
  fields("Set_jumping", Set_jumping);
  fields("_jumping", _jumping);
  fields("Set_pushing", Set_pushing);
  fields("_pushing", _pushing);
  fields("SetisGrounded", SetisGrounded);
  fields("isGrounded", isGrounded);
  fields("SetPushTime", SetPushTime);
  fields("PushTime", PushTime);
  fields("SetSeries", SetSeries);
  fields("Series", Series);
  fields("SetSeriesPhase", SetSeriesPhase);
  fields("SeriesPhase", SeriesPhase);
}

void MonsterSpawner::Start() {
  const glm::vec3 at = GetTransform().Position();
  if (Monster) {
    // The type needs its namespace here, because inside the class the plain name means the
    // template field.
    korvath::Monster& made = Instantiate(*Monster, at);
    SpawnedMonster = &made;
    // A preset whose switch is off leaves the template's own value in place, so false or 0 can be
    // preset on purpose and told apart from "not set".
    if (Set_jumping) made._jumping = _jumping;
    if (Set_pushing) made._pushing = _pushing;
    if (SetisGrounded) made.isGrounded = isGrounded;
    if (SetPushTime) made.PushTime = PushTime;
    if (SetSeries) made.Series = Series;
    if (SetSeriesPhase) made.SeriesPhase = SeriesPhase;
    if (SetJumpTime) made.JumpTime = JumpTime;
    if (SetIsJumping) made.IsJumping = IsJumping;
  }
  if (OtherObject) SpawnedObject = &Instantiate(*OtherObject, at);
}

void MonsterSpawner::OnDestroy() {
  if (SpawnedMonster) {
    // Before the round an orc may go at once; during it, one the player can see leaves once out of sight.
    if (!GameController::isGameStarted)
      Destroy(SpawnedMonster->GetGameObject());
    else
      SpawnedMonster->ToDestroy();
  }
  // The other object has no out-of-sight rule: it goes at once, even during a round.
  if (SpawnedObject) Destroy(*SpawnedObject);
}

}  // namespace korvath
