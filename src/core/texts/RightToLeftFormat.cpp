/*
 * Reverses the digit runs of a text for right-to-left display and fills its numbered placeholders.
 * RightToLeftFormat passes the template through RightToLeftText first, which copies braces and
 * tags unchanged, so the indexes can still be parsed afterwards.
 */
#include "core/texts/RightToLeftFormat.h"

#include <charconv>

#include "platform/support/Log.h"

namespace korvath {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reverses by characters, keeping each UTF-8 sequence whole.
std::string ReverseCharacters(std::string_view text) {
  std::vector<std::string_view> characters;
  for (size_t i = 0; i < text.size();) {
    // Grows over continuation bytes, whose top two bits are 10. It starts at 1, so even a stray
    // one moves the loop forward.
    size_t length = 1;
    while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) ++length;
    characters.push_back(text.substr(i, length));
    i += length;
  }
  std::string reversed;
  for (auto it = characters.rbegin(); it != characters.rend(); ++it) reversed += *it;
  return reversed;
}

}  // namespace

std::string RightToLeftText(std::string_view source) {
  std::string text;
  char closing = 0;  // inside a placeholder or a tag: the character that ends it
  for (size_t i = 0; i < source.size();) {
    const char c = source[i];
    if (closing) {
      if (c == closing) closing = 0;
      text += source[i++];
      continue;
    }
    if (c == '{' || c == '<') closing = c == '{' ? '}' : '>';
    if (!IsDigit(c)) {
      text += source[i++];
      continue;
    }
    size_t end = i + 1;
    // `end` moves only on a digit, so inner separators join the run and trailing ones do not:
    // "1,250." reverses "1,250" to "052,1" and keeps the full stop after it.
    for (size_t next = end; next < source.size(); ++next) {
      if (IsDigit(source[next]))
        end = next + 1;
      else if (source[next] != ',' && source[next] != '.' && source[next] != ':')
        break;
    }
    text += ReverseCharacters(source.substr(i, end - i));
    i = end;
  }
  return text;
}

std::string RightToLeftFormat(std::string_view source, const std::vector<FormatArg>& args) {
  std::string text = RightToLeftText(source);
  size_t at = 0;
  while ((at = text.find('{', at)) != std::string::npos) {
    size_t digitsEnd = at + 1;
    while (digitsEnd < text.size() && IsDigit(text[digitsEnd])) ++digitsEnd;
    size_t index = 0;
    const auto [end, status] = std::from_chars(text.data() + at + 1, text.data() + digitsEnd, index);
    // No digits, or a number too large for size_t: the brace stays as text.
    if (digitsEnd == at + 1 || status != std::errc()) {
      Log::Error("Failed to parse substitution index!");
      ++at;
      continue;
    }
    const size_t close = text.find_first_of("{}", digitsEnd);
    if (close == std::string::npos) break;
    if (text[close] == '{') {  // a new candidate starts there
      at = close;
      continue;
    }
    // Each piece is formatted with a list of one, so its index becomes 0: "{2:N0}" turns into
    // "{0:N0}" and takes args[2].
    const std::string pattern = "{0" + text.substr(digitsEnd, close - digitsEnd + 1);
    std::string piece =
        index < args.size() ? TextFormat::Format(pattern, {args[index]}) : TextFormat::Format(pattern, {});
    // Moved to the front so that the reversal below puts it last again: "45%" becomes "%45", then
    // "54%".
    if (!piece.empty() && piece.back() == '%') piece = "%" + piece.substr(0, piece.size() - 1);
    if (piece.find_first_of("0123456789") != std::string::npos) piece = ReverseCharacters(piece);
    text.replace(at, close - at + 1, piece);
    // Continues after the inserted piece, so braces inside an argument are not read as
    // placeholders.
    at += piece.size();
  }
  return text;
}

}  // namespace korvath
