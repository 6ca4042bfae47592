/*
 * Fills the followers window with one row per catalogue entry, cloned from a template item, and
 * lets the back button close it. The rows do the rest themselves once they hold their data.
 */
#include "windows/followers/FollowersWindow.h"

#include "arsenal/followers/FollowersData.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/BackButtonHandler.h"
#include "windows/followers/FollowersWindowItem.h"

namespace korvath {

KORVATH_COMPONENT(FollowersWindow);

void FollowersWindow::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("_content", _content);
  fields("_item", _item);
  fields("_backButtonHandler", _backButtonHandler).Optional();
}

void FollowersWindow::Awake() {
  Window::Awake();
  Ref<FollowersWindow> self(this);
  if (_backButtonHandler)
    _backButtonHandler->SetCloseMethod([self] {
      if (self) self->Hide(false);
    });
}

// Nothing here clears earlier rows, so a second call would add a second set.
void FollowersWindow::Initialize() {
  if (!_item || !_content) return;
  for (const FollowersData::DictionaryElement& element : FollowersData::Elements()) {
    FollowersWindowItem& row = Instantiate(*_item);
    // The row must be inactive while it is set up: its OnEnable does nothing without follower
    // data, so activation comes last.
    row.GetGameObject().SetActive(false);
    // The row keeps this address, hence the loop by reference and not over copies.
    row.SetFollowerData(&element);
    row.GetTransform().SetParent(&_content->GetTransform(), false);
    row.GetGameObject().SetName(element.Value().Name().key + "Item");
    row.GetGameObject().SetActive(true);
  }
}

}  // namespace korvath
