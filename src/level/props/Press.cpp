#include "level/props/Press.h"

#include "core/Tags.h"
#include "core/data/GameDataSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(Press);

void Press::Describe(Fields& fields) {
  fields("IsIdle", IsIdle);
  fields("IsFalling", IsFalling);
  fields("IsDown", IsDown);
  fields("IsLift", IsLift);
  fields("IdleTimeout", IdleTimeout).AtLeast(0);
  fields("DownTimeout", DownTimeout).AtLeast(0);
  fields("LiftSpeed", LiftSpeed).Above(0);
  fields("CurTimer", CurTimer);
  fields("_slamSound", _slamSound).Optional();
}

// Gravity pulls only while it drops: hanging and winding up it holds its line exactly.
void Press::Start() {
  _startPos = GetTransform().LocalPosition();
  _rigidbody = GetComponent<Rigidbody2D>();
  if (_rigidbody) {
    _gravityScale = _rigidbody->GravityScale();
    _rigidbody->SetGravityScale(IsFalling ? _gravityScale : 0);
  }
}

void Press::Enter(bool& state) {
  IsIdle = IsFalling = IsDown = IsLift = false;
  state = true;
  if (_rigidbody) _rigidbody->SetGravityScale(IsFalling ? _gravityScale : 0);
}

void Press::Update() {
  if (!_rigidbody) return;
  if (IsIdle) {
    CurTimer += Time::DeltaTime();
    _rigidbody->SetVelocity({0, 0});
    if (CurTimer >= IdleTimeout) {
      Enter(IsFalling);
      CurTimer = 0;
    }
  } else if (IsFalling || IsDown) {
    CurTimer += Time::DeltaTime();
    if (IsDown && CurTimer >= DownTimeout) {
      Enter(IsLift);
      CurTimer = 0;
    }
  } else if (IsLift) {
    _rigidbody->SetVelocity({0, LiftSpeed});
    if (GetTransform().LocalPosition().y >= _startPos.y) {
      Enter(IsIdle);
      // Back at its own height exactly, not the step beyond it that the winding took.
      _rigidbody->SetVelocity({0, 0});
      GetTransform().SetLocalPosition(_startPos);
      const glm::vec3 at = GetTransform().Position();
      _rigidbody->SetPosition({at.x, at.y});
      CurTimer = 0;
    }
  }
}

// Landing keeps the timer: the rest is counted from the start of the drop.
void Press::OnCollisionStay2D(const Collision2D& collision) {
  if (!IsFalling || !collision.gameObject || !collision.gameObject->CompareTag(Tags::Floor)) return;
  Enter(IsDown);
  if (_slamSound && !GameData::Settings::IsSoundsTurnedOff()) _slamSound->Play();
}

}  // namespace korvath
