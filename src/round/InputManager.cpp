#include "round/InputManager.h"

#include "core/ExtentionMethods.h"
#include "platform/canvas/Canvas.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/input/Input.h"

namespace korvath {

KORVATH_COMPONENT(InputManager);

void InputManager::Describe(Fields& fields) { Component::Describe(fields); }

void InputManager::Update() {
  if (Input::TouchCount() > 0) {
    const Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) {
      // The pointer's position, not the touch record's: they differ for a press that moved within its frame.
      _hits = Canvas::RaycastAll(Input::PointerPosition());
      ExtentionMethods::SafeInvoke(TouchStarted, _hits);
    } else if (touch.phase == TouchPhase::Ended) {
      ExtentionMethods::SafeInvoke(TouchFinished);
    }
  }
  if (Input::GetKeyDown(Key::Escape)) ExtentionMethods::SafeInvoke(EscapeButtonPressed);
}

}  // namespace korvath
