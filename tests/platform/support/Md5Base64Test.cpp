#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "platform/support/Base64.h"
#include "platform/support/Md5.h"

namespace korvath {
namespace {

std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string Hex(std::span<const uint8_t> bytes) {
  std::string hex;
  for (uint8_t b : bytes) hex += fmt::format("{:02x}", b);
  return hex;
}

TEST(Md5Test, MatchesTheReferenceDigests) {
  EXPECT_EQ(Hex(Md5({})), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Hex(Md5(Bytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Base64Test, RoundTripsEveryPaddingLength) {
  for (std::string_view text : {"", "f", "fo", "foo", "foob", "fooba", "foobar"}) {
    const std::string encoded = Base64::Encode(Bytes(text));
    auto decoded = Base64::Decode(encoded);
    ASSERT_TRUE(decoded) << encoded;
    EXPECT_EQ(std::string(decoded->begin(), decoded->end()), text);
  }
  EXPECT_EQ(Base64::Encode(Bytes("fo")), "Zm8=");
}

TEST(Base64Test, RefusesAnythingButTheCanonicalForm) {
  for (std::string_view bad : {"Zm8", "Zm8 ", "Zm 8=", "Zm8=\n", "Zm\n8=", "Z-8_", "Zm==Zm8=", "Z===", "=Zm8", "Zm8=="})
    EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

}  // namespace
}  // namespace korvath
