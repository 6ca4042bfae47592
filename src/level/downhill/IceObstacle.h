#pragma once
#include "level/downhill/DestroyableIce.h"
#include "platform/scene/Ref.h"

namespace korvath {

class PolygonCollider2D;
class Sprite;
class SpriteRenderer;

/// A lone block of ice on the slope: a dash into its front shatters it, sliding into it too fast kills, and
/// coming down onto it without a dash kills too. A mountain orc that slides into it dies.
class IceObstacle final : public DestroyableIce {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionStay2D(const Collision2D& collision) override;
  void Contact(const Collision2D& collision);
  void Shatter();

  Ref<SpriteRenderer> _sprite;
  Ref<PolygonCollider2D> _collider;
  Ref<Sprite> _spriteBroken;
};

}  // namespace korvath
