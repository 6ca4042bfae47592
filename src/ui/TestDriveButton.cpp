/*
 * Offers a character for a trial in return for a rewarded ad. SetData stores the character and the
 * ad tag and shows the button, and a click requests an ad under that tag. Two separate signals
 * answer it: the request's own callback frees or hides the button, while the AdFinished event
 * starts the test drive and sets the time of the next one.
 */
#include "ui/TestDriveButton.h"

#include "core/settings/GameSettings.h"
#include "online/ads/AdManager.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "platform/time/TrustedClock.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(TestDriveButton);

void TestDriveButton::Describe(Fields& fields) {
  ButtonComponent::Describe(fields);
  fields("_skinIcon", _skinIcon);
}

void TestDriveButton::Awake() {
  ButtonComponent::Awake();
  Click.Add(this, &TestDriveButton::TestDriveButtonOnClick);
  AdManager::AdFinished.Add(this, &TestDriveButton::AdManagerOnAdFinished);
}

void TestDriveButton::OnDestroy() {
  ButtonComponent::OnDestroy();
  Click.Remove(this, &TestDriveButton::TestDriveButtonOnClick);
  AdManager::AdFinished.Remove(this, &TestDriveButton::AdManagerOnAdFinished);
}

void TestDriveButton::OnEnable() { SetIsInteractable(true); }

void TestDriveButton::SetData(const std::string& characterId, const std::string& adTag) {
  // An unknown id changes nothing here: the object, icon and stored ids stay as they were.
  for (const Ref<CharacterController>& helmet : GameSettings::CharactersList())
    if (helmet && helmet->Id == characterId) {
      GetGameObject().SetActive(true);
      if (_skinIcon) _skinIcon->SetSprite(const_cast<CharacterController&>(*helmet).PreviewSprite());
      _characterId = characterId;
      _adTag = adTag;
      return;
    }
  Log::Error("TestDriveButton: unable to find character with character id: {}", characterId);
}

void TestDriveButton::TestDriveButtonOnClick(ButtonComponent& /*button*/) {
  // Locked until the callback, so a second click cannot request another ad meanwhile.
  SetIsInteractable(false);
  // The button may be gone when the ad ends, so the callback tests this reference.
  Ref<TestDriveButton> self(this);
  AdManager::Instance().ShowRewardedAd(_adTag, [self](bool shown) {
    if (!self) return;
    self->SetIsInteractable(true);
    if (shown) self->Hide(true);
  });
}

void TestDriveButton::AdManagerOnAdFinished(std::string tag) {
  // An empty own tag is refused first, or a button without data would match an ad with an empty
  // tag.
  if (_adTag.empty() || tag != _adTag) return;
  GameController::Instance().StartTestDrive(_characterId);
  GameSettings::SetNextTestDriveTime(TrustedClock::Now().AddSeconds(GameSettings::NormalTestDriveTimeOffset()));
}

}  // namespace korvath
