#pragma once
#include <string>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasInput.h"
#include "platform/canvas/RectTransform.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFixture.h"

namespace korvath::testing {

/// A canvas on a screen of a chosen size, with ways to build elements on it and to touch them.
class CanvasTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Input::Reset();
    CanvasInput::Reset();
    Screen::SetSize({1280, 720});
    canvasObject = &GameObject::Create("UI");
    canvas = &canvasObject->AddComponent<Canvas>();
  }
  void TearDown() override {
    Input::Reset();
    CanvasInput::Reset();
    SceneTest::TearDown();
  }

  /// An element under `parent` (the canvas when null).
  RectTransform& Element(const std::string& name, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 size,
                         glm::vec2 position = {0, 0}, GameObject* parent = nullptr) {
    GameObject& object = GameObject::Create(name, &(parent ? *parent : *canvasObject).GetTransform());
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
  }

  /// A press and release at a screen point, each in a frame of its own, handed to the interface.
  void Tap(glm::vec2 screen) {
    Input::Post(InputEvent::Pointer(InputEvent::Kind::PointerDown, screen));
    Input::Post(InputEvent::Pointer(InputEvent::Kind::PointerUp, screen));
    Step();
    Step();
  }
  /// One frame of input for the interface (Input, then the canvas's pointer handling).
  static void Step() {
    Input::BeginFrame();
    CanvasInput::Process();
  }
  glm::vec2 ScreenCenter(RectTransform& rect) {
    canvas->Layout();
    return canvas->CanvasToScreen(rect.CanvasRect().Center());
  }

  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace korvath::testing
