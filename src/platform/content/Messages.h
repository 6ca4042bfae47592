#pragma once
#include <string_view>

namespace korvath {

class Component;
class MessageArg;

/// Messages sent by name: each component type's table of messages, read once from its `Describe`.
class Messages {
 public:
  /// Calls the method that `component` declares under `name`; false when it declares none.
  static bool Send(Component& component, std::string_view name, const MessageArg& arg);
  static bool Accepts(Component& component, std::string_view name);
};

}  // namespace korvath
