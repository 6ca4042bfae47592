#pragma once
#include <string>

namespace korvath {

/// The value passed with a message sent by name: nothing, a number or a text.
class MessageArg {
 public:
  MessageArg() = default;
  MessageArg(int value) : _kind(Kind::Int), _int(value), _float(static_cast<float>(value)) {}
  MessageArg(float value) : _kind(Kind::Float), _int(static_cast<int>(value)), _float(value) {}
  MessageArg(std::string value) : _kind(Kind::Text), _text(std::move(value)) {}
  MessageArg(const char* value) : MessageArg(std::string(value)) {}

  bool Empty() const { return _kind == Kind::None; }
  int Int() const { return _int; }
  float Float() const { return _float; }
  const std::string& Text() const { return _text; }

 private:
  enum class Kind { None, Int, Float, Text } _kind = Kind::None;
  int _int = 0;
  float _float = 0;
  std::string _text;
};

}  // namespace korvath
