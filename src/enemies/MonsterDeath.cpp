/*
 * Takes a monster from its first wound to its removal. ReceiveDamage lowers the hit points and
 * calls Death at zero or below; Death sends bosses and falls to FallDeath and gives the rest a
 * death effect picked by ChooseDeathEffect. Both endings are guarded by IsDead, so the cry, the
 * coins and the Died event come once. Speech, eyes and the sheep form are helpers around this
 * path, and the pending eye blink is shared through one routine handle.
 */
#include <array>
#include <string_view>

#include "arsenal/weapons/Weapon.h"
#include "core/CoroutinesHolder.h"
#include "core/ExtentionMethods.h"
#include "core/HapticFeedback.h"
#include "core/Tags.h"
#include "core/data/GameDataSettings.h"
#include "enemies/BloodManagerScript.h"
#include "enemies/HelmScript.h"
#include "enemies/MageTransformationScript.h"
#include "enemies/Monster.h"
#include "enemies/OrcSpeech.h"
#include "enemies/ParticlesManager.h"
#include "enemies/deaths/AshesDeathEffect.h"
#include "enemies/deaths/BloodbathDeathEffect.h"
#include "enemies/deaths/BubbleDeathEffect.h"
#include "enemies/deaths/DeathEffect.h"
#include "enemies/deaths/DefaultDeathEffect.h"
#include "enemies/deaths/GiftDeathEffect.h"
#include "enemies/deaths/PixelDeathEffect.h"
#include "enemies/deaths/RabbitsDeathEffect.h"
#include "enemies/deaths/RainbowDeathEffect.h"
#include "enemies/explosions/Explosion.h"
#include "level/CoinPullScript.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Random.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "round/GameplayCamera.h"

namespace korvath {

namespace {
constexpr float kWideEyesBlink = 0.2f;  // seconds the startled eyes stay open
constexpr float kBossRemoval = 3;       // seconds a fallen boss with wide eyes stays

bool IsWhiteKnivesHelmet(std::string_view id) {
  return id == "viking_armor" || id == "santa_armor" || id == "penguin_armor";
}

// False while there is no hero, so callers need no null check.
bool HeroWears(std::string_view id) {
  CharacterController* hero = GameController::PlayerCharacter();
  return hero && hero->Id == id;
}
}  // namespace

// A shield stops everything except bombs. A dead body that has not disappeared still flashes,
// bleeds and loses hit points, but the guards further on keep it from dying twice.
void Monster::ReceiveDamage(GameObject* source, WeaponType weaponType, float damageAmount) {
  if (IsDisappeared || (ShieldOn && weaponType != WeaponType::Bomb)) return;
  if (_isSleeping) BreackSleep();
  if (!IsDead) WideEyesBlink();
  if (_flashAnimator) _flashAnimator->Play("Flash", true);
  GameplayCamera::Shake();
  HitPoints -= damageAmount;
  HapticFeedback::Trigger(HapticType::ImpactLight);

  // Stays null for a missing source or one that is not a character; only the knife rule below
  // needs it.
  const CharacterController* attacker = source ? source->GetComponent<CharacterController>() : nullptr;
  // White particles replace blood for knives thrown by a hero in a listed helmet, and for every
  // weapon when blood is off, the current hero wears santa_armor or the orc is a skeleton.
  const bool white = (weaponType == WeaponType::Knives && attacker && IsWhiteKnivesHelmet(attacker->Id)) ||
                     GameController::IsNoBlood || HeroWears("santa_armor") || _isSkeleton;
  if (white)
    WhiteParticles();
  else
    BloodManagerScript::BloodSpawn(Random::Range(6, 14), GetTransform().Position());

  // The helmet falls when exactly one hit point is left: 2 less 1 gives 1 and knocks it off, 3
  // less 1 gives 2 and keeps it. A blow of 2 against 2 skips that branch, and Death removes the
  // helmet.
  if (HitPoints <= 0) {
    Death(source, weaponType);
  } else if (ExtentionMethods::IsEqual(HitPoints, 1) && Helm) {
    Helm->KnockOff();
    Helm = nullptr;
  }
}

void Monster::Death(GameObject* source, WeaponType weaponType) {
  // A boss takes this path whatever killed it, even with a null source. The test stands before the
  // IsDead check because FallDeath makes that check itself.
  if ((source && (source->Name() == ObjectNames::BossDeath || source->Name() == ObjectNames::FallTrigger)) || IsBoss) {
    FallDeath(source);
    return;
  }
  if (IsDead) return;

  // The event and the effect may name different causes: a windmill blade is reported as Windmill,
  // while the effect still gets the type derived from the weapon.
  DeathType eventType = ExtentionMethods::ToDeathType(weaponType);
  DeathType effectType = eventType;
  GameObject* eventSource = source;
  if (source && source->GetComponent<Explosion>()) {
    // A barrel's blast credits itself: the kill is TNT's, and no one is named as its source.
    eventType = effectType = DeathType::TnT;
    eventSource = nullptr;
  } else if (source && source->CompareTag(Tags::WindmillBlade)) {
    eventType = DeathType::Windmill;
  }
  // Raised while the helmet, shield and weapons are still in place and IsDead is still false, so
  // listeners can read the monster as it was when killed.
  ExtentionMethods::SafeInvoke(Died, *this, eventSource, eventType);

  LastCry();
  SetActive(AxeWeapon, false);
  SetActive(ClubWeapon, false);
  SetActive(_flail, false);
  if (_selfDeathTrigger) _selfDeathTrigger->SetEnabled(false);
  DropCoin();
  SetActive(Shield, false);
  if (Helm) {
    Helm->KnockOff();
    Helm = nullptr;
  }
  // The effect receives the original source, even for an explosion whose event named none.
  ChooseDeathEffect().Apply(source, effectType);
  // Apply may have removed the body already; the eyes and hat are then hidden at once instead of
  // waiting for the blink to end.
  if (IsDisappeared) {
    CoroutinesHolder::Stop(_wideEyesHandle);
    SetActive(_wideEyes, false);
    SetActive(_hat, false);
  }
  // Set after LastCry, because Speech passes on whether the monster is alive and awake.
  IsDead = true;
}

namespace {
template <class Effect>
Monster::DeathEffectFactory Add() {
  return [](Monster& monster) -> DeathEffect* { return &monster.GetGameObject().AddComponent<Effect>(); };
}

/// A gory effect that gives way to the default one while the player has switched blood off.
template <class Effect>
Monster::DeathEffectFactory AddUnlessBloodOff() {
  // The blood setting is read at each kill, not when the table is built, so a change applies from
  // the next death.
  return [](Monster& monster) -> DeathEffect* {
    if (GameData::Settings::IsBloodTurnedOff()) return &monster.GetGameObject().AddComponent<DefaultDeathEffect>();
    return &monster.GetGameObject().AddComponent<Effect>();
  };
}
}  // namespace

const std::map<std::string, Monster::DeathEffectFactory, std::less<>>& Monster::HelmetDeathEffects() {
  // Built on the first call and shared by all monsters; the factories hold no monster and receive
  // it as an argument.
  static const std::map<std::string, DeathEffectFactory, std::less<>> _deathEffects{
      {"santa_armor", Add<GiftDeathEffect>()},
      {"strawberry_armor", AddUnlessBloodOff<BloodbathDeathEffect>()},
      {"gladiator_armor", AddUnlessBloodOff<BloodbathDeathEffect>()},
      {"samurai_armor", AddUnlessBloodOff<BloodbathDeathEffect>()},
      {"maniac", AddUnlessBloodOff<BloodbathDeathEffect>()},
      {"hare_armor", AddUnlessBloodOff<RabbitsDeathEffect>()},
      {"pac_armor", Add<PixelDeathEffect>()},
      {"chicken_armor", Add<BubbleDeathEffect>()},
      {"eagle_armor", Add<BubbleDeathEffect>()},
      {"red_dragon_armor", Add<AshesDeathEffect>()},
      {"black_dragon", Add<AshesDeathEffect>()},
      {"sun_knight", Add<AshesDeathEffect>()},
      {"unicorn_armor", Add<RainbowDeathEffect>()},
      {"romantik_armor", Add<RainbowDeathEffect>()},
      {"prince_armor", Add<RainbowDeathEffect>()},
      {"bat_armor", Add<RainbowDeathEffect>()},
      {"iron_armor", Add<RainbowDeathEffect>()},
  };
  return _deathEffects;
}

// An effect already on the object wins over the hero's helmet, and the default covers no hero, an
// unlisted helmet or a factory that returns null, so there is always an effect to return.
DeathEffect& Monster::ChooseDeathEffect() {
  if (DeathEffect* own = GetComponent<DeathEffect>()) return *own;
  if (const CharacterController* hero = GameController::PlayerCharacter()) {
    const auto& table = HelmetDeathEffects();
    if (auto found = table.find(hero->Id); found != table.end())
      if (DeathEffect* effect = found->second(*this)) return *effect;
  }
  return GetGameObject().AddComponent<DefaultDeathEffect>();
}

void Monster::FallDeath(GameObject* source) {
  if (IsDead) return;
  LastCry();
  DropCoin();
  SetActive(Shield, false);
  // A flail with a box collider stays visible and merely stops touching things; one without is
  // hidden whole.
  for (const Ref<GameObject>* flail : {&_flail, &_flail2}) {
    if (!*flail) continue;
    if (auto* box = (*flail)->GetComponent<BoxCollider2D>())
      box->SetEnabled(false);
    else
      (*flail)->SetActive(false);
  }
  if (_selfDeathTrigger) _selfDeathTrigger->GetGameObject().SetActive(false);
  if (_rigidbody) _rigidbody->SetGravityScale(3);
  // Unlike in Death, this is set before Died is raised, so a listener that strikes the monster
  // again cannot restart the fall.
  IsDead = true;
  if (IsBoss) {
    WideOpeneyes();
    if (_rigidbody) {
      // Clearing the velocity makes the upward push start from rest, whatever the boss was doing
      // in its hop.
      _rigidbody->SetVelocity({0, 0});
      _rigidbody->AddForce({0, 1000});
    }
  } else if (_rigidbody) {
    _rigidbody->SetFreezeRotation(false);
    _rigidbody->AddTorque(static_cast<float>(Random::Range(0, 200)));
  }
  // As a trigger the body no longer rests on the ground, so the raised gravity can pull it
  // through.
  if (_boxCollider) _boxCollider->SetIsTrigger(true);
  WhiteParticles();
  ExtentionMethods::SafeInvoke(Died, *this, source, DeathType::Abyss);
}

void Monster::DropCoin() {
  // The draw starts at zero, so a kill may pay nothing even when Coins is positive.
  const int coins = Random::Range(0, Coins + 1);
  if (CoinPullScript* pool = CoinPullScript::Instance()) pool->SmallCoinSpawn(coins, GetTransform().Position());
}

OrcSpeech Monster::Speech() {
  return {GetTransform(), Dialog, Mouth, LcTransform, NewDialog, _speechTimer, _speechTimeout, !IsDead && !_isSleeping};
}

void Monster::MonsterTaunt() { Speech().Taunt(); }
void Monster::Mockery() { Speech().Mockery(); }
void Monster::KillerMockery() { Speech().KillerMockery(); }

void Monster::LastCry() {
  if (!GameData::Settings::IsSoundsTurnedOff()) PlayClip(OrcSpeech::LastCrySound());
  Speech().LastCry();
}

void Monster::BreackSleep() {
  _isSleeping = false;
  SetActive(_sleepingParticles, false);
  SetActive(_closedEyes, false);
  // A hit that wakes the orc draws for the blink twice, here and again in ReceiveDamage.
  WideEyesBlink();
}

void Monster::WideEyesBlink() {
  if (!_wideEyes || Random::Range(0, 2) != 0) return;
  _wideEyes->SetActive(true);
  // The routine holds the eyes and not the monster, so it can run after the monster is gone; the
  // check covers eyes destroyed in the meantime.
  Ref<GameObject> eyes = _wideEyes;
  CoroutinesHolder::AfterSeconds(_wideEyesHandle, kWideEyesBlink, [eyes] {
    if (eyes) eyes->SetActive(false);
  });
}

void Monster::WideOpeneyes() {
  if (!_wideEyes) return;
  // A blink still pending would close the eyes again within its 0.2 seconds.
  CoroutinesHolder::Stop(_wideEyesHandle);
  _wideEyes->SetActive(true);
  Destroy(GetGameObject(), kBossRemoval);
}

void Monster::TurnToSheep() {
  // The change happens once and needs a sheep sprite; without one the orc keeps its form and gets
  // no transformation script.
  if (_isSheep || !SheepSprite) return;
  if (_spriteRenderer) _spriteRenderer->SetSprite(SheepSprite.Get());
  if (_flashAnimator) _flashAnimator->Play("Flash", true);
  WhiteParticles();
  PlayClip(SheepSound.Get());
  _isSheep = true;
  GetGameObject().AddComponent<MageTransformationScript>();
}

}  // namespace korvath
