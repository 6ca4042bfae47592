/*
 * Keeps a spell's energy, damage and kill count for the subclasses that supply its look. `Awake`
 * loads the data and fills the energy, `Initialize` sets the hero, `Use` spends energy and
 * `RestoreEnergy` refills it, and both then refresh the display. Damage is dealt through `Hit`,
 * which passes a fatal blow on to `Kill` and so to `CountKill`. `KillCounter` is not reset here;
 * the held spells do that in their own `Use`.
 */
#include "arsenal/spells/Scroll.h"

#include "core/CoroutinesHolder.h"
#include "core/EnumText.h"
#include "core/HapticFeedback.h"
#include "core/data/GameDataSettings.h"
#include "core/data/GameDataTower.h"
#include "core/settings/GameSettings.h"
#include "enemies/Monster.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"
#include "ui/ScrollInterface.h"
#include "ui/UIController.h"

namespace korvath {

namespace {
constexpr int kSlowingKill = 3;  // the kill since the last cast from which each kill slows time
constexpr float kSlowFrom = 0.1f;
constexpr float kSlowUntil = 0.3f;
constexpr float kSlowScale = 0.2f;
}  // namespace

void Scroll::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_audioSource", _audioSource).Optional();
  fields("_hitSound", _hitSound).Optional();
  fields("IsReady", IsReady);
}

void Scroll::Awake() {
  if (const SpellsData::DictionaryElement* entry = SpellsData::GetElementBySpellType(SpellType())) {
    _spellData = entry->Value();
    _hasData = true;
    Energy = _spellData.EnergyCapacity();
    return;
  }
  // Without data the cost, capacity and damage all read 0, so energy doesn't hold the spell back,
  // but its hits carry no damage.
  Log::Error("Unable to find SpellData for spell: {0}", EnumText(SpellType()));
}

void Scroll::Initialize(CharacterController& owner) { _owner = &owner; }

float Scroll::Damage() const {
  if (!_hasData) return 0;
  const float power = static_cast<float>(static_cast<int>(GameData::Tower::Power()));
  // With a base of 10, a multiplier of 0.1 and a power of 5 this gives 10 * (0.5 + 1) = 15; at
  // power 0 the base is unchanged.
  return _spellData.Damage() * (GameSettings::PowerSpellDamageMultiplier() * power + 1);
}

void Scroll::Use() {
  HapticFeedback::Trigger(HapticType::ImpactHeavy);
  Energy -= EnergyPerUsage();
  // With 20 energy and a cost of 10, the first use leaves 10 and the spell stays ready; the second
  // leaves 0 and it doesn't.
  if (Energy < EnergyPerUsage()) IsReady = false;
  RefreshDisplay();
}

void Scroll::RestoreEnergy() {
  if (Energy < EnergyCapacity()) ++Energy;
  if (Energy >= EnergyPerUsage()) IsReady = true;
  RefreshDisplay();
}

void Scroll::RefreshDisplay() const {
  if (UIController* director = UIController::Instance(); director && director->ScrollInterface())
    director->ScrollInterface()->UpdateEnergy(Energy, EnergyCapacity(), IsReady);
}

void Scroll::Kill() {
  CountKill();
  PlayOnce(_hitSound.Get());
}

void Scroll::CountKill() {
  if (++KillCounter < kSlowingKill) return;
  // Free delays: the restore must run even when the spell is gone by then.
  CoroutinesHolder::Instance().AfterSeconds(kSlowFrom, [] { Time::SetTimeScale(kSlowScale); });
  CoroutinesHolder::Instance().AfterSeconds(kSlowUntil, [] { Time::SetTimeScale(1); });
}

bool Scroll::Hit(Monster& monster) {
  if (!_owner || monster.IsDead) return false;
  monster.ReceiveDamage(&_owner->GetGameObject(), WeaponType::None, Damage());
  // Dead monsters were turned away above, so a death seen here belongs to this blow and is counted
  // once.
  if (monster.IsDead) Kill();
  return true;
}

void Scroll::PlayOnce(AudioClip* clip) const {
  if (clip && _audioSource && !GameData::Settings::IsSoundsTurnedOff()) _audioSource->PlayOneShot(*clip);
}

void Scroll::PlaySound() const {
  if (_audioSource && !GameData::Settings::IsSoundsTurnedOff()) _audioSource->Play();
}

void Scroll::SetBreak(Animator* animator, bool value) {
  if (animator) animator->SetBool("Break", value);
}

}  // namespace korvath
