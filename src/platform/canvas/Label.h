#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/canvas/Graphic.h"
#include "platform/content/Fields.h"
#include "platform/graphics/TextAtlas.h"
#include "platform/scene/Ref.h"
#include "platform/text/TextRasterizer.h"
#include "platform/text/TextStyle.h"

struct SDL_Texture;

namespace korvath {

class Sprite;

/// A text on the canvas: wrapped in its rectangle or shrunk to fit it, outlined, with colour and bold tags and
/// inline pictures (`<sprite name="Crowns">` draws the sprite that the canvas's content names for "Crowns").
///
/// The text is drawn into the shared text pages (a texture of its own when too large for one), in the label's colour,
/// at the canvas's density, again only when the text, its look, the rectangle's size, the density or the language
/// changes. All labels take their fonts from one language, set by the game's localisation. Labels take no hits unless
/// `raycastTarget` is set.
class Label final : public Graphic {
 public:
  Label();
  ~Label() override;

  const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  bool RightToLeft() const { return _style.rightToLeft; }
  void SetRightToLeft(bool rightToLeft) { _style.rightToLeft = rightToLeft; }
  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style) { _style = style; }

  /// The sprite an inline picture's name stands for; an empty reference forgets the name.
  static void SetPicture(const std::string& name, Ref<Sprite> sprite);
  static Sprite* Picture(std::string_view name);

  static SystemLanguage Language() { return _language; }
  static void SetLanguage(SystemLanguage language) { _language = language; }

  /// Brings the drawn text up to date and returns it (what a test or a layout reads).
  const TextImage& Rendered(float density);
  /// How many times the text has been drawn.
  int RenderCount() const { return _renders; }

  void Fill(CanvasMesh& mesh, const CanvasFillContext& context) override;
  void Describe(Fields& fields) override;

 private:
  void OnDestroy() override;
  TextRequest Request(float density) const;
  void ReleaseTexture();

  std::string _text;
  TextStyle _style;

  static inline SystemLanguage _language = SystemLanguage::English;
  static inline std::unordered_map<std::string, Ref<Sprite>> _pictures;
  TextImage _image;
  std::string _renderedText;
  TextStyle _renderedStyle;
  glm::vec2 _renderedBox{-1, -1};
  float _renderedDensity = 0;
  int _renders = 0;
  TextAtlas::Handle _place;         // _image's place in the text pages, taken when first drawn with a display
  SDL_Texture* _texture = nullptr;  // _image's own texture when it has no place there
};

}  // namespace korvath
