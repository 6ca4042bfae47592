/*
 * Runs the princess's hops, her contacts, her rescue and her faces. FixedUpdate steps the hop
 * through shared flags: being grounded starts a push, the push timer ends in Jump, the fall turns
 * into a slow hover, and the hover's timeout into a drop. The collision callbacks set isGrounded,
 * which the next fixed step reads to begin again. Faces run apart from this, on timers that call
 * one another by name.
 */
#include "level/princess/GirlScript.h"

#include "core/Layers.h"
#include "core/data/GameDataSettings.h"
#include "core/texts/TextMeshLocalizator.h"
#include "level/princess/DialogScript.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(GirlScript);

namespace {
constexpr float kHoverAfter = 0.3f;    // seconds into a hop before the slow fall may begin
constexpr float kLandAfter = 0.2f;     // a touch from below counts as landing only this far into a hop
constexpr float kHoverGravity = 0.1f;  // the slow fall; the drop undoes it
constexpr float kPressForce = 600;     // pushes her down onto a hero she came down on
constexpr float kFaceSeconds = 4;      // happy and wide-eyed faces last this long
constexpr float kInloveSeconds = 1.3f;
constexpr float kRoundSeconds = 3;  // between rounds the round face gives way to another
constexpr float kHomeSeconds = 1;   // from the flash to her leaving
const char* const kCallKey = "Save Princess";
}  // namespace

void GirlScript::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("VertForce", VertForce);
  fields("_jumping", _jumping);
  fields("HitPoints", HitPoints);
  fields("_pushing", _pushing);
  fields("isGrounded", isGrounded);
  fields("PushTime", PushTime).AtLeast(0);
  fields("Series", Series);
  fields("_anim", _anim).Optional();
  fields("HoverTimeout", HoverTimeout).AtLeast(0);
  fields("JumpSound", JumpSound).Optional();
  fields("IsJumping", IsJumping);
  fields("Flash", Flash).Optional();
  fields("Dialog", Dialog).Optional();
  fields("Mouth", Mouth).Optional();
  fields("_isCrying", _isCrying);
  fields("_isSaved", _isSaved);
  fields("_heartsParticles", _heartsParticles).Optional();
  fields("_sadFace", _sadFace).Optional();
  fields("_happyFace", _happyFace).Optional();
  fields("_roundFace", _roundFace).Optional();
  fields("_inloveFace", _inloveFace).Optional();
  fields("_wideEyesFace", _wideEyesFace).Optional();
  fields("WhiteParticles", WhiteParticles).Optional();
  // Invoke further down uses the names RoundFace and RandomFace too, so a renamed message must be
  // changed in both places.
  fields.Message("TeleportHome", &GirlScript::TeleportHome);
  fields.Message("RandomFace", &GirlScript::RandomFace);
  fields.Message("HappyFace", &GirlScript::HappyFace);
  fields.Message("RoundFace", &GirlScript::RoundFace);
  fields.Message("Destr", &GirlScript::Destr);
}

void GirlScript::Start() {
  _rigidbody = GetComponent<Rigidbody2D>();
  if (Flash) _flashAnim = Flash->GetComponent<Animator>();
  if (_isSaved) {
    // RandomFace replaces this face at once, but while no round runs the timer that RoundFace
    // starts stays pending.
    RoundFace();
    RandomFace();
  } else if (_isCrying) {
    SadFace();
  } else {
    RoundFace();
  }
}

// ---- Hopping ----

void GirlScript::FixedUpdate() {
  if (!IsJumping || !_rigidbody) return;
  const float step = Time::FixedDeltaTime();
  if (_pushing) {
    CurPushTime += step;
    if (CurPushTime >= PushTime) {
      _pushing = false;
      CurPushTime = 0;
      // Jump clears isGrounded, so the last block of this method does not start another push in
      // the same step.
      Jump();
    }
  }
  // She has come to rest after pressing on the hero: no vertical speed counts as landed, even
  // without a landing contact.
  if (_isPressing && _rigidbody->Velocity().y == 0) {
    _isPressing = false;
    isGrounded = true;
  }
  if (_jumping) {
    JumpTime += step;
    // The test of Hover keeps the gravity from being scaled down twice, and that of Drop allows
    // one hover a hop.
    if (!Hover && !Drop && _rigidbody->Velocity().y < 0 && JumpTime > kHoverAfter) StartHover();
  }
  if (Hover) {
    HoverTimer += step;
    if (HoverTimer >= HoverTimeout) {
      Hover = false;
      Drop = true;
      // Multiplying back restores the authored scale whatever it was: 2 became 0.2 and is 2 again.
      // The timer runs on if she lands while hovering, so gravity is restored then too.
      _rigidbody->SetGravityScale(_rigidbody->GravityScale() * (1 / kHoverGravity));
      HoverTimer = 0;
    }
  }
  // Kept last, so that a landing clears the Drop that the hover's end may have set in this same
  // step.
  if (isGrounded) {
    JumpTime = 0;
    _jumping = false;
    _pushing = true;
    Drop = false;
  }
}

void GirlScript::StartHover() {
  _isPressing = false;
  Hover = true;
  _rigidbody->SetGravityScale(_rigidbody->GravityScale() * kHoverGravity);
  CallForHelp();
  if (_isSaved && !GameController::isGameStarted && _heartsParticles) _heartsParticles->Emit(1);
}

void GirlScript::CallForHelp() {
  // Besides blocking a call that cannot be made, this spaces the calls out: a bubble turns the
  // flag off, the next hover only turns it on again, and the one after that calls.
  if (!(_isCrying && _isDialogReady && Dialog && Mouth)) {
    _isDialogReady = true;
    return;
  }
  DialogScript& bubble = Instantiate(*Dialog, Mouth->GetTransform().Position());
  if (TextMeshLocalizator* text = bubble.TextLocalizator()) text->SetLocalizationKey(kCallKey);
  bubble.Prnt = &Mouth->GetTransform();
  _isDialogReady = false;
}

void GirlScript::Jump() {
  // Each hop takes the next force of the series and wraps round: {300, 500} gives 300, 500, 300
  // from phase 0. With an empty series VertForce stays as authored.
  if (!Series.empty()) {
    if (SeriesPhase >= static_cast<int>(Series.size())) SeriesPhase = 0;
    VertForce = Series[static_cast<size_t>(SeriesPhase)];
    SeriesPhase = (SeriesPhase + 1) % static_cast<int>(Series.size());
  }
  Drop = false;
  _jumping = true;
  isGrounded = false;
  _rigidbody->AddForce({0, VertForce});
  PlaySound(JumpSound.Get());
}

void GirlScript::PlaySound(AudioClip* clip) {
  if (!clip || GameData::Settings::IsSoundsTurnedOff()) return;
  if (auto* audio = GetComponent<AudioSource>()) audio->PlayOneShot(*clip);
}

// ---- Contacts ----

void GirlScript::OnCollisionEnter2D(const Collision2D& collision) {
  GameObject* other = collision.gameObject.Get();
  const bool hero = collision.layer == Layer::Hero;
  for (const ContactPoint2D& contact : collision.contacts) {
    // The normals are compared exactly, so a slanted contact counts neither as a side hit nor as a
    // landing here; OnCollisionStay2D accepts slanted ground.
    if (contact.normal.x > 0 && contact.normal.y == 0) {
      // The hero ran into her side.
      if (hero && other && !_isHited) {
        other->SendMessage("Attack");
        // Nothing here clears this flag, so she strikes the hero once, however many contacts
        // follow.
        _isHited = true;
        if (HitPoints > 0) other->SendMessage("Bump");
      }
    } else if (contact.normal.x == 0 && contact.normal.y > 0) {
      if (hero && other && !_isPressing) {
        // Held until she comes to rest or begins to hover, so further contacts meanwhile neither
        // push nor hit him again.
        _isPressing = true;
        if (_rigidbody) _rigidbody->AddForce({0, -kPressForce});
        other->SendMessage("AboveHit");
      }
      if (JumpTime > kLandAfter && !isGrounded) Land();
    }
  }
}

void GirlScript::OnCollisionStay2D(const Collision2D& collision) {
  // Just after a jump she may still touch the ground; counting that would ground her and start a
  // new push in mid-air.
  if (JumpTime <= kLandAfter) return;
  for (const ContactPoint2D& contact : collision.contacts)
    if (contact.normal.y > 0) isGrounded = true;
}

void GirlScript::Land() {
  isGrounded = true;
  if (_anim) _anim->Play("Pushing", true);
}

// ---- Being saved ----

void GirlScript::Saved() {
  HappyFace();
  _isSaved = true;
  // Ends the calls for help, which CallForHelp makes only while she cries.
  _isCrying = false;
  if (_heartsParticles) _heartsParticles->Emit(1);
}

void GirlScript::TeleportHome() {
  if (_flashAnim) _flashAnim->Play("Flash", true);
  if (WhiteParticles) WhiteParticles->Play();
  // She is hidden at once but destroyed a second later, which leaves the flash and the particles
  // time to play.
  if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
  for (const Ref<GameObject>* face : {&_sadFace, &_happyFace, &_roundFace, &_inloveFace, &_wideEyesFace})
    if (*face) (*face)->SetActive(false);
  Destroy(GetGameObject(), kHomeSeconds);
}

void GirlScript::Destr() { Destroy(GetGameObject()); }

// ---- Faces ----

GameObject* GirlScript::ShownFace() const {
  // The first active face in this order wins; null means that none is shown.
  for (const Ref<GameObject>* face : {&_sadFace, &_happyFace, &_roundFace, &_inloveFace, &_wideEyesFace})
    if (*face && (*face)->ActiveSelf()) return face->Get();
  return nullptr;
}

void GirlScript::ShowFace(const Ref<GameObject>& shown) {
  // The others are switched off in the same pass, so at most one face stays on. If the wanted face
  // is not set, all are hidden.
  for (const Ref<GameObject>* face : {&_sadFace, &_happyFace, &_roundFace, &_inloveFace, &_wideEyesFace})
    if (*face) (*face)->SetActive(face->Get() == shown.Get());
}

void GirlScript::RandomFace() {
  // The integer range leaves out its upper end, so this is 0 or 1 with even chances.
  if (Random::Range(0, 2) == 1)
    InloveFace();
  else
    HappyFace();
}

void GirlScript::HappyFace() {
  ShowFace(_happyFace);
  Invoke("RoundFace", kFaceSeconds);
}

void GirlScript::WideEyesFace() {
  ShowFace(_wideEyesFace);
  Invoke("RoundFace", kFaceSeconds);
}

void GirlScript::InloveFace() {
  ShowFace(_inloveFace);
  Invoke("RoundFace", kInloveSeconds);
}

void GirlScript::RoundFace() {
  ShowFace(_roundFace);
  // Closes the loop between rounds: round for 3 seconds, then happy for 4 or in love for 1.3, then
  // round again. Once a round has started, the chain ends here with the round face.
  if (!GameController::isGameStarted) Invoke("RandomFace", kRoundSeconds);
}

// Starts no timer, so the sad face stays until something else changes it.
void GirlScript::SadFace() { ShowFace(_sadFace); }

}  // namespace korvath
