/*
 * Turns touches into the hero's movement and advances that movement one fixed step at a time.
 * Touch handlers, ground contacts and effects set flags and starting values; FixedUpdate then
 * times a held touch, runs one mode step chosen by priority, and picks the gravity that suits the
 * result. The dash, dive and vertical dash share _dashSpeed, while dashes and bumps finish by
 * restoring PrevVertSpeed or the slide speed. While Sliding, dashes come from a limited budget
 * shown by EnergyBar, and a held touch opens the parachute instead of casting the scroll.
 */
#include "arsenal/spells/Scroll.h"
#include "core/CoroutinesHolder.h"
#include "core/ExtentionMethods.h"
#include "level/LevelController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"
#include "round/CommonCharactersParameters.h"
#include "round/EnergyBar.h"
#include "round/Exclamations.h"
#include "round/GameController.h"

namespace korvath {

namespace {
constexpr float kHoldTime = 0.2f;             // a touch held longer opens the parachute or starts a cast
constexpr float kLongSeriesCooldown = 0.05f;  // from the 16th dash since the last hop
constexpr float kFastSlide = 15;              // speed above which a sliding hero shouts
}  // namespace

// A touch counts for the hero only when it hit no object. During a dash or its cooldown it is
// remembered as a single queued dash, however many touches arrive; EndDash or FreeStep starts it
// later.
void CharacterController::OnTouchStarted(const std::vector<GameObject*>& touched) {
  if (IsDead || !GameController::isGameStarted || _moving || _isJustStanding || !touched.empty()) return;
  _isTouching = true;
  _touchTimer = 0;
  if (IsDashing || _dashCooldown > 0) {
    _nextDash = true;
  } else {
    Dash();
  }
}

void CharacterController::OnTouchFinished() {
  // Cleared before the early return, so HoldStep stops timing the touch even when the rest of the
  // release is ignored.
  _isTouching = false;
  if (IsDead || !GameController::isGameStarted || _moving || _isJustStanding) return;
  if (Sliding && (_isParachuteOpening || _isParachuting)) {
    CloseParachute();
    return;
  }
  const bool downhill = LevelController::CurrentWorldName().Value() == WorldName::Downhill;
  // Releasing the touch is what fires the scroll. With a CastTimeout of 1 second, the touch must
  // last about 1.2 seconds: kHoldTime first, then the time counted by CastStep. An earlier release
  // falls through to BreakCast below.
  if (_scroll && _scrollCastTimer >= _scroll->CastTimeout() && _scroll->IsReady && !downhill) {
    _scrollCastTimer = 0;
    _isScrollCast = false;
    UseScroll();
    return;
  }
  if (_isScrollCast) {
    if (_scroll) _scroll->BreakCast();
    _isScrollCast = false;
    _scrollCastTimer = 0;
  }
}

void CharacterController::Dash() {
  if (_isDashingDisabled) return;
  if (Sliding) {
    // With a maximum of 3, the first dash raises the count to 1 and leaves 2 cells charged; a
    // fourth is refused until RechargeDashLimit resets the count.
    if (_curSlidingDashCount >= _slidingDashMaxCount) {
      if (EnergyBar::Instance) EnergyBar::Instance->NoEnergy();
      return;
    }
    ++_curSlidingDashCount;
    if (EnergyBar::Instance) EnergyBar::Instance->UpdateEnergy(_slidingDashMaxCount - _curSlidingDashCount);
    _timeAfterDash = 0;
    if (Rigidbody->Velocity().x > kFastSlide && _isGrounded) {
      if (Exclamations::Instance) Exclamations::Instance->Schedule(*this);
      // Lets the next contact pass the _isGrounded test in Ground and count as a new landing.
      _isGrounded = false;
    }
  }
  if (_anim) _anim->Play("Dash", true);
  _baloonJump = false;
  _curDashTime = 0;
  PlayRandom(_dashSounds);
  if (_particalTrail) _particalTrail->Play();
  // On a wall the dash becomes a jump, and only when the hero is not already rising. Returning
  // before IsDashing is set keeps DashStep from overwriting the jump's velocity.
  if (_wallSlide) {
    if (Rigidbody->Velocity().y <= 0) WallJump();
    return;
  }
  IsDashing = true;
  PrevVertSpeed = Rigidbody->Velocity().y;
  // While sliding, DashStep adds the dash to this speed, so a slide of 12 with a dash speed of 24
  // moves at 36. EndDash restores it and then zeroes it, which lets the next dash record a fresh
  // value.
  if (_prevSpeed.x == 0) _prevSpeed = Rigidbody->Velocity();
  _dashSpeed = CommonCharactersParameters::DashSpeed();
  _dashSeriesCount += 1;
  if (_dashSeriesCount > 15) _dashCooldown = kLongSeriesCooldown;
  ExtentionMethods::SafeInvoke(Dashed, *this);
}

// A dash at twice the usual starting speed that skips the budget, wall and disabled checks of Dash
// and does not raise Dashed. The flag set at the end makes InterruptBreakthrough interrupt the
// scroll when the move is over.
void CharacterController::Breakthrough() {
  _curDashTime = 0;
  PlayRandom(_dashSounds);
  IsDashing = true;
  PrevVertSpeed = Rigidbody->Velocity().y;
  _dashSpeed = 2 * CommonCharactersParameters::DashSpeed();
  _dashSeriesCount += 1;
  if (_dashSeriesCount > 15) _dashCooldown = kLongSeriesCooldown;
  _isBreakThrough = true;
}

void CharacterController::Jump() {
  if (Sliding) return;
  _pushing = false;
  _isGrounded = false;
  _jumping = true;
  // Clearing the velocity first makes the jump equally strong whatever speed the hero landed with.
  Rigidbody->SetVelocity({0, 0});
  Rigidbody->AddForce({0, VertForce});
  if (_baloonJump) {
    // Added to the force above, this gives a balloon jump 1.6 times VertForce; the flag is spent
    // at once, so the next jump is ordinary again.
    Rigidbody->AddForce({0, 0.6f * VertForce});
    _baloonJump = false;
  }
  PlayRandom(_jumpSounds);
  _dashSeriesCount = 0;
  ExtentionMethods::SafeInvoke(Jumped, *this);
}

void CharacterController::WallJump() {
  _pushing = false;
  _isGrounded = false;
  _jumping = true;
  Rigidbody->SetVelocity({0, 0});
  Rigidbody->AddForce({0, 1.2f * VertForce});
  PlayRandom(_jumpSounds);
  _dashSeriesCount = 0;
  ExtentionMethods::SafeInvoke(Jumped, *this);
  _baloonJump = false;
}

// Handles a ground contact: ends a dive, refills the sliding budget and, for a real landing,
// starts the push that FreeStep turns into a jump after PushTime.
void CharacterController::Ground() {
  if (_dive) {
    _dive = false;
    if (_scroll) _scroll->Interrupt();
  }
  // Comes before the _isGrounded return, so a hero who stays on the slope is recharged by later
  // contacts too.
  if (Sliding && !IsDashing) RechargeDashLimit();
  if (_isGrounded || !Rigidbody) return;  // a contact may come before the hero has started
  const glm::vec2 velocity = Rigidbody->Velocity();
  if (velocity.x > kFastSlide && Sliding && Exclamations::Instance) Exclamations::Instance->Schedule(*this);
  // A contact while still rising is not a landing.
  if (velocity.y > 0) return;
  _isGrounded = true;
  _landingHeight = GetTransform().Position().y;
  Dist = GetTransform().Position().x - StartX;
  _jumping = false;
  _pushing = true;
  _curPushTime = 0;
  if (_anim) _anim->Play("Pushing", true);
  PlaySound(LandSound.Get());
}

void CharacterController::RechargeDashLimit() {
  _curSlidingDashCount = 0;
  if (EnergyBar* bar = EnergyBar::Instance.Get(); bar && bar->GetGameObject().ActiveInHierarchy())
    bar->UpdateEnergy(_slidingDashMaxCount);
}

void CharacterController::OpenParachute() {
  _isParachuteOpening = true;
  if (_parachute) {
    if (auto* animator = _parachute->GetComponent<Animator>()) animator->SetBool("IsOpen", true);
    if (auto* source = _parachute->GetComponent<AudioSource>()) source->SetEnabled(true);
  }
  Ref<CharacterController> self(this);
  CoroutinesHolder::AfterSeconds(_parachutePointer, 0.2f, [self] {
    // The hero may be destroyed during the delay; the Ref then tests false and the callback leaves
    // him alone.
    if (!self) return;
    self->_isParachuting = true;
    self->_isParachuteOpening = false;
    self->IsDashing = false;
  });
}

void CharacterController::CloseParachute() {
  // Without this, a touch released within the 0.2 seconds of opening would still switch
  // _isParachuting on afterwards.
  CoroutinesHolder::Stop(_parachutePointer);
  _isParachuteOpening = false;
  _isParachuting = false;
  if (_parachute) {
    if (auto* source = _parachute->GetComponent<AudioSource>()) source->SetEnabled(false);
    if (auto* animator = _parachute->GetComponent<Animator>()) animator->SetBool("IsOpen", false);
  }
}

// Hands the hero over to scripted walking, which FreeStep drives at _curMovingSpeed.
// OnTouchFinished returns early while _moving is set, so an unfinished cast has to be cleared
// here; otherwise FixedUpdate would stay in CastStep and hold him still.
void CharacterController::WalkForward() {
  _moving = true;
  IsDashing = false;
  _curDashTime = 0;
  Rigidbody->SetVelocity({0, PrevVertSpeed});
  _dashSpeed = 0;
  InterruptBreakthrough();
  Dist = GetTransform().Position().x - StartX;
  _nextDash = false;
  _isScrollCast = false;
  _isTouching = false;
  _touchTimer = 0;
  _scrollCastTimer = 0;
}

void CharacterController::StopWalking() {
  _moving = false;
  Rigidbody->SetVelocity({0, Rigidbody->Velocity().y});
}

void CharacterController::StopMovment() {
  Rigidbody->SetVelocity({0, 0});
  IsDashing = false;
}

void CharacterController::FixedUpdate() {
  if (IsDead || !Rigidbody) return;
  const float step = Time::DeltaTime();
  _timeAfterDash += step;
  if (Sliding) Dist = GetTransform().Position().x - StartX;
  // Runs before the mode is chosen, so a cast begun here already holds the hero still in this
  // step.
  HoldStep(step);

  // The order of the tests is the priority. A mode that is passed over keeps its timers and speed,
  // and carries on once the modes above it have ended.
  if (_isScrollCast) {
    CastStep(step);
  } else if (_dive) {
    DiveStep(step);
  } else if (_powerBumping) {
    BumpStep(step, true);
  } else if (_bumping) {
    BumpStep(step, false);
  } else if (IsDashing) {
    DashStep(step);
  } else if (!_vertDashing) {
    FreeStep(step);
  } else {
    VerticalDashStep(step);
  }

  // The modes that set a level velocity each step would still sag under gravity within the step (about 0.09
  // units a step); so they fly without it, and chained dashes stay level.
  const bool level = _isScrollCast || _powerBumping || _bumping || IsDashing || _vertDashing;
  // Worked out after the mode has run: a dash started during FreeStep flies level at once, and one
  // that has just ended gets its gravity back in the same step.
  const float gravity = level ? 0.0f : _gravityScale;
  if (Rigidbody->GravityScale() != gravity) Rigidbody->SetGravityScale(gravity);
}

void CharacterController::HoldStep(float step) {
  if (!_isTouching) return;
  _touchTimer += step;
  if (_touchTimer <= kHoldTime) return;
  if (Sliding) {
    if (!_isParachuteOpening) OpenParachute();
    return;
  }
  if (_isScrollCast || !_scroll || !_scroll->IsReady) return;
  if (LevelController::CurrentWorldName().Value() == WorldName::Downhill) return;
  _isScrollCast = true;
  _scroll->Cast();
}

void CharacterController::CastStep(float step) {
  _scrollCastTimer += step;
  Rigidbody->SetVelocity({0, 0});
}

// Falls ever faster until Ground clears _dive. With the default deceleration of 300, the downward
// speed grows by 150 a second.
void CharacterController::DiveStep(float step) {
  _dashSpeed += CommonCharactersParameters::DashDeceleration() * 0.5f * step;
  Rigidbody->SetVelocity({0, -_dashSpeed});
}

void CharacterController::BumpStep(float step, bool power) {
  _curBumpTime += step;
  if (power) {
    Rigidbody->SetVelocity(3.0f * _bumpVectorSpeed);
  } else {
    Rigidbody->SetVelocity(_bumpVectorSpeed);
    // Only the horizontal speed is compared, but the whole vector is replaced when it is too low.
    if (Rigidbody->Velocity().x < _minBumpSpeed.x) Rigidbody->SetVelocity(_minBumpSpeed);
  }
  if (_curBumpTime < BumpTime) return;
  (power ? _powerBumping : _bumping) = false;
  _curBumpTime = 0;
  Rigidbody->SetVelocity({0, PrevVertSpeed});
  FireOnBumpEnd();
  EndBump();
}

void CharacterController::EndBump() {
  InterruptBreakthrough();
  ExtentionMethods::SafeInvoke(OnBumpEnds);
}

// With the default parameters and steps of 0.02 seconds, the speed goes from 24 to 26, holds
// through 0.08, then drops to 20, 14, 8, 2 and -4, which ends the dash at 0.18.
void CharacterController::DashStep(float step) {
  _curDashTime += step;
  if (_curDashTime < CommonCharactersParameters::DashAccelerationTime()) {
    _dashSpeed += CommonCharactersParameters::DashAcceleration() * step;
  } else if (_curDashTime > CommonCharactersParameters::DashCruiseTime()) {
    _dashSpeed -= CommonCharactersParameters::DashDeceleration() * step;
  }
  Rigidbody->SetVelocity(Sliding ? glm::vec2(_prevSpeed.x + _dashSpeed, 0) : glm::vec2(_dashSpeed, 0));
  if (_dashSpeed > 0) return;
  EndDash();
}

void CharacterController::EndDash() {
  IsDashing = false;
  _curDashTime = 0;
  // Must precede the chained Dash below, which reads the velocity again for PrevVertSpeed and
  // _prevSpeed. That is how a series of dashes keeps the original fall or slide speed.
  Rigidbody->SetVelocity(Sliding ? glm::vec2(_prevSpeed.x, 0) : glm::vec2(0, PrevVertSpeed));
  _dashSpeed = 0;
  _prevSpeed = {0, 0};
  _timeAfterDash = 0;
  FireOnDashEnd();
  InterruptBreakthrough();
  Dist = GetTransform().Position().x - StartX;
  // During a cooldown the queued dash is kept, and FreeStep starts it later.
  if (_nextDash && _dashCooldown <= 0) {
    Dash();
    _nextDash = false;
  }
}

void CharacterController::FreeStep(float step) {
  if (_dashCooldown > 0) {
    // A cooldown of 0.05 with steps of 0.02 takes three steps to run out, so a queued dash starts
    // in the fourth, provided the touch has been released.
    _dashCooldown -= step;
  } else if (_nextDash && !_isTouching) {
    _nextDash = false;
    Dash();
  }
  if (_pushing && !_jumping) {
    _curPushTime += step;
    if (_curPushTime >= PushTime) Jump();
  } else if (_moving) {
    Rigidbody->SetVelocity({_curMovingSpeed, Rigidbody->Velocity().y});
  }
  // Against a wall, falling is held to a steady 0.5 units a second.
  if (_jumping && _wallSlide && Rigidbody->Velocity().y < 0) Rigidbody->SetVelocity({0, -0.5f});
  if (Sliding) SlopeControl(step);
}

void CharacterController::SlopeControl(float step) {
  Velocity = Rigidbody->Velocity();
  if (_isSnowTrailEmiting && ExtentionMethods::IsEqual(Velocity, glm::vec2(0, 0))) {
    if (SnowTrail) {
      SnowTrail->Stop();
      if (auto* source = SnowTrail->GetComponent<AudioSource>()) source->SetEnabled(false);
    }
    _isSnowTrailEmiting = false;
  }
  // The speed limit depends on the score. With a limit of 20, a velocity of (30, -40) becomes (20,
  // -40) in free slide, where only rising is capped, and (20, -13) under the parachute, which also
  // limits the fall to 0.65 of the limit.
  const float d = GameController::Instance().DownhillSpeedPointsCurve().Evaluate(
      static_cast<float>(GameController::Points.Decoded()));
  glm::vec2 v = Rigidbody->Velocity();
  if (_isParachuting) {
    if (v.x < d) v.x += d * step;
    if (v.y > -d) v.y -= 0.65f * d * step;
    v.x = std::min(v.x, d);
    v.y = std::max(v.y, -0.65f * d);
  } else {
    v.x = std::min(v.x, d);
    v.y = std::min(v.y, d);
  }
  Rigidbody->SetVelocity(v);
}

void CharacterController::VerticalDashStep(float step) {
  _curDashTime += step;
  if (_curDashTime < CommonCharactersParameters::DashAccelerationTime()) {
    _dashSpeed += CommonCharactersParameters::DashAcceleration() * 0.5f * step;
  } else if (_curDashTime > CommonCharactersParameters::DashCruiseTime()) {
    _dashSpeed -= CommonCharactersParameters::DashDeceleration() * step;
  }
  Rigidbody->SetVelocity({0, _dashSpeed});
  if (_dashSpeed > 0) return;
  _curDashTime = 0;
  // Leaves the hero with a little upward speed, so he coasts over the top under gravity instead of
  // stopping dead.
  Rigidbody->SetVelocity({0, 10});
  _dashSpeed = 0;
  _vertDashing = false;
}

// Called whenever a dash or bump ends; the flag keeps the end of an ordinary dash from
// interrupting the scroll.
void CharacterController::InterruptBreakthrough() {
  if (!_isBreakThrough) return;
  if (_scroll) _scroll->Interrupt();
  _isBreakThrough = false;
}

}  // namespace korvath
