/*
 * Shows the notice of a newer version, at most once a run from the menu, and opens the store link
 * on a tap. The preview picture may be set before or after the window is shown: both
 * SetPreviewImage and Show end in ApplyHasImage, which brings the picture's frame and the
 * animator's flag in line with the texture.
 */
#include "windows/UpdateAvailabilityWindow.h"

#include "core/settings/GameSettings.h"
#include "core/settings/VersionHandler.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/RawImage.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/plugins/PluginBridge.h"
#include "platform/scene/GameObject.h"
#include "progression/tutorial/TutorialController.h"
#include "round/GameController.h"
#include "ui/ButtonComponent.h"
#include "ui/StartMenuScreen.h"
#include "ui/UIController.h"

namespace korvath {

KORVATH_COMPONENT(UpdateAvailabilityWindow);

void UpdateAvailabilityWindow::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("_previewImage", _previewImage);
  fields("_storeComponent", _storeComponent);
}

void UpdateAvailabilityWindow::Awake() {
  Window::Awake();
  _storeComponent->Click.Add(this, &UpdateAvailabilityWindow::StoreComponentOnClick);
}

void UpdateAvailabilityWindow::OnDestroy() {
  Window::OnDestroy();
  if (_storeComponent) _storeComponent->Click.Remove(this, &UpdateAvailabilityWindow::StoreComponentOnClick);
}

// The flag is set only when the window is really about to show, so a call turned away by the menu,
// a tutorial blocker, a started game or a missing window uses nothing up and a later call can
// succeed.
void UpdateAvailabilityWindow::ShowOnceFromMenu() {
  if (_shownFromMenu || !VersionHandler::IsNewVersionAvailable() || !StartMenuScreen::IsShown() ||
      TutorialController::IsBlockerShown() || GameController::isGameStarted)
    return;
  UIController* director = UIController::Instance();
  if (!director || !director->UpdateAvailabilityWindow()) return;
  _shownFromMenu = true;
  director->UpdateAvailabilityWindow()->Show();
}

void UpdateAvailabilityWindow::Show() {
  Window::Show();
  ApplyHasImage();
}

void UpdateAvailabilityWindow::SetPreviewImage(std::shared_ptr<RenderTexture> picture) {
  _previewImage->SetTexture(std::move(picture));
  ApplyHasImage();
}

// A texture that is set but already released counts as no picture.
bool UpdateAvailabilityWindow::HasImage() const {
  return _previewImage && _previewImage->Texture() && !_previewImage->Texture()->Released();
}

void UpdateAvailabilityWindow::ApplyHasImage() {
  // The picture's frame shows with the picture alone.
  _previewImage->GetGameObject().SetActive(HasImage());
  // A closed window's animator has not woken; showing applies the flag again.
  korvath::Animator* animator = Animator();
  // When this is skipped the texture itself stays set, so the call from Show can still derive the
  // right flag.
  if (animator && animator->GetGameObject().ActiveInHierarchy()) animator->SetBool("HasImage", HasImage());
}

void UpdateAvailabilityWindow::StoreComponentOnClick(ButtonComponent& /*button*/) {
  PluginBridge::Call("Links", "OpenURL", {GameSettings::AndroidAppLink()});
}

}  // namespace korvath
