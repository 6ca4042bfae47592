#pragma once
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "platform/content/Fields.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Ref.h"
#include "platform/support/Color.h"

namespace korvath {

/// Draws a sprite at its object's transform, tinted by a colour that multiplies (the day cycle overwrites it, so
/// the art carries the real colours). Tiled, it repeats the sprite over an area of `Size` world units placed
/// around the pivot as the sprite itself is (a size of 0 on an axis is the sprite's own size), shifted by `TileOffset`
/// (in tiles) and scrolling by `ScrollSpeed` tiles a second of game time.
class SpriteRenderer final : public Renderer {
 public:
  enum class DrawMode { Simple, Tiled };

  Sprite* GetSprite() const { return _sprite.Get(); }
  void SetSprite(Sprite* sprite) { _sprite = sprite; }
  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  bool FlipX() const { return _flipX; }
  void SetFlipX(bool flip) { _flipX = flip; }
  bool FlipY() const { return _flipY; }
  void SetFlipY(bool flip) { _flipY = flip; }
  DrawMode GetDrawMode() const { return _drawMode; }
  void SetDrawMode(DrawMode mode) { _drawMode = mode; }
  glm::vec2 Size() const { return _size; }
  void SetSize(glm::vec2 size) { _size = size; }
  glm::vec2 TileOffset() const { return _tileOffset; }
  void SetTileOffset(glm::vec2 offset) { _tileOffset = offset; }
  glm::vec2 ScrollSpeed() const { return _scrollSpeed; }
  void SetScrollSpeed(glm::vec2 speed) { _scrollSpeed = speed; }

  bool WorldBounds(glm::vec2& min, glm::vec2& max) const override;
  void Draw(DrawList& list) override;
  void Describe(Fields& fields) override;

 private:
  /// The drawn box in local units around the pivot.
  bool LocalBox(glm::vec2& min, glm::vec2& max) const;
  glm::vec2 TiledArea(const Sprite& sprite) const;
  void DrawTiled(DrawList& list, const Sprite& sprite, const glm::mat3& world, float z);

  Ref<Sprite> _sprite;
  Color _color;
  bool _flipX = false;
  bool _flipY = false;
  DrawMode _drawMode = DrawMode::Simple;
  glm::vec2 _size{1, 1};
  glm::vec2 _tileOffset{0, 0};
  glm::vec2 _scrollSpeed{0, 0};
};

template <>
struct EnumNames<SpriteRenderer::DrawMode> {
  static constexpr std::pair<const char*, SpriteRenderer::DrawMode> values[] = {
      {"Simple", SpriteRenderer::DrawMode::Simple}, {"Tiled", SpriteRenderer::DrawMode::Tiled}};
};

}  // namespace korvath
