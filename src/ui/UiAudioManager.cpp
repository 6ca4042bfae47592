/*
 * Plays the interface sounds through one AudioSource and moves that source's volume for coin
 * bursts and the sound switch. The static Play methods find the live component through Instance(),
 * which Awake fills in, so callers need no reference and a call made before Awake does nothing.
 * Nearly all of them go through PlayClip; the coin sound has its own path because it also dims the
 * source and schedules RestoreVolume. UpdateState shares the volume fields and the dimmed flag
 * with that path, so a change to one has to be checked against the other.
 */
#include "ui/UiAudioManager.h"

#include "core/CoroutinesHolder.h"
#include "core/data/GameDataSettings.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(UiAudioManager);

namespace {
// A factor on the current volume, not a level of its own: a source at 0.5 drops to 0.2.
constexpr float kDuckedShare = 0.4f;
constexpr float kDuckSeconds = 1.0f;
}  // namespace

// The single clips are marked optional, which matches the null test made before each is played.
// The three lists are handed out by reference and not played here.
void UiAudioManager::Describe(Fields& fields) {
  fields("_kingChestOpenSound", _kingChestOpenSound).Optional();
  fields("_newScreenAppearSound", _newScreenAppearSound).Optional();
  fields("_buttonClick", _buttonClick).Optional();
  fields("_purchaseWindow1", _purchaseWindow1).Optional();
  fields("_purchaseWindow2", _purchaseWindow2).Optional();
  fields("_windowDisappear", _windowDisappear).Optional();
  fields("_windowAppear", _windowAppear).Optional();
  fields("_collectCurrency", _collectCurrency).Optional();
  fields("_collectShopCurrency", _collectShopCurrency).Optional();
  fields("_openChestSound", _openChestSound).Optional();
  fields("_newHelmSound", _newHelmSound).Optional();
  fields("_dragonSound", _dragonSound).Optional();
  fields("_thunderSound", _thunderSound).Optional();
  fields("_buttonAppearanceSound", _buttonAppearanceSound).Optional();
  fields("_downhillIceTowerBrickDestroyedClips", _downhillIceTowerBrickDestroyedClips);
  fields("_heroJumpSounds", _heroJumpSounds);
  fields("_heroDashSounds", _heroDashSounds);
}

void UiAudioManager::Awake() {
  _instance = this;
  _audioSource = GetGameObject().GetComponent<AudioSource>();
  // Both levels start from the volume set on the source. _baseVolume is not written again and is
  // what a coin burst returns to; _previousVolume is what UpdateState puts back when sounds are
  // on. Without a source both stay at 1 and are not used.
  if (_audioSource) _previousVolume = _baseVolume = _audioSource->Volume();
}

// Takes a pointer to member so that the static wrappers can name a clip without holding an
// instance. The member is read only after the instance has been found, and an unassigned clip is
// skipped silently.
void UiAudioManager::PlayClip(Ref<AudioClip> UiAudioManager::*clip) {
  UiAudioManager* self = Instance();
  if (!self || !self->_audioSource || GameData::Settings::IsSoundsTurnedOff()) return;
  if (AudioClip* sound = (self->*clip).Get()) self->_audioSource->PlayOneShot(*sound);
}

void UiAudioManager::PlayKingChest() { PlayClip(&UiAudioManager::_kingChestOpenSound); }
void UiAudioManager::PlayNewScreenAppear() { PlayClip(&UiAudioManager::_newScreenAppearSound); }
void UiAudioManager::PlayButtonClick() { PlayClip(&UiAudioManager::_buttonClick); }
void UiAudioManager::PlayPurchaseWindow1() { PlayClip(&UiAudioManager::_purchaseWindow1); }
void UiAudioManager::PlayPurchaseWindow2() { PlayClip(&UiAudioManager::_purchaseWindow2); }
void UiAudioManager::PlayWindowDisappear() { PlayClip(&UiAudioManager::_windowDisappear); }
void UiAudioManager::PlayWindowAppear() { PlayClip(&UiAudioManager::_windowAppear); }
void UiAudioManager::PlayCollectShopCurrency() { PlayClip(&UiAudioManager::_collectShopCurrency); }
void UiAudioManager::PlayOpenChestSound() { PlayClip(&UiAudioManager::_openChestSound); }
void UiAudioManager::PlayNewHelmSound() { PlayClip(&UiAudioManager::_newHelmSound); }
void UiAudioManager::PlayDragonSound() { PlayClip(&UiAudioManager::_dragonSound); }
void UiAudioManager::PlayButtonAppearanceSound() { PlayClip(&UiAudioManager::_buttonAppearanceSound); }
void UiAudioManager::PlayThunderSound() { PlayClip(&UiAudioManager::_thunderSound); }

void UiAudioManager::PlayCollectCurrency() {
  UiAudioManager* self = Instance();
  if (!self || !self->_audioSource || GameData::Settings::IsSoundsTurnedOff()) return;
  // The flag makes the dimming happen once per burst. Without it each coin would multiply again:
  // 0.5 would go to 0.2, then 0.08, then 0.032.
  if (GameController::isGameStarted && !self->_isVolumeReduced) {
    self->_audioSource->SetVolume(self->_audioSource->Volume() * kDuckedShare);
    self->_isVolumeReduced = true;
  }
  if (AudioClip* sound = self->_collectCurrency.Get()) self->_audioSource->PlayOneShot(*sound);
  // Outside a round nothing is dimmed, so no restore is scheduled. Within one, every coin passes
  // the same handle, which pushes the restore back to one second after the latest coin.
  if (GameController::isGameStarted) {
    Ref<UiAudioManager> target(self);
    CoroutinesHolder::AfterSeconds(self->_restoreVolumeHandle, kDuckSeconds, [target] {
      if (target) target->RestoreVolume();
    });
  }
}

// Writes the stored level and does not divide by the share, so the result doesn't depend on what
// the volume is at that moment. Clearing the flag lets the next burst dim again.
void UiAudioManager::RestoreVolume() {
  if (_audioSource) _audioSource->SetVolume(_baseVolume);
  _isVolumeReduced = false;
}

void UiAudioManager::UpdateState() {
  UiAudioManager* self = Instance();
  if (!self || !self->_audioSource) return;
  if (GameData::Settings::IsSoundsTurnedOff()) {
    // Switched off in the middle of a coin burst: the burst's restore must neither wake the muted
    // source nor leave the dimmed level to come back with the switch, so remember the undimmed one.
    if (self->_isVolumeReduced) {
      // With a base of 0.5 dimmed to 0.2, switching off here remembers 0.5 and sets 0; switching
      // on again sets 0.5.
      CoroutinesHolder::Stop(self->_restoreVolumeHandle);
      self->_isVolumeReduced = false;
      self->_previousVolume = self->_baseVolume;
    } else {
      self->_previousVolume = self->_audioSource->Volume();
    }
    self->_audioSource->SetVolume(0);
  } else {
    self->_audioSource->SetVolume(self->_previousVolume);
  }
}

}  // namespace korvath
