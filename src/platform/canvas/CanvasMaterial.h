#pragma once
#include <utility>

#include "platform/content/Fields.h"

namespace korvath {

/// The ways the canvas can shade an image, by the names content gives them.
enum class CanvasShader { Default, Grayscale };

template <>
struct EnumNames<CanvasShader> {
  static constexpr std::pair<const char*, CanvasShader> values[] = {{"UI/DefaultETC1", CanvasShader::Default},
                                                                    {"UI/Grayscale", CanvasShader::Grayscale}};
};

/// A look for canvas images, made from one of the canvas shaders and handed to any number of images. The greyscale
/// look draws from grey copies of the atlas pages, made once per page, so grey images batch with each other as
/// plain ones do and a frame costs nothing more than the texture switch between the two.
class CanvasMaterial {
 public:
  explicit CanvasMaterial(CanvasShader shader = CanvasShader::Default) : _shader(shader) {}

  CanvasShader Shader() const { return _shader; }
  bool Greyscale() const { return _shader == CanvasShader::Grayscale; }

 private:
  CanvasShader _shader;
};

}  // namespace korvath
