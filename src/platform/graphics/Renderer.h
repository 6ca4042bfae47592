#pragma once
#include <glm/vec2.hpp>

#include "platform/graphics/Material.h"
#include "platform/scene/Component.h"

namespace korvath {

class DrawList;

/// What every drawn component shares: a place in the frame's order, its own material, and visibility.
///
/// Order: smaller world z is nearer; at equal z a higher sorting order is nearer. Visibility comes from the
/// geometry against every enabled camera, whether or not the frame is drawn; `OnBecameVisible` and
/// `OnBecameInvisible` go to every component of the object on transitions only, so a renderer that is never
/// seen never hears "invisible". A disabled or inactive renderer counts as not visible.
class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;

  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  /// This renderer's own material; writing it changes no other renderer.
  Material& GetMaterial() { return _material; }
  const Material& GetMaterial() const { return _material; }
  bool IsVisible() const { return _visible; }
  /// The greyscale look: drawn from grey copies of the art.
  bool Greyscale() const { return _greyscale; }
  void SetGreyscale(bool greyscale) { _greyscale = greyscale; }

  /// The world box of what it draws; false when it draws nothing at all.
  virtual bool WorldBounds(glm::vec2& min, glm::vec2& max) const = 0;
  /// Adds this frame's geometry.
  virtual void Draw(DrawList& list) = 0;

  void Describe(Fields& fields) override;

 protected:
  float Depth() const;

 private:
  friend class Graphics;

  Material _material;
  int _sortingOrder = 0;
  bool _greyscale = false;
  bool _visible = false;
  int _registryIndex = -1;
};

}  // namespace korvath
