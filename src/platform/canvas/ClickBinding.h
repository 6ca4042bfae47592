#pragma once
#include <string>

#include "platform/content/Fields.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;

/// A click bound in content: the method of that name on the target object's components, with an optional
/// argument (a whole number, a number or a text, as written).
struct ClickBinding {
  Ref<GameObject> target;
  std::string method;
  std::string argument;

  void Describe(Fields& fields);
  /// Sends the message; an unknown method is logged as an error.
  void Invoke() const;
};

}  // namespace korvath
