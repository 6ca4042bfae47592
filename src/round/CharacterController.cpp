/*
 * Ties one hero to the round. Awake makes his own weapons from the template; Start caches his
 * components, subscribes to touch, world, chest and death events and gives him the spell selected
 * in the tower; OnDestroy undoes the subscriptions. In between, his death leads to a revive offer
 * or the game over, and a chest he opens gives him a weapon. Death and chest events can concern
 * another hero, so their handlers first compare the hero they are passed with this one.
 */
#include "round/CharacterController.h"

#include "arsenal/spells/Scroll.h"
#include "arsenal/weapons/Weapon.h"
#include "arsenal/weapons/WeaponPalette.h"
#include "arsenal/weapons/WeaponsController.h"
#include "core/CoroutinesHolder.h"
#include "core/EnumText.h"
#include "core/ExtentionMethods.h"
#include "core/data/GameData.h"
#include "core/data/GameDataSettings.h"
#include "core/data/GameDataTower.h"
#include "level/ChestScript.h"
#include "level/LevelController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TrailRenderer.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Log.h"
#include "platform/support/Random.h"
#include "round/GameController.h"
#include "round/InputManager.h"
#include "ui/UIController.h"

namespace korvath {

KORVATH_COMPONENT(CharacterController);

void CharacterController::Describe(Fields& fields) {
  fields("Name", Name);
  fields("Id", Id).NotEmpty();
  fields("VertForce", VertForce).Above(0);
  fields("PushTime", PushTime).AtLeast(0);
  fields("BumpTime", BumpTime).Above(0);
  fields("BumpSpeed", BumpSpeed);
  fields("LandSound", LandSound).Optional();
  fields("HitSound", HitSound);
  fields("WhiteParticles", WhiteParticles);
  fields("_jumpSounds", _jumpSounds).NotEmpty();
  fields("_dashSounds", _dashSounds).NotEmpty();
  fields("_flashTemplate", _flashTemplate);
  fields("_shortTrail", _shortTrail).Optional();
  fields("_particalTrail", _particalTrail).Optional();
  fields("_reviveLight", _reviveLight);
  fields("_previewSprite", _previewSprite).Optional();
  fields("_serializationIndex", _serializationIndex).Range(0, 255);
  fields("_weaponsTemplate", _weaponsTemplate).Optional();

  // The strings are the keys here, not the method names: Attack leads to AttackMessage.
  fields.Message("Attack", &CharacterController::AttackMessage);
  fields.Message("Bump", &CharacterController::Bump);
  fields.Message("AboveHit", &CharacterController::AboveHit);
  fields.Message("DeathAhead", &CharacterController::DeathAhead);
  fields.Message("FrontHit", &CharacterController::FrontHit);
}

// Without an authored sprite, the one on a renderer in his hierarchy is taken and kept, so the
// search is not repeated once it has found one. With neither, the result is null.
Sprite* CharacterController::PreviewSprite() {
  if (_previewSprite) return _previewSprite.Get();
  if (auto* renderer = GetGameObject().GetComponentInChildren<SpriteRenderer>(true)) {
    _previewSprite = renderer->GetSprite();
  }
  return _previewSprite.Get();
}

// Reads the template rather than the copy made in Awake, so it also works for a hero that has not
// been awakened. Empty slots and type None are left out: a list of one sword, one empty slot and
// one None gives a single entry. The pointers do not pass ownership.
std::vector<Weapon*> CharacterController::AvailableWeapons() const {
  std::vector<Weapon*> weapons;
  if (!_weaponsTemplate) return weapons;
  for (const Ref<Weapon>& weapon : _weaponsTemplate->AvailableWeapons())
    if (weapon && weapon->Type() != WeaponType::None) weapons.push_back(weapon.Get());
  return weapons;
}

Weapon* CharacterController::GetActiveWeapon() const { return _weapons ? _weapons->Active() : nullptr; }

void CharacterController::Awake() {
  _cachedTransform = &GetTransform();
  // A hero placed in the middle of a round may touch the ground in a physics step before his first frame.
  Rigidbody = GetComponent<Rigidbody2D>();
  // Without a template _weapons stays null, which GetActiveWeapon and the chest handler both allow
  // for.
  if (_weaponsTemplate) {
    _weapons = Instantiate(*_weaponsTemplate);
    _weapons->Initialize(*this);
  }
  // The base class wakes last, when the body and weapons are already in place.
  Unit::Awake();
}

void CharacterController::Start() {
  StartX = GetTransform().Position().x;
  _startPosition = GetTransform().Position();
  _anim = GetComponent<Animator>();
  _bumpVectorSpeed = {BumpSpeed, 0};
  Rigidbody = GetComponent<Rigidbody2D>();
  if (Rigidbody) _gravityScale = Rigidbody->GravityScale();
  _minBumpSpeed = {-22, 0};
  _audioSource = GetComponent<AudioSource>();

  LevelController::CurrentWorldName().Changed.Add(this, &CharacterController::WorldChanged);
  InputManager::TouchStarted.Add(this, &CharacterController::OnTouchStarted);
  InputManager::TouchFinished.Add(this, &CharacterController::OnTouchFinished);

  // The flash is parented to the hero, so it moves with him.
  GameObject& flash = Instantiate(*_flashTemplate, GetTransform().Position(), &GetTransform());
  _flashAnim = flash.GetComponent<Animator>();

  // This relies on Awake having made the weapons; a hero without any leaves the palette as it is.
  if (UIController* director = UIController::Instance(); director && director->WeaponPalette() && Weapons())
    director->WeaponPalette()->Initialize(*Weapons());
  ChestScript::Opened.Add(this, &CharacterController::ChestScriptOnOpened);
  Died.Add(this, &CharacterController::OnDied);
  // The hop and dash sounds are authored on the helmet, so each helmet may sound its own.
  if (const std::optional<SpellType> selected = GameData::Tower::SelectedSpellType().Value()) {
    // A selected spell with no data is logged and skipped, and the rest of his setup stands.
    if (const SpellsData::DictionaryElement* spell = SpellsData::GetElementBySpellType(*selected))
      GiveSpell(*spell);
    else
      Log::Error("Unable to get SpellData for: {0}", EnumText(*selected));
  }
}

// Each subscription made in Start has its removal here. The two lists must stay in step, or an
// event would call into a destroyed hero.
void CharacterController::OnDestroy() {
  InputManager::TouchStarted.Remove(this, &CharacterController::OnTouchStarted);
  InputManager::TouchFinished.Remove(this, &CharacterController::OnTouchFinished);
  Died.Remove(this, &CharacterController::OnDied);
  LevelController::CurrentWorldName().Changed.Remove(this, &CharacterController::WorldChanged);
  ChestScript::Opened.Remove(this, &CharacterController::ChestScriptOnOpened);
  CoroutinesHolder::Stop(_eyesDelayHandle);
  CoroutinesHolder::Stop(_parachutePointer);
}

void CharacterController::OnDied(CharacterController& hero) {
  if (&hero != this) return;  // the event is static: another hero's death is not ours to answer
  GameController& director = GameController::Instance();
  const WorldName world = LevelController::CurrentWorldName().Value();
  const bool reviveAgain = world == WorldName::Tropics || world == WorldName::Ghostland || world == WorldName::Downhill;
  // In Volcano and Summerland a hero already revived gets no second offer: his first death there
  // offers a revive, the next ends the game. In the three worlds named above, each death brings an
  // offer.
  if (_isRevived && !reviveAgain) {
    director.OnGameOver(true);
  } else {
    director.OfferRevive();
  }
}

// A null clip, a missing audio source or sounds turned off in the settings all end in silence, so
// callers need not check for them.
void CharacterController::PlaySound(const AudioClip* clip) {
  if (!clip || !_audioSource || GameData::Settings::IsSoundsTurnedOff()) return;
  _audioSource->PlayOneShot(const_cast<AudioClip&>(*clip));
}

void CharacterController::PlayRandom(const std::vector<Ref<AudioClip>>& clips) {
  if (clips.empty()) return;
  // The index relies on Range leaving out its upper bound: three clips give 0, 1 or 2. The check
  // for an empty list must come first, as there would be no valid index.
  PlaySound(clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))].Get());
}

void CharacterController::SetRotationLocked(bool locked) {
  // Freezing the rotation stops physics from turning him; without a body the call does nothing.
  if (Rigidbody) Rigidbody->SetFreezeRotation(locked);
}

void CharacterController::ChestScriptOnOpened(ChestScript& /*chest*/, CharacterController& opener,
                                              WeaponType weaponType) {
  if (weaponType == WeaponType::None || &opener != this || !_weapons) return;
  // The weapon is taken first and then improved, both for the same type, whether or not he already
  // had one of that type.
  _weapons->TakeWeapon(weaponType);
  _weapons->ImproveWeapon(weaponType);
}

}  // namespace korvath
