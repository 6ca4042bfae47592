#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Sprite;
class SpriteRenderer;

/// A tuft of tall grass on the road that a dash with the sword mows down, as do blades, blasts and killing
/// hazards; it stays cut for the life of its block.
class GrassScript final : public Component {
 public:
  bool IsCutted() const { return _isCutted; }

  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter2D(Collider2D& other) override;
  void Cut();

  Ref<SpriteRenderer> _spriteRenderer;
  bool _isCutted = false;
  Ref<Sprite> _updatedSprite;
};

}  // namespace korvath
