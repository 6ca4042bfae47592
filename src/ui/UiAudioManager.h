#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routines.h"

namespace korvath {

class AudioClip;
class AudioSource;

/// The interface's one-shot sounds, played through one source on this object. They keep quiet while the player
/// has switched sounds off; a burst of coins in a round lowers the source to 40 % once and brings it back 1 s
/// after the last coin. It also hands the hero's jump and dash sounds and the ice-brick sounds to gameplay code.
class UiAudioManager final : public Component {
 public:
  static UiAudioManager* Instance() { return _instance.Get(); }

  static void PlayKingChest();
  static void PlayNewScreenAppear();
  static void PlayButtonClick();
  static void PlayPurchaseWindow1();
  static void PlayPurchaseWindow2();
  static void PlayWindowDisappear();
  static void PlayWindowAppear();
  static void PlayCollectShopCurrency();
  static void PlayOpenChestSound();
  static void PlayNewHelmSound();
  static void PlayDragonSound();
  static void PlayButtonAppearanceSound();
  static void PlayThunderSound();
  static void PlayCollectCurrency();
  /// Applies the sound switch to the volume.
  static void UpdateState();

  const std::vector<Ref<AudioClip>>& DownhillIceTowerBrickDestroyedClips() const {
    return _downhillIceTowerBrickDestroyedClips;
  }
  const std::vector<Ref<AudioClip>>& GetHeroJumpSounds() const { return _heroJumpSounds; }
  const std::vector<Ref<AudioClip>>& GetHeroDashSounds() const { return _heroDashSounds; }

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  static void PlayClip(Ref<AudioClip> UiAudioManager::*clip);
  void RestoreVolume();

  Ref<AudioClip> _kingChestOpenSound;
  Ref<AudioClip> _newScreenAppearSound;
  Ref<AudioClip> _buttonClick;
  Ref<AudioClip> _purchaseWindow1;
  Ref<AudioClip> _purchaseWindow2;
  Ref<AudioClip> _windowDisappear;
  Ref<AudioClip> _windowAppear;
  Ref<AudioClip> _collectCurrency;
  Ref<AudioClip> _collectShopCurrency;
  Ref<AudioClip> _openChestSound;
  Ref<AudioClip> _newHelmSound;
  Ref<AudioClip> _dragonSound;
  Ref<AudioClip> _thunderSound;
  Ref<AudioClip> _buttonAppearanceSound;
  std::vector<Ref<AudioClip>> _downhillIceTowerBrickDestroyedClips;
  static inline Ref<UiAudioManager> _instance;
  Ref<AudioSource> _audioSource;
  float _previousVolume = 1;
  float _baseVolume = 1;
  std::vector<Ref<AudioClip>> _heroJumpSounds;
  std::vector<Ref<AudioClip>> _heroDashSounds;
  RoutineHandle _restoreVolumeHandle;
  bool _isVolumeReduced = false;
};

}  // namespace korvath
