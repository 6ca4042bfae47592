#pragma once
#include "arsenal/spells/SpellType.h"
#include "arsenal/spells/SpellsData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class AudioClip;
class AudioSource;
class CharacterController;
class Monster;

/// The base of every scroll spell: one live object per spell the hero holds, a child of the hero. An active
/// spell is cast by holding a touch and releasing it; it spends `EnergyPerUsage` and refills by one energy a
/// score point up to its capacity. A passive spell acts by itself. Damage grows with the tower's power; the
/// third and every later kill since the last cast slow time for a moment.
class Scroll : public Component {
 public:
  bool IsReady = true;
  int KillCounter = 0;
  int Energy = 0;

  virtual korvath::SpellType SpellType() const = 0;
  virtual void Use();
  /// The hold has begun: show the wind-up.
  virtual void Cast() = 0;
  /// The hold ended without firing.
  virtual void BreakCast() = 0;
  /// Ends a fired spell's effect.
  virtual void Interrupt() {}
  virtual void Initialize(CharacterController& owner);
  /// A monster this spell hit is dead.
  virtual void Kill();
  /// One score point's worth of energy, for the active spell.
  void RestoreEnergy();

  CharacterController* Owner() const { return _owner.Get(); }
  bool IsPassive() const { return _hasData && _spellData.IsPassive(); }
  float CastTimeout() const { return _hasData ? _spellData.CastTime() : 0; }
  int EnergyPerUsage() const { return _hasData ? _spellData.EnergyConsumption() : 0; }
  int EnergyCapacity() const { return _hasData ? _spellData.EnergyCapacity() : 0; }
  float Damage() const;
  korvath::AudioSource* AudioSource() const { return _audioSource.Get(); }

  /// Hurts `monster` for this spell, credited to the hero, and counts the kill; false when there was nothing to
  /// hurt (no hero any more, or a dead monster).
  bool Hit(Monster& monster);

  void Describe(Fields& fields) override;

 protected:
  /// Counts a kill; from the third since the last use each one slows time for a moment.
  void CountKill();
  void Awake() override;
  /// Plays `clip` on the spell's source unless sounds are off.
  void PlayOnce(AudioClip* clip) const;
  /// Plays the spell's own source unless sounds are off.
  void PlaySound() const;
  /// Sets the animator flag "Break".
  static void SetBreak(class Animator* animator, bool value);
  /// `IsReady` again once the energy allows another cast.
  void ReadyIfEnergy() {
    if (Energy >= EnergyPerUsage()) IsReady = true;
  }

 private:
  void RefreshDisplay() const;

  Ref<korvath::AudioSource> _audioSource;
  Ref<AudioClip> _hitSound;
  Ref<CharacterController> _owner;
  SpellsData::DataContainer _spellData;
  bool _hasData = false;
};

}  // namespace korvath
