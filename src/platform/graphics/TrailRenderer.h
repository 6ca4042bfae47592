#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "platform/graphics/Renderer.h"
#include "platform/support/AnimationCurve.h"
#include "platform/support/Gradient.h"

namespace korvath {

/// A ribbon left behind a moving object: the object drops a point whenever it has moved `minVertexDistance`, and
/// each point lives `time` seconds. Along the ribbon, from the object (0) to the oldest point (1), the width is
/// `widthCurve` × `widthMultiplier` and the colour is `colorGradient`. Points live in a fixed ring of
/// `maxPoints`; nothing is allocated per frame.
class TrailRenderer final : public Renderer {
 public:
  TrailRenderer();
  ~TrailRenderer() override;

  float Duration() const { return _time; }
  void SetDuration(float seconds) { _time = seconds; }
  bool Emitting() const { return _emitting; }
  void SetEmitting(bool emitting) { _emitting = emitting; }
  float WidthMultiplier() const { return _widthMultiplier; }
  void SetWidthMultiplier(float width) { _widthMultiplier = width; }
  const AnimationCurve& WidthCurve() const { return _widthCurve; }
  void SetWidthCurve(const AnimationCurve& curve) { _widthCurve = curve; }
  const Gradient& ColorGradient() const { return _colorGradient; }
  void SetColorGradient(const Gradient& gradient) { _colorGradient = gradient; }
  /// Forgets every point (after a teleport, say).
  void Clear() { _count = 0; }
  int PointCount() const { return _count; }

  /// Ages the points by `seconds` and adds the object's position when due (the frame does this itself, after
  /// the late updates).
  void Advance(float seconds);

  bool WorldBounds(glm::vec2& min, glm::vec2& max) const override;
  void Draw(DrawList& list) override;
  void Describe(Fields& fields) override;

 private:
  struct Point {
    glm::vec2 position;
    float age;
  };

  void Awake() override;
  void OnEnable() override { Clear(); }
  /// The i-th point from the newest (0) to the oldest.
  const Point& At(int i) const { return _points[static_cast<size_t>((_head - i + Capacity()) % Capacity())]; }
  int Capacity() const { return static_cast<int>(_points.size()); }

  std::vector<Point> _points;  // a ring; _head is the newest
  int _head = 0;
  int _count = 0;
  int _registryIndex = -1;

  float _time = 0.5f;
  float _minVertexDistance = 0.1f;
  float _widthMultiplier = 0.3f;
  AnimationCurve _widthCurve = AnimationCurve::Linear(0, 1, 1, 0);
  Gradient _colorGradient;
  bool _emitting = true;
  int _maxPoints = 64;
};

}  // namespace korvath
