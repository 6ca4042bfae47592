/*
 * Keeps each camera in the Graphics registry for as long as it lives, and converts between screen
 * pixels and world units through the View that GetView builds.
 */
#include "platform/graphics/Camera.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Graphics.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(Camera);

Camera::Camera() { Graphics::Get().CameraRegistry().Add(*this, _registryIndex); }

Camera::~Camera() { Graphics::Get().CameraRegistry().Remove(_registryIndex); }

Camera* Camera::Main() {
  Camera* first = nullptr;
  const auto& cameras = Graphics::Get().Cameras();
  for (size_t i = 0; i < cameras.Size(); ++i) {
    Camera* camera = &cameras[i];
    // Cameras register when constructed, so the list can hold some that are outside the scene or
    // disabled.
    if (!camera->GetGameObject().InScene() || !camera->IsActiveAndEnabled()) continue;
    if (camera->CompareTag("MainCamera")) return camera;
    if (!first) first = camera;
  }
  return first;
}

View Camera::GetView(glm::vec2 pixels) const {
  View view;
  view.center = GetTransform().Position2();
  // A size of zero or less would leave no usable scale to divide by; the pixel size is held to at
  // least 1x1 likewise.
  view.halfHeight = _orthographicSize > 0 ? _orthographicSize : 1e-3f;
  view.pixels = glm::max(pixels, glm::vec2(1, 1));
  return view;
}

View Camera::GetView() const { return GetView(glm::vec2(Graphics::Get().ScreenSize())); }

glm::vec2 Camera::ScreenToWorldPoint(glm::vec2 pixel) const {
  View view = GetView();
  float scale = view.PixelsPerUnit();
  // Pixel y grows downward and world y upward, hence the minus.
  return {view.center.x + (pixel.x - view.pixels.x * 0.5f) / scale,
          view.center.y - (pixel.y - view.pixels.y * 0.5f) / scale};
}

glm::vec2 Camera::WorldToScreenPoint(glm::vec2 world) const { return GetView().ToScreen(world); }

void Camera::Describe(Fields& fields) {
  fields("orthographicSize", _orthographicSize).Above(0);
  fields("backgroundColor", _backgroundColor);
  fields("depth", _depth);
}

}  // namespace korvath
