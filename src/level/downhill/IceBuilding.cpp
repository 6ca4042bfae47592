#include "level/downhill/IceBuilding.h"

#include "core/CoroutinesHolder.h"
#include "level/downhill/IceBrick.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/Transform.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(IceBuilding);

namespace {
constexpr float kRowSlack = 0.2f;         // a brick this little lower still counts as the hit brick's row
constexpr size_t kSlowMotionBricks = 10;  // only a tall tower may slow the world
constexpr float kSlowFrom = 0.15f;        // game seconds after the hit
constexpr float kSlowUntil = 0.4f;
constexpr float kSlowScale = 0.15f;
}  // namespace

void IceBuilding::Describe(Fields& fields) { fields("_bricks", _bricks).NotEmpty(); }

void IceBuilding::BrickDestroyed(IceBrick& brick) {
  Broken = true;
  const float hitY = brick.GetTransform().LocalPosition().y;
  for (size_t i = 0; i < _bricks.size(); ++i) {
    IceBrick* other = _bricks[i].Get();
    if (other && other->GetTransform().LocalPosition().y > hitY - kRowSlack) other->Blow(static_cast<int>(i) + 1);
  }
  if (_bricks.size() < kSlowMotionBricks || Random::Range(0, 8) != 0) return;
  CoroutinesHolder& routines = CoroutinesHolder::Instance();
  routines.AfterSeconds(kSlowFrom, [] { Time::SetTimeScale(kSlowScale); });
  routines.AfterSeconds(kSlowUntil, [] { Time::SetTimeScale(1); });
}

}  // namespace korvath
