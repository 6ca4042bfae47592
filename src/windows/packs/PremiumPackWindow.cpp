/*
 * Shows a single offer pack in its own window. On waking it looks for its product id among the
 * available packs and fills the card from the match; without one the card stays unfilled. The card
 * is then shown and hidden along with the window, and every update checks whether the card's
 * object has gone inactive, which closes the window at once.
 */
#include "windows/packs/PremiumPackWindow.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "progression/packs/PremiumPackManager.h"
#include "ui/BackButtonHandler.h"
#include "ui/UIController.h"
#include "windows/packs/PremiumPack.h"

namespace korvath {

KORVATH_COMPONENT(PremiumPackWindow);

void PremiumPackWindow::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("_premiumPack", _premiumPack);
  fields("_backButtonHandler", _backButtonHandler).Optional();
  fields("_productId", _productId).NotEmpty();
}

void PremiumPackWindow::Awake() {
  Window::Awake();
  for (const PremiumPackDescription* pack : PremiumPackManager::Instance().AvailablePackDescriptions())
    if (pack->ProductId() == _productId) {
      if (_premiumPack) _premiumPack->SetDescription(*pack);
      break;
    }
  // The stored closure tests a Ref, so a back press after the window is gone does nothing.
  Ref<PremiumPackWindow> self(this);
  if (_backButtonHandler)
    _backButtonHandler->SetCloseMethod([self] {
      if (self) self->Hide(false);
    });
}

void PremiumPackWindow::Show() {
  // Cleared first, so that a reopened window watches its card again.
  _closing = false;
  Window::Show();
  if (_premiumPack) _premiumPack->Show();
  if (UIController* director = UIController::Instance()) director->ShowBotPanel();
}

void PremiumPackWindow::Hide(bool immediately) {
  // Its card fading out with it must not close it a second time.
  _closing = true;
  Window::Hide(immediately);
  if (_premiumPack) _premiumPack->Hide(immediately);
}

void PremiumPackWindow::Update() {
  if (!_closing && _premiumPack && !_premiumPack->GetGameObject().ActiveSelf()) Hide(true);
}

}  // namespace korvath
