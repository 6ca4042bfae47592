#pragma once
#include <glm/vec2.hpp>

#include "platform/graphics/View.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/support/Color.h"

namespace korvath {

/// An orthographic camera looking down -z at the world, from its transform's position. Its size is the
/// half-height of the view in world units; the width follows the frame's shape.
///
/// `Rendered` is raised after each camera's turn every frame, also when the frame is not drawn (the playtest)
/// and when nothing is in view, so a capture asked for in it always comes.
class Camera final : public Component {
 public:
  Camera();
  ~Camera() override;

  static inline Event<Camera&> Rendered;

  /// The enabled camera tagged "MainCamera", else the first enabled one, else null.
  static Camera* Main();

  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float halfHeight) { _orthographicSize = halfHeight; }
  const Color& BackgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(const Color& color) { _backgroundColor = color; }
  /// Cameras draw in rising depth; the first clears the frame.
  int Depth() const { return _depth; }
  void SetDepth(int depth) { _depth = depth; }

  /// The view on a frame of `pixels` (the screen's drawable size when not given).
  View GetView(glm::vec2 pixels) const;
  View GetView() const;
  /// Pixels from the top left to world units and back, on the screen.
  glm::vec2 ScreenToWorldPoint(glm::vec2 pixel) const;
  glm::vec2 WorldToScreenPoint(glm::vec2 world) const;

  void Describe(Fields& fields) override;

 private:
  float _orthographicSize = 5;
  Color _backgroundColor{0.3f, 0.6f, 0.9f, 1};
  int _depth = 0;
  int _registryIndex = -1;
};

}  // namespace korvath
