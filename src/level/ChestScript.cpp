/*
 * Opens a chest at the hero's touch. Collisions and triggers both lead through HeroTouched to
 * Open, where an ordinary chest throws its coins, draws a weapon and raises Opened, while a locked
 * one is offered to ChestPanel and acts on the answer in a callback. Collisions with anything but
 * the hero go to LandOn of the base class.
 */
#include "level/ChestScript.h"

#include <algorithm>

#include "arsenal/weapons/Weapon.h"
#include "core/ExtentionMethods.h"
#include "core/Layers.h"
#include "core/data/GameData.h"
#include "core/data/GameDataLockedChests.h"
#include "core/data/GameDataSettings.h"
#include "level/CoinPullScript.h"
#include "level/DayNightSpritesController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "windows/ChestPanel.h"

namespace korvath {

KORVATH_COMPONENT(ChestScript);

namespace {
constexpr float kOpenGravity = 3;
}  // namespace

void ChestScript::Describe(Fields& fields) {
  HoppingChest::Describe(fields);
  fields("IsTowerChest", IsTowerChest);
  fields("Coins", Coins).AtLeast(0);
  fields("OpenSound", OpenSound).Optional();
  fields("_isLockedChest", _isLockedChest);
  fields("_rarity", _rarity);
  fields("_lightEffect", _lightEffect).Optional();
}

void ChestScript::Awake() {
  HoppingChest::Awake();
  _anim = GetComponent<Animator>();
  // Added only when absent, so a chest that already carries one does not end up with two.
  if (!GetComponent<DayNightSpritesController>()) GetGameObject().AddComponent<DayNightSpritesController>();
}

void ChestScript::Start() {
  // No parent is given, so the light stays where the chest began instead of following its hops.
  if (_lightEffect) Instantiate(*_lightEffect, GetTransform().Position(), nullptr);
}

void ChestScript::OnHop() {
  if (_anim) _anim->SetBool("Pushing", false);
}

void ChestScript::OnLanded() {
  if (_anim) _anim->SetBool("Pushing", true);
}

void ChestScript::OnCollisionEnter2D(const Collision2D& collision) {
  if (collision.layer == Layer::Hero) {
    if (collision.gameObject) HeroTouched(*collision.gameObject);
    return;
  }
  LandOn(collision);
}

void ChestScript::OnTriggerEnter2D(Collider2D& other) {
  if (other.GetGameObject().Layer() == Layer::Hero) HeroTouched(other.GetGameObject());
}

// The body and a trigger of the hero may both touch in one step: whichever comes first opens the chest.
void ChestScript::HeroTouched(GameObject& other) {
  CharacterController* hero = other.GetComponent<CharacterController>();
  // TakeHeroTouch is asked last, so an object on the hero's layer without a CharacterController
  // does not use up the touch.
  if (!hero || !TakeHeroTouch()) return;
  Open(*hero);
}

void ChestScript::Open(CharacterController& hero) {
  // The layer changes for both kinds of chest before the outcome is known, so a locked chest that
  // is turned down keeps the new layer too.
  GetGameObject().SetLayer(Layer::OpenedChest);
  if (_isLockedChest) {
    OpenLocked();
    return;
  }
  if (_rigidbody) {
    _rigidbody->SetGravityScale(kOpenGravity);
    // A chest caught in mid-hop loses its speed and drops from where it is.
    _rigidbody->SetVelocity({0, 0});
  }
  IsOpen = true;
  if (_anim) _anim->SetBool("Opened", true);
  if (OpenSound && !GameData::Settings::IsSoundsTurnedOff()) {
    if (auto* source = GetComponent<AudioSource>()) source->PlayOneShot(*OpenSound);
  }
  // A tower chest gives half its coins with the fraction cut off: 5 become 2, and 1 becomes none.
  const int coins = IsTowerChest ? static_cast<int>(static_cast<float>(Coins) * 0.5f) : Coins;
  if (CoinPullScript* pool = CoinPullScript::Instance()) pool->SmallCoinSpawn(coins, GetTransform().Position());
  // Raised last, when IsOpen is set and the coins are already out.
  ExtentionMethods::SafeInvoke(Opened, *this, hero, DrawWeapon(hero));
}

// A locked chest goes to the chest slots. The tower's gift counts as given only once a slot takes it: with
// every slot full it stays in the level, unopened, and the hero runs through it: the tower offers it again next round.
void ChestScript::OpenLocked() {
  ChestPanel* panel = ChestPanel::Instance();
  if (!panel) return;
  // The chest may be gone by the time the answer comes, so the callback keeps a Ref and tests it
  // instead of using a bare pointer.
  Ref<ChestScript> self(this);
  panel->SetNewChest(_rarity, [self](bool accepted) {
    if (!self) return;
    if (!accepted) {
      // Only the sideways motion is stopped; the vertical speed is kept so that a chest in the air
      // goes on falling.
      if (self->_rigidbody) self->_rigidbody->SetVelocity({0, self->_rigidbody->Velocity().y});
      return;
    }
    if (self->IsGiftTowerChest) GameData::SetIsTowerGiftChestOpened(true);
    GameData::LockedChests::SetGatheredLockedChestsCountByRarity(
        self->_rarity, GameData::LockedChests::GetGatheredLockedChestsCountByRarity(self->_rarity) + 1);
    // Comes last, because the steps above still read the chest's fields.
    Destroy(self->GetGameObject());
  });
}

WeaponType ChestScript::DrawWeapon(CharacterController& hero) const {
  std::vector<WeaponType> types;
  for (Weapon* weapon : hero.AvailableWeapons()) types.push_back(weapon->Type());
  // A helmet with no real weapon draws none.
  if (types.empty()) return WeaponType::None;
  // Relies on the integer Range leaving out its upper bound: three weapons give index 0, 1 or 2.
  WeaponType drawn = types[static_cast<size_t>(Random::Range(0, static_cast<int>(types.size())))];
  // In the tutorial the sword replaces any other draw, provided the hero's set holds one;
  // otherwise the random draw stands.
  if (GameController::Instance().IsTutorial && drawn != WeaponType::Sword &&
      std::find(types.begin(), types.end(), WeaponType::Sword) != types.end())
    drawn = WeaponType::Sword;
  return drawn;
}

}  // namespace korvath
