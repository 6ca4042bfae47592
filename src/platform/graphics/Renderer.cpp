/*
 * Enters each renderer in the registry of Graphics on construction and takes it out on destruction
 * by the same index; depth is the transform's world z.
 */
#include "platform/graphics/Renderer.h"

#include "platform/content/Fields.h"
#include "platform/graphics/Graphics.h"
#include "platform/scene/GameObject.h"

namespace korvath {

Renderer::Renderer() { Graphics::Get().RendererRegistry().Add(*this, _registryIndex); }

Renderer::~Renderer() { Graphics::Get().RendererRegistry().Remove(_registryIndex); }

void Renderer::Describe(Fields& fields) {
  fields("sortingOrder", _sortingOrder);
  fields("greyscale", _greyscale);
}

float Renderer::Depth() const { return GetTransform().Position().z; }

}  // namespace korvath
