/*
 * Keeps a pack card's try button hidden, doing so at once both on disabling and on enabling with a
 * description set, while enabling without one logs an error and leaves the button as it was.
 */
#include "windows/packs/TestDriveComponent.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "ui/ButtonComponent.h"

namespace korvath {

KORVATH_COMPONENT(TestDriveComponent);

void TestDriveComponent::Describe(Fields& fields) { fields("_tryButton", _tryButton); }

void TestDriveComponent::OnEnable() {
  if (!_description) {
    Log::Error("Premium pack description not set for test drive component on {}", GetGameObject().Name());
    return;
  }
  if (_tryButton) _tryButton->Hide(true);
}

void TestDriveComponent::OnDisable() {
  if (_tryButton) _tryButton->Hide(true);
}

}  // namespace korvath
