#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace korvath {

/// The MD5 digest (RFC 1321) of a byte string. Used to seal stored values against casual edits, not for secrecy.
std::array<uint8_t, 16> Md5(std::span<const uint8_t> bytes);

}  // namespace korvath
