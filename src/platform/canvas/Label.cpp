/*
 * Rasterizes a label's text into an image and adds it to the canvas mesh as one quad, followed by
 * a quad for each inline picture that can be drawn. Fill drives this: it asks Rendered for an
 * image that matches the current text, style, box and density, finds that image a texture, then
 * converts its positions to canvas corners. The language and the table of pictures are static, so
 * the labels share them.
 */
#include "platform/canvas/Label.h"

#include <SDL.h>

#include "platform/canvas/CanvasMesh.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/graphics/Display.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteAtlas.h"
#include "platform/graphics/TextAtlas.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"

namespace korvath {

KORVATH_COMPONENT(Label);

namespace {

Sprite* PictureSprite(std::string_view name) { return Label::Picture(name); }

SDL_Texture* MakeTexture(const TextImage& image) {
  const Display* display = Display::Current();
  return display ? display->MakeTexture(image.pixels, {image.width, image.height}, "A label's texture") : nullptr;
}

}  // namespace

Label::Label() { _raycastTarget = false; }

void Label::SetPicture(const std::string& name, Ref<Sprite> sprite) {
  if (sprite.IsSet())
    _pictures[name] = sprite;
  else
    _pictures.erase(name);
}

Sprite* Label::Picture(std::string_view name) {
  auto found = _pictures.find(std::string(name));
  return found == _pictures.end() ? nullptr : found->second.Get();
}

Label::~Label() { ReleaseTexture(); }

void Label::OnDestroy() { ReleaseTexture(); }

// Gives back the atlas place and the label's own texture. Both members are reset, so the
// destructor's call after OnDestroy finds no texture to destroy twice.
void Label::ReleaseTexture() {
  TextAtlas::Get().Remove(_place);
  _place = {};
  if (_texture) SDL_DestroyTexture(_texture);
  _texture = nullptr;
}

void Label::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("text", _text);
  fields("size", _style.size).Above(0);
  fields("bold", _style.bold);
  fields("alignment", _style.alignment);
  fields("wrap", _style.wrap);
  fields("shrinkToFit", _style.shrinkToFit);
  fields("minSize", _style.minSize).Above(0);
  fields("outlineWidth", _style.outlineWidth).AtLeast(0);
  fields("outlineColor", _style.outlineColor);
  fields("rightToLeft", _style.rightToLeft);
}

// Gathers what the rasterizer needs, which is also what Rendered compares. The language goes into
// the style so that a new language counts as a new look, and with the alpha held at 1 a fade needs
// no new render.
TextRequest Label::Request(float density) const {
  TextRequest request;
  request.text = _text;
  request.style = _style;
  request.style.language = _language;
  // The colour is drawn into the texture, beneath the outline and the colour tags; only the alpha tints it.
  request.style.color = _color.WithAlpha(1);
  request.box = GetRectTransform() ? GetRectTransform()->Size() : glm::vec2(0, 0);
  request.density = density;
  // Width over height: a 64 by 32 sprite gives 2. A missing sprite or one without height gives 1,
  // which avoids dividing by zero.
  request.pictureAspect = [](std::string_view name) {
    Sprite* sprite = PictureSprite(name);
    return sprite && sprite->Size().y > 0 ? sprite->Size().x / sprite->Size().y : 1.0f;
  };
  return request;
}

const TextImage& Label::Rendered(float density) {
  TextRequest request = Request(density);
  // The starting box of -1, -1 and density of 0 match no ordinary request, so the first call
  // renders.
  if (request.text == _renderedText && request.style == _renderedStyle && request.box == _renderedBox &&
      density == _renderedDensity)
    return _image;
  // The old place belongs to the old pixels, so it is given back before _image is replaced; Fill
  // then takes a new one.
  ReleaseTexture();
  _image = TextRasterizer::Render(request);
  // Reached only after a new render, so a missing name is not logged again on every frame.
  for (const TextImage::Picture& picture : _image.pictures)
    if (!PictureSprite(picture.name))
      Log::Error("label \"{}\": no picture is named \"{}\"", GetTransform().Path(), picture.name);
  _renderedText = std::move(request.text);
  _renderedStyle = request.style;
  _renderedBox = request.box;
  _renderedDensity = density;
  ++_renders;
  return _image;
}

void Label::Fill(CanvasMesh& mesh, const CanvasFillContext& context) {
  RectTransform* rect = GetRectTransform();
  if (!rect || _text.empty()) return;
  Color color = _color;
  color.a *= context.alpha;
  // Leaving before Rendered spares an invisible label the rasterizing.
  if (color.a <= 0) return;
  const TextImage& image = Rendered(context.density);
  TextAtlas& atlas = TextAtlas::Get();
  // Also true when the atlas no longer holds the place: the kept pixels are then added again
  // without a new render.
  if (image.width > 0 && !_texture && !atlas.Holds(_place)) {
    // A shared page lets the labels around it go out in one call; a text too large for one has its own texture.
    _place = atlas.Add(&_image.pixels, image.width, image.height);
    if (!atlas.Holds(_place)) _texture = MakeTexture(image);
  }
  const Transform& transform = GetTransform();
  Rect local = rect->LocalRect();
  glm::vec2 boxTopLeft{local.min.x, local.max.y};
  // Takes a top left measured from the box's top left with y down, and gives canvas corners from
  // the bottom left clockwise. In a 100 by 40 box with a centred pivot, top left (10, 5) and size
  // (30, 12) start at local (-40, 15) and reach (-10, 3).
  auto quad = [&](glm::vec2 topLeft, glm::vec2 size, glm::vec2(&corners)[4]) {
    glm::vec2 tl = boxTopLeft + glm::vec2(topLeft.x, -topLeft.y);
    corners[0] = transform.TransformPoint({tl.x, tl.y - size.y});
    corners[1] = transform.TransformPoint(tl);
    corners[2] = transform.TransformPoint({tl.x + size.x, tl.y});
    corners[3] = transform.TransformPoint({tl.x + size.x, tl.y - size.y});
  };
  if (image.width > 0) {
    glm::vec2 corners[4];
    // The image is in pixels, the quad in canvas units: 200 pixels at density 2 cover 100 units.
    quad(image.topLeft, glm::vec2(image.width, image.height) / context.density, corners);
    TextAtlas::Place place = _texture ? TextAtlas::Place{_texture, {0, 0}, {1, 1}} : atlas.Find(_place);
    if (place.texture) mesh.AddQuad(place.texture, corners, place.uvMin, place.uvMax, Color(1, 1, 1, color.a));
  }
  for (const TextImage::Picture& picture : image.pictures) {
    Sprite* sprite = PictureSprite(picture.name);
    // A name without a sprite, or a sprite without an atlas page, leaves its space in the text
    // empty.
    if (!sprite || sprite->GetRaster().page < 0) continue;
    const Sprite::Raster& raster = sprite->GetRaster();
    // The picture's painted box fills its place; the raster's margin reaches a little past it.
    glm::vec2 scale = picture.size / glm::max(sprite->Size(), glm::vec2(1e-6f));
    // For a 32-unit sprite shown at 16 the scale is 0.5, so a margin of 2 units moves the quad's
    // left and top edges out by 1.
    glm::vec2 topLeft = picture.topLeft + glm::vec2((raster.quadMin.x - sprite->Min().x) * scale.x,
                                                    (sprite->Max().y - raster.quadMax.y) * scale.y);
    glm::vec2 corners[4];
    quad(topLeft, (raster.quadMax - raster.quadMin) * scale, corners);
    Color tint{1, 1, 1, color.a};
    mesh.AddQuad(SpriteAtlas::Get().Texture(raster.page), corners, raster.uvMin, raster.uvMax, tint);
  }
}

}  // namespace korvath
