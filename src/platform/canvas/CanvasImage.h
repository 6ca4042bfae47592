#pragma once
#include <glm/vec4.hpp>
#include <utility>

#include "platform/canvas/Graphic.h"
#include "platform/content/Fields.h"
#include "platform/scene/Ref.h"

namespace korvath {

class CanvasMaterial;
class Sprite;

/// How an image covers its rectangle.
enum class ImageType { Simple, Sliced, Filled };
/// How a filled image grows with its fill amount.
enum class FillMethod { Horizontal, Vertical, Radial360 };

template <>
struct EnumNames<ImageType> {
  static constexpr std::pair<const char*, ImageType> values[] = {
      {"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}};
};
template <>
struct EnumNames<FillMethod> {
  static constexpr std::pair<const char*, FillMethod> values[] = {
      {"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}, {"Radial360", FillMethod::Radial360}};
};

/// A sprite, or a plain colour when it has none, drawn over the element's rectangle.
///
/// Simple stretches the sprite (or keeps its shape, centred, with `preserveAspect`). Sliced keeps the sprite's
/// borders (`border`: left, top, right, bottom, in canvas units of the sprite as drawn) at their size and stretches the
/// middle. Filled shows the part `fillAmount` (0 to 1) of it: from the left or right (`fillOrigin` 0 or 1) for
/// Horizontal, from the bottom or top for Vertical, and for Radial360 a sweep from the top, clockwise unless told
/// otherwise.
class CanvasImage final : public Graphic {
 public:
  Sprite* GetSprite() const { return _sprite.Get(); }
  void SetSprite(Sprite* sprite) { _sprite = sprite; }
  /// Takes the material's look (see `Greyscale`).
  void SetMaterial(const CanvasMaterial& material);
  ImageType Type() const { return _imageType; }
  /// Left, top, right, bottom, for Sliced.
  void SetBorder(glm::vec4 border) { _border = border; }
  void SetType(ImageType type) { _imageType = type; }
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);
  FillMethod GetFillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method) { _fillMethod = method; }
  int FillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(int origin) { _fillOrigin = origin; }
  bool FillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
  bool PreserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
  /// Drawn from the grey copies of the art, as a locked item is shown.
  bool Greyscale() const { return _greyscale; }
  void SetGreyscale(bool greyscale) { _greyscale = greyscale; }

  void Fill(CanvasMesh& mesh, const CanvasFillContext& context) override;
  void Describe(Fields& fields) override;

 private:
  Ref<Sprite> _sprite;
  ImageType _imageType = ImageType::Simple;
  glm::vec4 _border{0, 0, 0, 0};  // left, top, right, bottom
  bool _preserveAspect = false;
  float _fillAmount = 1;
  FillMethod _fillMethod = FillMethod::Horizontal;
  int _fillOrigin = 0;
  bool _fillClockwise = true;
  bool _greyscale = false;
};

}  // namespace korvath
