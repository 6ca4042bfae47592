#include "platform/graphics/WorldText.h"

#include <SDL.h>

#include <algorithm>

#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Display.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/SpriteAtlas.h"
#include "platform/scene/Transform.h"
#include "platform/support/Log.h"

namespace korvath {
namespace {

KORVATH_COMPONENT(WorldText);

SDL_Texture* MakeTexture(const TextImage& image) {
  const Display* display = Display::Current();
  SDL_Texture* texture =
      display ? display->MakeTexture(image.pixels, {image.width, image.height}, "A world text's texture") : nullptr;
  if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

}  // namespace

WorldText::~WorldText() { ReleaseTexture(); }

void WorldText::Awake() { Display::Closing.Add(this, &WorldText::DisplayOnClosing); }

void WorldText::OnDestroy() {
  Display::Closing.Remove(this, &WorldText::DisplayOnClosing);
  ReleaseTexture();
}

void WorldText::ReleaseTexture() {
  if (_texture && Display::Current()) SDL_DestroyTexture(_texture);
  _texture = nullptr;
}

void WorldText::Refresh(float density) {
  TextStyle style = _style;
  style.language = Label::Language();
  if (_text == _renderedText && style == _renderedStyle && _box == _renderedBox && density == _renderedDensity &&
      (_texture || _image.width == 0))
    return;
  TextRequest request{_text, style, _box, density, {}};
  _image = TextRasterizer::Render(request);
  _renderedText = _text;
  _renderedStyle = style;
  _renderedBox = _box;
  _renderedDensity = density;
  ReleaseTexture();
  _texture = MakeTexture(_image);
}

bool WorldText::WorldBounds(glm::vec2& min, glm::vec2& max) const {
  if (_text.empty()) return false;
  glm::vec2 half = _box * 0.5f;
  // Outlines and long words may reach past the box: allow for a box's height all round.
  glm::vec2 reach = half + glm::vec2(_box.y);
  glm::mat3 world = GetTransform().LocalToWorld();
  glm::vec2 centre(world * glm::vec3(0, 0, 1));
  glm::vec2 scale = GetTransform().LossyScale();
  reach *= glm::max(glm::abs(scale.x), glm::abs(scale.y));
  min = centre - reach;
  max = centre + reach;
  return true;
}

void WorldText::Draw(DrawList& list) {
  if (_text.empty()) return;
  // Drawn at the view's size class, so that a zoom does not draw it again every frame. A text scaled down (a
  // bubble growing in) keeps the class of its full size: each new size class lays the text out at a font size of
  // its own, which costs milliseconds, and a smaller picture adds nothing.
  glm::vec2 scale = GetTransform().LossyScale();
  float density =
      SpriteAtlas::SizeClass(list.GetView().PixelsPerUnit() * std::max({std::abs(scale.x), std::abs(scale.y), 1.0f}));
  Refresh(density);
  if (!_texture) return;
  glm::vec2 topLeft(-_box.x * 0.5f + _image.topLeft.x, _box.y * 0.5f - _image.topLeft.y);
  glm::vec2 size(float(_image.width) / density, float(_image.height) / density);
  glm::mat3 world = GetTransform().LocalToWorld();
  auto at = [&](glm::vec2 local) { return glm::vec2(world * glm::vec3(local, 1)); };
  const glm::vec2 corners[4] = {at(topLeft), at(topLeft + glm::vec2(size.x, 0)),
                                at(topLeft + glm::vec2(size.x, -size.y)), at(topLeft + glm::vec2(0, -size.y))};
  list.AddQuad(Depth(), SortingOrder(), _texture, corners, {0, 0}, {1, 1}, Color::White());
}

void WorldText::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("text", _text);
  fields("box", _box);
  fields("size", _style.size).Above(0);
  fields("bold", _style.bold);
  fields("alignment", _style.alignment);
  fields("wrap", _style.wrap);
  fields("shrinkToFit", _style.shrinkToFit);
  fields("minSize", _style.minSize).Above(0);
  fields("color", _style.color);
  fields("outlineWidth", _style.outlineWidth).AtLeast(0);
  fields("outlineColor", _style.outlineColor);
  fields("rightToLeft", _style.rightToLeft);
}

}  // namespace korvath
