/*
 * Fills numbered placeholders such as "{0,8:N2}" with values. TryFormat walks the pattern, splits
 * each item into index, width and format, and has FormatValue turn the argument into text.
 * FormatValue sends digit patterns to Pattern, 'D' and 'X' to Integer and the other letters to
 * Real; Pattern and Real rest on Fixed for set decimals. An empty optional from these means that
 * the format does not suit the value, and it ends the whole call; Format then logs the reason and
 * returns the pattern.
 */
#include "platform/text/TextFormat.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "platform/support/Log.h"

namespace korvath {

namespace {

// An empty text takes the fallback, so "F" acts as "F2"; trailing characters or a number above 99
// give nothing.
std::optional<int> ParseCount(std::string_view digits, int fallback) {
  if (digits.empty()) return fallback;
  int value = 0;
  auto [end, code] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (code != std::errc() || end != digits.data() + digits.size() || value > 99) return std::nullopt;
  return value;
}

std::string Group(std::string digits) {
  // digits: an optional '-' then the integer part, then maybe '.' and decimals
  size_t start = digits[0] == '-' ? 1 : 0;
  size_t point = digits.find('.');
  size_t end = point == std::string::npos ? digits.size() : point;
  // Works from the right, so inserted commas do not shift the places still to come: "-1234567.5"
  // becomes "-1234,567.5", then "-1,234,567.5".
  for (size_t at = end; at > start + 3; at -= 3) digits.insert(at - 3, 1, ',');
  return digits;
}

std::optional<std::string> Fixed(double value, int decimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  std::string text = fmt::format("{:.{}f}", value, decimals);
  // -0.001 with two decimals is printed as "-0.00" and leaves here as "0.00".
  if (text == fmt::format("-{:.{}f}", 0.0, decimals)) text.erase(0, 1);  // no "-0.00"
  return text;
}

// A digit pattern such as "00", "0.0" or "#,##0.00": zero-padding left of the point, fixed decimals right of it.
std::optional<std::string> Pattern(double value, std::string_view format) {
  size_t point = format.find('.');
  std::string_view whole = format.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? std::string_view() : format.substr(point + 1);
  for (char c : format)
    if (c != '0' && c != '#' && c != '.' && c != ',') return std::nullopt;
  // Zeros give the least number of integer digits: one in "#,##0", two in "00".
  int minWhole = static_cast<int>(std::count(whole.begin(), whole.end(), '0'));
  int decimals = static_cast<int>(fraction.size());
  bool grouped = whole.find(',') != std::string_view::npos;
  std::optional<std::string> text = Fixed(value, decimals);
  if (!text || std::isnan(value) || std::isinf(value)) return text;
  bool negative = (*text)[0] == '-';
  // The sign is set aside so that padding goes behind it: -5 with "00" gives "-05".
  std::string digits = negative ? text->substr(1) : *text;
  size_t intEnd = digits.find('.');
  int intDigits = static_cast<int>(intEnd == std::string::npos ? digits.size() : intEnd);
  if (intDigits < minWhole) digits.insert(0, static_cast<size_t>(minWhole - intDigits), '0');
  // Without a zero left of the point the lone zero is dropped: 0.5 with "#.00" gives ".50", and 0
  // with "#" gives an empty text.
  if (minWhole == 0 && digits.rfind('0', 0) == 0 && digits.size() > 1 && digits[1] == '.') digits.erase(0, 1);
  if (minWhole == 0 && digits == "0") digits.clear();
  if (negative) digits.insert(0, 1, '-');
  // Grouping comes after padding and counts the added zeros: 5 with "0,000" gives "0,005".
  return grouped ? Group(digits) : digits;
}

// `count` must hold a number: it is read without a test, which FormatValue makes beforehand.
std::optional<std::string> Integer(int64_t value, char letter, std::optional<int> count) {
  switch (letter) {
    case 'D': {
      std::string digits = std::to_string(value);
      bool negative = value < 0;
      // The sign is taken off the text, not the value, since the lowest int64_t has no positive
      // counterpart.
      if (negative) digits.erase(0, 1);
      if (static_cast<int>(digits.size()) < *count) digits.insert(0, static_cast<size_t>(*count) - digits.size(), '0');
      return negative ? "-" + digits : digits;
    }
    case 'X': {
      // Negative values show as 64-bit two's complement: -1 gives sixteen F's.
      std::string digits = fmt::format("{:X}", static_cast<uint64_t>(value));
      if (static_cast<int>(digits.size()) < *count) digits.insert(0, static_cast<size_t>(*count) - digits.size(), '0');
      return digits;
    }
    default: return std::nullopt;
  }
}

std::optional<std::string> Real(double value, char letter, std::optional<int> count, bool integral) {
  switch (letter) {
    case 'F': return Fixed(value, *count);
    case 'N': {
      std::optional<std::string> text = Fixed(value, *count);
      // Group expects digits and would put commas into the word "Infinity".
      return text && std::isfinite(value) ? Group(*text) : text;
    }
    case 'P': {
      // 0.256 with "P0" is scaled to 25.6 and gives "26 %".
      std::optional<std::string> text = Fixed(value * 100, *count);
      return text ? std::optional(Group(*text) + " %") : text;
    }
    case 'G':
      if (integral) return fmt::format("{}", static_cast<int64_t>(value));
      return fmt::format("{}", value);
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> TextFormat::FormatValue(const FormatArg& arg, std::string_view format) {
  const auto& value = arg.Value();
  // A string accepts no format, so "{0:N2}" fails for one.
  if (const auto* text = std::get_if<std::string>(&value)) return format.empty() ? std::optional(*text) : std::nullopt;
  bool integral = std::holds_alternative<int64_t>(value);
  double real = integral ? static_cast<double>(std::get<int64_t>(value)) : std::get<double>(value);
  if (format.empty()) return integral ? std::to_string(std::get<int64_t>(value)) : fmt::format("{}", real);

  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
  if (letter == '0' || letter == '#') return Pattern(real, format);
  bool decimalsByDefault = letter == 'F' || letter == 'N' || letter == 'P';
  std::optional<int> count = ParseCount(format.substr(1), decimalsByDefault ? 2 : 0);
  if (!count) return std::nullopt;
  // Real numbers have no 'D' or 'X' form and are refused.
  if (letter == 'D' || letter == 'X') return integral ? Integer(std::get<int64_t>(value), letter, count) : std::nullopt;
  if (letter == 'G' && format.size() > 1) return std::nullopt;
  return Real(real, letter, count, integral);
}

std::optional<std::string> TextFormat::TryFormat(std::string_view pattern, const std::vector<FormatArg>& args,
                                                 std::string* error) {
  // `error` may be null and is written only on failure.
  auto fail = [&](std::string reason) -> std::optional<std::string> {
    if (error) *error = std::move(reason);
    return std::nullopt;
  };
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '}') {
      if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
        out += '}';
        ++i;
        continue;
      }
      return fail(fmt::format("a lone '}}' at {}", i));
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    size_t close = pattern.find('}', i);
    if (close == std::string_view::npos) return fail(fmt::format("a '{{' at {} is never closed", i));
    std::string_view item = pattern.substr(i + 1, close - i - 1);
    size_t colon = item.find(':');
    std::string_view head = item.substr(0, colon);
    std::string_view format = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
    // Searched only before the colon, as the format may hold commas: "{0,12:#,##0}" has width 12
    // and format "#,##0".
    size_t comma = head.find(',');
    std::string_view indexText = head.substr(0, comma);
    int index = -1;
    auto [end, code] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    // from_chars reads a minus sign but skips no blanks, so "-1" is caught by the last test and "
    // 0" by the error code.
    if (indexText.empty() || code != std::errc() || end != indexText.data() + indexText.size() || index < 0)
      return fail(fmt::format("\"{{{}}}\" has no index", item));
    if (static_cast<size_t>(index) >= args.size())
      return fail(fmt::format("\"{{{}}}\" asks for value {} of {}", item, index, args.size()));
    std::optional<std::string> piece = FormatValue(args[static_cast<size_t>(index)], format);
    if (!piece) return fail(fmt::format("\"{{{}}}\" does not suit its value", item));
    if (comma != std::string_view::npos) {
      std::string_view widthText = head.substr(comma + 1);
      int width = 0;
      auto [wend, wcode] = std::from_chars(widthText.data(), widthText.data() + widthText.size(), width);
      if (wcode != std::errc() || wend != widthText.data() + widthText.size())
        return fail(fmt::format("\"{{{}}}\" has a bad width", item));
      // The sign picks the side: a width of 5 puts three spaces before "42", and -5 puts them
      // after it. Longer text is never cut.
      size_t pad = static_cast<size_t>(std::abs(width));
      if (piece->size() < pad) {
        if (width > 0)
          piece->insert(0, pad - piece->size(), ' ');
        else
          piece->append(pad - piece->size(), ' ');
      }
    }
    out += *piece;
    // The loop's own ++i then steps past the closing brace.
    i = close;
  }
  return out;
}

std::string TextFormat::Format(std::string_view pattern, const std::vector<FormatArg>& args) {
  std::string error;
  if (std::optional<std::string> text = TryFormat(pattern, args, &error)) return *text;
  Log::Error("format \"{}\": {}", pattern, error);
  return std::string(pattern);
}

}  // namespace korvath
