/*
 * Turns content text into numbers, flags, colours, curves, gradients and text keys. The number and
 * enumeration parsers are plain functions over arrays, so the templates in the header can share
 * them across types. Each parser returns false with a reason on bad text. Colours, curves,
 * gradients and text keys then keep their old value, whereas the array parsers may already have
 * written the leading elements.
 */
#include "platform/content/FieldText.h"

#include <fmt/format.h>

#include "platform/content/TextKey.h"
#include "platform/support/AnimationCurve.h"
#include "platform/support/Color.h"
#include "platform/support/Gradient.h"

namespace korvath {
namespace fields_detail {
namespace {

// Stops at the first token that does not parse or that follows `count` values, and the text left
// over marks the failure. For two to three numbers, "12 0" reads two and passes, while "1 2 3 4"
// stops with "4" left.
template <class T, class ParseOne>
bool ParseNumbers(std::string_view text, T* values, int least, int count, std::string& error, ParseOne parse) {
  int read = 0;
  text = Numbers::Trim(text);
  while (!text.empty()) {
    const size_t space = text.find_first_of(" \t\n");
    T value{};
    if (read == count || !parse(text.substr(0, space), value)) break;
    values[read++] = value;
    text = space == std::string_view::npos ? std::string_view() : Numbers::Trim(text.substr(space));
  }
  if (!text.empty() || read < least) {
    error = least == count ? fmt::format("expected {} numbers", count)
                           : fmt::format("expected {} to {} numbers", least, count);
    return false;
  }
  return true;
}

}  // namespace

bool ParseFloats(std::string_view text, float* values, int least, int count, std::string& error) {
  return ParseNumbers(text, values, least, count, error,
                      [](std::string_view token, float& value) { return Numbers::ParseFloat(token, value); });
}

bool ParseInts(std::string_view text, int* values, int least, int count, std::string& error) {
  return ParseNumbers(text, values, least, count, error, [](std::string_view token, int& value) {
    // Read wide and then narrowed, so 3000000000 is refused instead of wrapping to a negative int.
    int64_t number = 0;
    if (!Numbers::ParseInt(token, number) || number < INT32_MIN || number > INT32_MAX) return false;
    value = static_cast<int>(number);
    return true;
  });
}

bool ParseEnumTokens(std::string_view text, const std::pair<const char*, int64_t>* names, size_t count, int64_t& value,
                     std::string& error) {
  value = 0;
  text = Numbers::Trim(text);
  // `<=` gives empty text one round, in which it is judged as an empty token. For "A|B", `start`
  // goes 0, 2, 4 and passes the size of 3; for "A|" it reaches 2, equal to the size, so the empty
  // part after the bar is examined as well.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('|', start), text.size());
    const std::string_view token = Numbers::Trim(text.substr(start, end - start));
    start = end + 1;
    int64_t part = 0;
    // A number is tried before the names, so numbers and names may be mixed in one value.
    bool found = Numbers::ParseInt(token, part);
    for (size_t i = 0; i < count && !found; ++i)
      if (token == names[i].first) part = names[i].second, found = true;
    if (!found) {
      std::string known;
      for (size_t i = 0; i < count; ++i) known += (i ? ", " : "") + std::string(names[i].first);
      error = count ? fmt::format("'{}' is none of {}", token, known) : "expected a number";
      return false;
    }
    value |= part;
  }
  return true;
}

}  // namespace fields_detail

bool FieldText<Color>::Parse(std::string_view text, Color& value, std::string& error) {
  if (auto parsed = Color::Parse(text)) return value = *parsed, true;
  error = "expected #rrggbb, #rrggbbaa or three or four numbers";
  return false;
}

bool FieldText<AnimationCurve>::Parse(std::string_view text, AnimationCurve& value, std::string& error) {
  if (auto parsed = AnimationCurve::Parse(text)) return value = std::move(*parsed), true;
  error = "expected keys 'time:value' or 'time:value:in:out' separated by spaces";
  return false;
}

bool FieldText<Gradient>::Parse(std::string_view text, Gradient& value, std::string& error) {
  if (auto parsed = Gradient::Parse(text)) return value = std::move(*parsed), true;
  error = "expected colour keys '#rrggbb@time', then optionally '|' and alpha keys 'alpha@time'";
  return false;
}

bool FieldText<TextKey>::Parse(std::string_view text, TextKey& value, std::string& error) {
  if (!TextKey::Exists(text)) {
    error = "no such text key";
    return false;
  }
  value.key = std::string(text);
  return true;
}

namespace {
// Built on first use, so SetCheck works even from another file's static initialiser.
TextKey::Check& CurrentCheck() {
  static TextKey::Check check;
  return check;
}
}  // namespace

void TextKey::SetCheck(Check check) { CurrentCheck() = std::move(check); }
// Until a check is set, each key counts as existing.
bool TextKey::Exists(std::string_view key) { return !CurrentCheck() || CurrentCheck()(key); }

}  // namespace korvath
