#pragma once
#include "platform/scene/Object.h"

namespace korvath {

class Fields;

/// Authored data that lives outside the scene: designer tables, sprites, sounds, clips. Loaded by name through
/// `Assets`, kept for the whole process, and referred to by `Ref<T>` like scene objects.
class Asset : public Object {
 public:
  /// The fields a table loads from content; other assets describe nothing.
  virtual void Describe(Fields& fields);
};

}  // namespace korvath
