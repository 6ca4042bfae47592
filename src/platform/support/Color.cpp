/*
 * Reads colours from hex or number text, blends them and writes them as hex. Parse trims spaces
 * and picks the reader by a leading "#". Both readers start with all channels at 1, so a colour
 * written without alpha comes out opaque.
 */
#include "platform/support/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace korvath {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Color> ParseHex(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < hex.size() / 2; ++i) {
    int high = HexDigit(hex[2 * i]), low = HexDigit(hex[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // Dividing by 255 maps "ff" to exactly 1; "80" is 128 / 255, about 0.502.
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<Color> ParseNumbers(std::string_view text) {
  float channels[4] = {1, 1, 1, 1};
  int count = 0;
  const char* at = text.data();
  const char* end = text.data() + text.size();
  while (at < end) {
    while (at < end && (*at == ' ' || *at == ',' || *at == '\t')) ++at;
    if (at == end) break;
    // A fifth number refuses the whole text instead of being dropped.
    if (count == 4) return std::nullopt;
    // from_chars stops where the number ends and the loop resumes there, so an error means that no
    // readable number starts at this point.
    auto [next, error] = std::from_chars(at, end, channels[count]);
    if (error != std::errc()) return std::nullopt;
    at = next;
    ++count;
  }
  if (count < 3) return std::nullopt;
  return Color(channels[0], channels[1], channels[2], channels[3]);
}

// Clamping first keeps the result within two hex digits. Rounding to the nearest step lets 8-bit
// channels survive a round trip; 0.5 becomes 127.5, then 128.
int Byte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Color Color::Lerp(const Color& from, const Color& to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

std::optional<Color> Color::Parse(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '#') return ParseHex(text.substr(1));
  return ParseNumbers(text);
}

std::string Color::ToHex() const {
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", Byte(r), Byte(g), Byte(b), Byte(a));
}

}  // namespace korvath
