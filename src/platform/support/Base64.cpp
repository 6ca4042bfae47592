/*
 * Turns bytes into padded Base64 and back, three bytes to four characters at a time. Decode runs
 * IsWellFormed first, so its loop and ValueOf can assume whole groups and known characters.
 */
#include "platform/support/Base64.h"

#include <algorithm>

namespace korvath {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool InAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

uint32_t ValueOf(char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<uint32_t>(c - 'A');
  if (c >= 'a' && c <= 'z') return static_cast<uint32_t>(c - 'a' + 26);
  if (c >= '0' && c <= '9') return static_cast<uint32_t>(c - '0' + 52);
  return c == '+' ? 62 : 63;
}

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
  std::string text;
  // Rounds up to whole groups: 4 bytes need 2 groups, 8 characters.
  text.reserve(4 * ((bytes.size() + 2) / 3));
  for (size_t at = 0; at < bytes.size(); at += 3) {
    const size_t count = std::min<size_t>(3, bytes.size() - at);
    uint32_t group = static_cast<uint32_t>(bytes[at]) << 16;
    if (count > 1) group |= static_cast<uint32_t>(bytes[at + 1]) << 8;
    if (count > 2) group |= bytes[at + 2];
    // `count` bytes fill count + 1 characters and "=" fills the rest. The single byte 0x4D gives
    // the indices 19 and 16, so "TQ==".
    for (size_t i = 0; i < 4; ++i) text += i <= count ? kAlphabet[(group >> (18 - 6 * i)) & 63] : '=';
  }
  return text;
}

bool Base64::IsWellFormed(std::string_view text) {
  if (text.size() % 4 != 0) return false;
  size_t padding = 0;
  // The size is a nonzero multiple of four here, so the second-last character exists. An "=" any
  // earlier fails the alphabet check below.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  for (size_t i = 0; i < text.size() - padding; ++i)
    if (!InAlphabet(text[i])) return false;
  return true;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
  if (!IsWellFormed(text)) return std::nullopt;
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (size_t at = 0; at < text.size(); at += 4) {
    uint32_t group = 0;
    size_t count = 0;  // characters of the alphabet in this group
    for (size_t i = 0; i < 4; ++i) {
      const char c = text[at + i];
      if (c != '=') ++count;
      group = group << 6 | (c == '=' ? 0 : ValueOf(c));
    }
    // n characters carry n - 1 whole bytes: "TQ==" has two, which give back only 0x4D.
    for (size_t i = 0; i + 1 < count; ++i) bytes.push_back(static_cast<uint8_t>(group >> (16 - 8 * i)));
  }
  return bytes;
}

}  // namespace korvath
