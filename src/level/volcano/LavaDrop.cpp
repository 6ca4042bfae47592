#include "level/volcano/LavaDrop.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(LavaDrop);

namespace {
constexpr float kWeightlessShare = 0.7f;  // of the birth time, before gravity takes the drop
}

void LavaDrop::Describe(Fields& fields) {
  fields("_rigidbody2D", _rigidbody2D);
  fields("_birthtime", _birthtime).Above(0);
  fields("_lifetime", _lifetime).Above(0);
  fields("_lavaSplashParticles", _lavaSplashParticles).Optional();
}

void LavaDrop::Start() {
  if (_rigidbody2D) _gravityScale = _rigidbody2D->GravityScale();
  _startPos = GetTransform().LocalPosition();
  _remainingLifetime = _lifetime;
  _birthSpeed = 1 / _birthtime;
  _offset = -1;
  ShowBirth();
  HoldWeightless();
}

// The authored scale comes back, not whatever the body held when the drop was recycled: a drop recycled twice
// within one birth would otherwise keep the 0 set here and hang in the air for a whole life.
void LavaDrop::HoldWeightless() {
  if (!_rigidbody2D) return;
  _rigidbody2D->SetGravityScale(0);
  Ref<LavaDrop> self(this);
  CoroutinesHolder::AfterSeconds(_coroutinePointer, _birthtime * kWeightlessShare, [self] {
    if (self && self->_rigidbody2D) self->_rigidbody2D->SetGravityScale(self->_gravityScale);
  });
}

// The drop swells out of the spout as its offset climbs from -1 to 0.
void LavaDrop::ShowBirth() {
  const float grown = std::max(0.0f, std::min(1.0f, 1 + _offset));
  GetTransform().SetLocalScale({1, grown});
}

void LavaDrop::Update() {
  if (_lifetime - _remainingLifetime < _birthtime) {
    _offset += _birthSpeed * Time::DeltaTime();
    ShowBirth();
  }
  if (_remainingLifetime > 0) {
    _remainingLifetime -= Time::DeltaTime();
    return;
  }
  ReturnToStart();
}

void LavaDrop::ReturnToStart() {
  _remainingLifetime = _lifetime;
  GetTransform().SetLocalPosition(_startPos);
  GetGameObject().SetActive(false);
  if (_rigidbody2D) _rigidbody2D->SetVelocity({0, 0});
  HoldWeightless();
  _offset = -1;
  ShowBirth();
}

void LavaDrop::OnTriggerEnter2D(Collider2D& other) {
  if (other.GetGameObject().Name() == "FallTrigger" && _lavaSplashParticles) _lavaSplashParticles->Play();
}

void LavaDrop::OnDestroy() { CoroutinesHolder::Stop(_coroutinePointer); }

}  // namespace korvath
