/*
 * Keeps the recent positions of an object in a ring and draws them as a ribbon that follows it.
 * Awake sizes the ring; Advance then ages the points, drops the old ones and adds a new one at
 * _head, overwriting the oldest when the ring is full. WorldBounds and Draw read the points from
 * newest to oldest and put the object's present position in front.
 */
#include "platform/graphics/TrailRenderer.h"

#include <cmath>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/Graphics.h"
#include "platform/scene/Transform.h"

namespace korvath {
namespace {

KORVATH_COMPONENT(TrailRenderer);

}  // namespace

void TrailRenderer::Awake() {
  _points.resize(static_cast<size_t>(std::max(_maxPoints, 2)));
  _count = 0;
}

TrailRenderer::TrailRenderer() { Graphics::Get().Trails().Add(*this, _registryIndex); }

TrailRenderer::~TrailRenderer() { Graphics::Get().Trails().Remove(_registryIndex); }

void TrailRenderer::Advance(float seconds) {
  if (_points.empty()) return;
  // Steps back from the newest point and wraps around: with 4 slots and _head at 1, i = 2 gives (1
  // - 2 + 4) % 4 = 3. Ages rise with i, so the loop below need only look at the tail.
  for (int i = 0; i < _count; ++i) _points[static_cast<size_t>((_head - i + Capacity()) % Capacity())].age += seconds;
  while (_count > 0 && At(_count - 1).age >= _time) --_count;
  // Checked after the ageing, so a trail that stops emitting still fades out.
  if (!_emitting) return;
  glm::vec2 here = GetTransform().Position2();
  if (_count > 0 && glm::distance(At(0).position, here) < _minVertexDistance) return;
  _head = (_head + 1) % Capacity();
  _points[static_cast<size_t>(_head)] = {here, 0};
  _count = std::min(_count + 1, Capacity());
}

bool TrailRenderer::WorldBounds(glm::vec2& min, glm::vec2& max) const {
  if (_count == 0) return false;
  min = max = GetTransform().Position2();
  for (int i = 0; i < _count; ++i) {
    min = glm::min(min, At(i).position);
    max = glm::max(max, At(i).position);
  }
  float reach = _widthMultiplier * 0.5f * std::max(1.0f, _widthCurve.Evaluate(0));
  min -= glm::vec2(reach);
  max += glm::vec2(reach);
  return true;
}

void TrailRenderer::Draw(DrawList& list) {
  // The check on _time also guards the division in `along`.
  if (_count == 0 || _time <= 0) return;
  // The ribbon runs from the object itself through every point, newest first.
  glm::vec2 head = GetTransform().Position2();
  int points = _count + 1;
  auto position = [&](int i) { return i == 0 ? head : At(i - 1).position; };
  auto along = [&](int i) { return i == 0 ? 0.0f : std::min(At(i - 1).age / _time, 1.0f); };
  DrawList::Span span = list.Add(Depth(), SortingOrder(), nullptr, points * 2, (points - 1) * 6);
  for (int i = 0; i < points; ++i) {
    // At the two ends the missing neighbour is replaced by the point itself.
    glm::vec2 before = position(std::max(i - 1, 0)), after = position(std::min(i + 1, points - 1));
    glm::vec2 direction = after - before;
    float length = glm::length(direction);
    // When the neighbours coincide, as with an object resting on its only point, there is no
    // direction to divide by, so a fixed normal stands in.
    glm::vec2 normal = length > 1e-6f ? glm::vec2(-direction.y, direction.x) / length : glm::vec2(0, 1);
    float t = along(i);
    float half = 0.5f * _widthMultiplier * _widthCurve.Evaluate(t);
    SDL_Color color = list.VertexColor(_colorGradient.Evaluate(t));
    span.vertices[2 * i] = {list.ToScreen(position(i) + normal * half), color, {0, 0}};
    span.vertices[2 * i + 1] = {list.ToScreen(position(i) - normal * half), color, {0, 0}};
  }
  for (int i = 0; i + 1 < points; ++i) {
    int* at = span.indices + 6 * i;
    int a = 2 * i;
    // Two triangles for each stretch between points; the second stretch, a = 2, uses 2, 3, 5 and
    // 2, 5, 4.
    at[0] = a, at[1] = a + 1, at[2] = a + 3, at[3] = a, at[4] = a + 3, at[5] = a + 2;
  }
}

void TrailRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("time", _time).AtLeast(0);
  fields("minVertexDistance", _minVertexDistance).AtLeast(0);
  fields("widthMultiplier", _widthMultiplier).AtLeast(0);
  fields("widthCurve", _widthCurve);
  fields("colorGradient", _colorGradient);
  fields("emitting", _emitting);
  // Read in Awake, which sizes the ring, so a later change does not resize a running trail.
  fields("maxPoints", _maxPoints).AtLeast(2);
}

}  // namespace korvath
