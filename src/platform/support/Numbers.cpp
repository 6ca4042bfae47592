/*
 * Three parsers share one path: trim the blanks, drop a leading plus sign, then let from_chars
 * read the rest for the type at hand.
 */
#include "platform/support/Numbers.h"

#include <fmt/format.h>

#include <charconv>

namespace korvath {
namespace {

// from_chars takes no plus sign; a single leading one is allowed here.
std::string_view Unsigned(std::string_view text) {
  text = Numbers::Trim(text);
  // "+5" becomes "5", while "+-5" and "++5" keep their plus and so fail in from_chars.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

template <class T>
bool ParseWhole(std::string_view text, T& value) {
  text = Unsigned(text);
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number followed by other text is refused: "12abc" stops at 'a' and gives false, yet `value`
  // already holds 12, so callers use it only after true.
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string_view Numbers::Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool Numbers::ParseInt(std::string_view text, int64_t& value) { return ParseWhole(text, value); }

bool Numbers::ParseDouble(std::string_view text, double& value) { return ParseWhole(text, value); }

bool Numbers::ParseFloat(std::string_view text, float& value) { return ParseWhole(text, value); }

std::string Numbers::Format(double value) { return fmt::format("{}", value); }

std::string Numbers::Format(float value) { return fmt::format("{}", value); }

}  // namespace korvath
