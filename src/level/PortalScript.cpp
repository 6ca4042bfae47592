/*
 * Enabling the portal opens it, announces its world to WorldArt and, for an arrival portal,
 * schedules the closing. From then on the trigger callbacks arm and disarm a countdown that Update
 * runs down; when it reaches zero, LevelController is asked to teleport and the portal closes. The
 * activation bar follows the same enter and exit events.
 */
#include "level/PortalScript.h"

#include "core/Layers.h"
#include "core/data/GameDataSettings.h"
#include "level/DayNightSpritesController.h"
#include "level/LevelController.h"
#include "level/WorldArt.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "round/GameController.h"
#include "ui/TeleportActivationBar.h"

namespace korvath {

KORVATH_COMPONENT(PortalScript);

namespace {
constexpr float kSoundDelay = 0.6f;    // the sound follows the opening
constexpr float kArrivalClose = 2.0f;  // an arrival portal closes after the hero is out
}  // namespace

void PortalScript::Describe(Fields& fields) {
  fields("_activationTimout", _activationTimout).Above(0);
  fields("_worldName", _worldName);
  fields("_isFrom", _isFrom);
}

void PortalScript::OnEnable() {
  // Both components are looked up before OpenPortal, which plays the animation through _animator
  // straight away.
  _animator = GetComponent<Animator>();
  _audioSource = GetComponent<AudioSource>();
  OpenPortal();
  WorldArt::PortalLaid(_worldName, true);  // the world's art goes up while the hero comes, or stays for the flash
  if (!_isFrom) return;
  // The delayed call checks this reference first, since the portal may be gone with its block
  // before the two seconds are over.
  Ref<PortalScript> self(this);
  CoroutinesHolder::AfterSeconds(_closing, kArrivalClose, [self] {
    if (self && self->_animator) self->_animator->Play("Close");
  });
}

// Pairs with the call in OnEnable, so each portal laid is also reported as taken up.
void PortalScript::OnDisable() { WorldArt::PortalLaid(_worldName, false); }

void PortalScript::Start() {
  if (!GetComponent<DayNightSpritesController>()) GetGameObject().AddComponent<DayNightSpritesController>();
}

void PortalScript::OpenPortal() {
  if (_animator) _animator->Play("Open", true);
  if (GameData::Settings::IsSoundsTurnedOff()) return;
  Ref<PortalScript> self(this);
  // The sound setting is read when the portal opens, not when the delay ends.
  CoroutinesHolder::AfterSeconds(_sound, kSoundDelay, [self] {
    if (self) self->PlaySound();
  });
}

void PortalScript::PlaySound() {
  if (_audioSource) _audioSource->Play();
}

void PortalScript::OnTriggerEnter2D(Collider2D& other) {
  if (other.GetGameObject().Layer() != Layer::Hero) return;
  _activation = true;
  // Each entry starts from the full time, so stays do not add up: with a timeout of 1 s, 0.6 s
  // inside, a step out and 0.5 s more do not teleport.
  _activationTimer = _activationTimout;
  TeleportActivationBar::Activation();
}

void PortalScript::OnTriggerExit2D(Collider2D& other) {
  if (other.GetGameObject().Layer() != Layer::Hero) return;
  _activation = false;
  _activationTimer = _activationTimout;
  TeleportActivationBar::Deactivation();
}

void PortalScript::Update() {
  if (!_activation) return;
  _activationTimer -= Time::DeltaTime();
  if (_activationTimer > 0) return;
  // If the round is lost during the countdown, the hero is not sent on, but the portal still
  // closes.
  if (!GameController::Instance().isGameOver) LevelController::Instance().TeleportationBegining(_worldName);
  if (_animator) _animator->Play("Close");
  if (!GameData::Settings::IsSoundsTurnedOff()) PlaySound();
  // Disarms the countdown, or the next frame would ask for the teleport again; only a new entry
  // arms it.
  _activation = false;
}

}  // namespace korvath
