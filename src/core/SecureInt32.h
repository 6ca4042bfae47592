#pragma once
#include <cstdint>
#include <string>

namespace korvath {

/// A 32-bit counter that is never held in memory as its plain number: it is kept as the number plus a random
/// offset, drawn anew for every value made (every conversion and every arithmetic result), so that scanning memory
/// for a known amount finds nothing. Arithmetic wraps around in two's complement, like the plain type.
class SecureInt32 {
 public:
  SecureInt32() : SecureInt32(0) {}
  SecureInt32(int32_t value);  // NOLINT: converts freely, like the plain number

  /// Explicit, so that mixed arithmetic such as `amount + 5` stays masked instead of turning plain.
  explicit operator int32_t() const { return Decoded(); }
  int32_t Decoded() const {
    return static_cast<int32_t>(static_cast<uint32_t>(_value) - static_cast<uint32_t>(_offset));
  }

  friend SecureInt32 operator+(SecureInt32 a, SecureInt32 b);
  friend SecureInt32 operator-(SecureInt32 a, SecureInt32 b);
  friend SecureInt32 operator*(SecureInt32 a, SecureInt32 b);
  /// Truncating division and remainder; a zero divisor is the caller's fault.
  friend SecureInt32 operator/(SecureInt32 a, SecureInt32 b);
  friend SecureInt32 operator%(SecureInt32 a, SecureInt32 b);
  SecureInt32& operator++() { return *this = *this + 1; }
  SecureInt32& operator--() { return *this = *this - 1; }

  friend bool operator==(SecureInt32 a, SecureInt32 b) { return a.Decoded() == b.Decoded(); }
  friend auto operator<=>(SecureInt32 a, SecureInt32 b) { return a.Decoded() <=> b.Decoded(); }

  std::string ToString() const { return std::to_string(Decoded()); }

 private:
  int32_t _offset;
  int32_t _value;
};

/// A flag that is never held as 0 or 1 but as one of two fixed sentinels; callers compare `int32_t` conversions
/// with those of `True()` and `False()`. A default-made value equals neither.
class SecureBoolean {
 public:
  SecureBoolean() = default;
  SecureBoolean(bool value) : _value(value ? kTrue : kFalse) {}  // NOLINT

  static SecureBoolean True() { return SecureBoolean(true); }
  static SecureBoolean False() { return SecureBoolean(false); }

  explicit operator int32_t() const { return _value; }
  friend bool operator==(SecureBoolean a, SecureBoolean b) { return a._value == b._value; }

 private:
  static constexpr int32_t kTrue = 0x5A3C96E1;
  static constexpr int32_t kFalse = -0x2B71D40F;
  int32_t _value = 0;
};

}  // namespace korvath
