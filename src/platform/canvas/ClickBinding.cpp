/*
 * Sends a click bound in content as a message to its target, turning the written argument into a
 * typed value first.
 */
#include "platform/canvas/ClickBinding.h"

#include <charconv>

#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"

namespace korvath {

namespace {

MessageArg ArgumentOf(const std::string& text) {
  if (text.empty()) return {};
  int whole = 0;
  const char* end = text.data() + text.size();
  // The whole text must parse: "12" is an int, "1.5" a float, and "12a" stays text. An int out of
  // range, such as 3000000000, is tried as a float.
  if (auto [at, error] = std::from_chars(text.data(), end, whole); error == std::errc() && at == end) return whole;
  float number = 0;
  if (auto [at, error] = std::from_chars(text.data(), end, number); error == std::errc() && at == end) return number;
  return text;
}

}  // namespace

void ClickBinding::Describe(Fields& fields) {
  fields("target", target);
  fields("method", method).NotEmpty();
  fields("argument", argument);
}

void ClickBinding::Invoke() const {
  GameObject* object = target.Get();
  if (!object) {
    Log::Error("a click bound to \"{}\" has lost its target", method);
    return;
  }
  object->SendMessage(method, ArgumentOf(argument), true);
}

}  // namespace korvath
