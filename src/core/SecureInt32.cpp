#include "core/SecureInt32.h"

#include <climits>

#include "platform/support/Random.h"

namespace korvath {
namespace {

uint32_t U(int32_t value) { return static_cast<uint32_t>(value); }

}  // namespace

SecureInt32::SecureInt32(int32_t value)
    : _offset(Random::Range(INT_MIN, INT_MAX)), _value(static_cast<int32_t>(U(value) + U(_offset))) {}

SecureInt32 operator+(SecureInt32 a, SecureInt32 b) {
  // Built from the stored pairs without ever forming the plain sum.
  SecureInt32 result;
  result._value = static_cast<int32_t>(U(a._value) + U(b._value) + U(result._offset) - U(a._offset) - U(b._offset));
  return result;
}

SecureInt32 operator-(SecureInt32 a, SecureInt32 b) {
  return SecureInt32(static_cast<int32_t>(U(a.Decoded()) - U(b.Decoded())));
}

SecureInt32 operator*(SecureInt32 a, SecureInt32 b) {
  return SecureInt32(static_cast<int32_t>(U(a.Decoded()) * U(b.Decoded())));
}

SecureInt32 operator/(SecureInt32 a, SecureInt32 b) {
  // INT_MIN / -1 wraps like the plain type does everywhere else here.
  if (b.Decoded() == -1) return SecureInt32(static_cast<int32_t>(0u - U(a.Decoded())));
  return SecureInt32(a.Decoded() / b.Decoded());
}

SecureInt32 operator%(SecureInt32 a, SecureInt32 b) {
  if (b.Decoded() == -1) return SecureInt32(0);
  return SecureInt32(a.Decoded() % b.Decoded());
}

}  // namespace korvath
