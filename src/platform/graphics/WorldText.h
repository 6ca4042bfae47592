#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "platform/graphics/Renderer.h"
#include "platform/text/TextRasterizer.h"
#include "platform/text/TextStyle.h"

struct SDL_Texture;

namespace korvath {

/// A text in the world, such as a monster's speech bubble: wrapped in (or shrunk to) a box of `box` world units
/// centred on its object, drawn with the same fonts, tags and right-to-left layout as the interface's labels and
/// in their language. Sizes (`size`, `outlineWidth`) are in world units. The text is drawn into a texture of its
/// own, again only when the text, its look or the view's size class changes.
class WorldText final : public Renderer {
 public:
  ~WorldText() override;

  const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  bool RightToLeft() const { return _style.rightToLeft; }
  void SetRightToLeft(bool rightToLeft) { _style.rightToLeft = rightToLeft; }
  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style) { _style = style; }
  glm::vec2 Box() const { return _box; }
  void SetBox(glm::vec2 box) { _box = box; }

  bool WorldBounds(glm::vec2& min, glm::vec2& max) const override;
  void Draw(DrawList& list) override;
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void DisplayOnClosing() { ReleaseTexture(); }
  void ReleaseTexture();
  /// Draws the text again when anything it depends on changed.
  void Refresh(float density);

  std::string _text;
  TextStyle _style{0.5f, false, 0.2f, true, false, TextAlignment::Center};
  glm::vec2 _box{4, 1};

  TextImage _image;
  std::string _renderedText;
  TextStyle _renderedStyle;
  glm::vec2 _renderedBox{-1, -1};
  float _renderedDensity = 0;
  SDL_Texture* _texture = nullptr;
};

}  // namespace korvath
