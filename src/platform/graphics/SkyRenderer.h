#pragma once
#include <glm/vec2.hpp>

#include "platform/graphics/Renderer.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Ref.h"
#include "platform/support/Color.h"

namespace korvath {

/// The sky: a vertical gradient that fills whichever camera draws it, with stars scrolling over it. Always seen,
/// it is the one full-screen layer; give it the largest z.
///
/// It reads its material each frame, so the day cycle drives it by property: "_BaseColor" at the bottom,
/// "_TargetColor" at the top, "_GradientOffset" moving the blend up (positive) or down, "_StarsColor" (its alpha
/// fades the stars) and "_StarsSpeed" (x and y, view heights a second). The fields are the values those
/// properties start with.
class SkyRenderer final : public Renderer {
 public:
  bool WorldBounds(glm::vec2& min, glm::vec2& max) const override;
  void Draw(DrawList& list) override;
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void DrawGradient(DrawList& list, const Color& bottom, const Color& top, float offset);
  void DrawStars(DrawList& list, const Color& color, glm::vec2 speed);

  Color _baseColor{0.99f, 0.94f, 0.81f, 1};
  Color _targetColor{0.29f, 0.68f, 0.94f, 1};
  float _gradientOffset = 0;
  Color _starsColor{1, 1, 1, 0};
  glm::vec2 _starsSpeed{0, 0};
  Ref<Sprite> _starSprite;
  float _starSpacing = 1.5f;  // one star in each cell of this many view units, at a hashed place
  float _starSize = 0.25f;
};

}  // namespace korvath
