/*
 * Each frame the strip's tile offset is worked out afresh from its world position, so no error
 * builds up over a long run.
 */
#include "level/ParallaxLayer.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(ParallaxLayer);

void ParallaxLayer::Describe(Fields& fields) { fields("_distance", _distance).Range(0, 1); }

void ParallaxLayer::Awake() { _renderer = GetComponent<SpriteRenderer>(); }

void ParallaxLayer::LateUpdate() {
  if (!_renderer || !_renderer->GetSprite()) return;
  const float tileWidth = _renderer->GetSprite()->Size().x;
  if (tileWidth <= 0) return;
  // With _distance 0.9, a tile 10 wide and x at 50, travelled is 5 and the offset -0.5, half a
  // tile.
  const float travelled = GetTransform().Position().x * (1 - _distance);
  glm::vec2 offset = _renderer->TileOffset();
  offset.x = -travelled / tileWidth;
  _renderer->SetTileOffset(offset);
}

}  // namespace korvath
