/*
 * Plays a squash and a spring-back on an animator, driven by a count of touching bodies and a
 * short timer. The enter handler counts and squashes, the exit handler marks the top free at zero,
 * and Update runs the timer out.
 */
#include "level/props/BaloonTopScript.h"

#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collision2D.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(BaloonTopScript);

namespace {
constexpr float kSpringBackAfter = 0.1f;
}

void BaloonTopScript::Describe(Fields& fields) { fields("_animator", _animator).Optional(); }

void BaloonTopScript::Awake() {
  // An authored animator wins over the one on this object; with neither, Play does nothing.
  if (!_animator) _animator = GetComponent<Animator>();
}

void BaloonTopScript::Play(const char* state) {
  if (_animator) _animator->Play(state);
}

// Only a press from above squashes it; the timer starts again only for a landing while it is still squashed.
void BaloonTopScript::OnCollisionEnter2D(const Collision2D& collision) {
  ++_objects;
  for (const ContactPoint2D& contact : collision.contacts) {
    // A normal pointing down means the other body presses from above; side and underside contacts
    // are counted but do not squash.
    if (contact.normal.y >= 0) continue;
    if (!_squeezing) {
      _squeezing = true;
      Play("Squeeze");
    } else if (_isFree) {
      _isFree = false;
      _freeTimer = 0;
    }
  }
}

void BaloonTopScript::OnCollisionExit2D(const Collision2D&) {
  if (--_objects <= 0) _isFree = true;
}

void BaloonTopScript::Update() {
  if (!_isFree) return;
  _freeTimer += Time::DeltaTime();
  if (_freeTimer <= kSpringBackAfter) return;
  _squeezing = false;
  Play("UnSqueeze");
}

}  // namespace korvath
