#pragma once
#include <memory>

#include "platform/canvas/Graphic.h"

namespace korvath {

class RenderTexture;

/// A picture made while the game runs (a grabbed frame), stretched over the element's rectangle and tinted by
/// its colour. It shares the picture, which therefore lives as long as it is shown. With none, or one whose
/// texture is gone, it draws nothing.
class RawImage final : public Graphic {
 public:
  const std::shared_ptr<RenderTexture>& Texture() const { return _texture; }
  void SetTexture(std::shared_ptr<RenderTexture> texture) { _texture = std::move(texture); }

  void Fill(CanvasMesh& mesh, const CanvasFillContext& context) override;

 private:
  std::shared_ptr<RenderTexture> _texture;
};

}  // namespace korvath
