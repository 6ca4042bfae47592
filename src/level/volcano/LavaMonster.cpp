/*
 * Two flags drive the cycle: Jump frees the body and pushes it, FixedUpdate notices it sinking
 * below its start and calls Pause, and the pause timer leads to the next Jump. OnEnable begins the
 * cycle and restarts the delay.
 */
#include "level/volcano/LavaMonster.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(LavaMonster);

void LavaMonster::Describe(Fields& fields) {
  fields("_jumpForce", _jumpForce);
  fields("_pauseTime", _pauseTime).AtLeast(0);
  fields("_lavaSplashParticles", _lavaSplashParticles).Optional();
  fields("_startDelay", _startDelay).AtLeast(0);
}

void LavaMonster::OnEnable() {
  // The start is recorded on the first enabling only; later the creature may have been switched
  // off in mid-leap, so Pause puts it back there instead.
  if (!_enabledOnce) {
    _enabledOnce = true;
    _startLocalPosition = GetTransform().LocalPosition();
    _rigidbody = GetComponent<Rigidbody2D>();
  } else {
    Pause();
  }
  _leftDelay = _startDelay;
  // A zero delay must leap here, because FixedUpdate counts down only a delay above zero.
  if (_leftDelay == 0) Jump();
}

void LavaMonster::FixedUpdate() {
  if (_leftDelay > 0) {
    _leftDelay -= Time::DeltaTime();
    if (_leftDelay <= 0) Jump();
  }
  if (_isJumping && GetTransform().LocalPosition().y < _startLocalPosition.y) {
    Pause();
  } else if (_isPause) {
    _pauseTimer += Time::DeltaTime();
    if (_pauseTimer >= _pauseTime) Jump();
  }
}

void LavaMonster::Jump() {
  _isPause = false;
  if (_rigidbody) {
    // Pause left the body kinematic, and a kinematic body does not respond to forces, so this
    // comes before the push.
    _rigidbody->SetIsKinematic(false);
    _rigidbody->AddForce(_jumpForce);
  }
  _isJumping = true;
  // Cleared here and not in Pause, so each rest after a leap counts from zero.
  _pauseTimer = 0;
}

void LavaMonster::Pause() {
  _isJumping = false;
  if (_rigidbody) _rigidbody->SetVelocity({0, 0});
  GetTransform().SetLocalPosition(_startLocalPosition);
  if (_rigidbody) _rigidbody->SetIsKinematic(true);
  _isPause = true;
}

void LavaMonster::OnTriggerEnter2D(Collider2D& other) {
  if (other.GetGameObject().Name() == "FallTrigger" && _lavaSplashParticles) _lavaSplashParticles->Play();
}

}  // namespace korvath
