/*
 * Checks MD5 against known digests, and Base64 with round trips and a list of inputs it must
 * refuse. Bytes views text as the byte span that both take, and Hex turns a digest into the
 * lowercase form the tables hold. The second MD5 table aims at lengths around the 64-byte block,
 * where the padding changes shape, and the short Base64 texts cover each remainder of a length
 * divided by 3.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/support/Base64.h"
#include "platform/support/Md5.h"

namespace korvath {
namespace {

// The span borrows the text's memory, so the text must outlive it.
std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string Hex(std::span<const uint8_t> bytes) {
  std::string hex;
  for (uint8_t b : bytes) hex += fmt::format("{:02x}", b);
  return hex;
}

TEST(Md5Test, MatchesTheReferenceDigests) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [text, digest] : cases) EXPECT_EQ(Hex(Md5(Bytes(text))), digest) << text;
  // Around the block's end: the length fits the last block up to 55 bytes, and takes another from 56 on.
  const std::pair<size_t, const char*> lengths[] = {
      {55, "8d24280288a696559fd8d5aa1b6d8c6e"},  {56, "ef2c72b7254c92459e498eddd4ace573"},
      {63, "c4c8c6d513f4e1604eb18508a1769364"},  {64, "a2fcb39a253b9b785b1f97518fa37683"},
      {65, "e49fe82d0bb12967a196c85de313e446"},  {119, "1640deea49ebb258ec6ede18d4b2d2d7"},
      {120, "05f879f7b542a7ebf0605adff67d4423"},
  };
  for (const auto& [length, digest] : lengths) {
    std::vector<uint8_t> bytes(length);
    // The cast wraps past 255, so 37 * 7 = 259 becomes 3. Neighbouring bytes differ, which lets a
    // misplaced byte change the digest.
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(i * 7);
    EXPECT_EQ(Hex(Md5(bytes)), digest) << length << " bytes";
  }
}

TEST(Base64Test, RoundTripsEveryPaddingLength) {
  for (std::string_view text : {"", "f", "fo", "foo", "foob", "fooba", "foobar"}) {
    const std::string encoded = Base64::Encode(Bytes(text));
    auto decoded = Base64::Decode(encoded);
    ASSERT_TRUE(decoded) << encoded;
    EXPECT_EQ(std::string(decoded->begin(), decoded->end()), text);
  }
  EXPECT_EQ(Base64::Encode(Bytes("fo")), "Zm8=");
  std::vector<uint8_t> every(256);
  // Counting down puts FF FE FD first. Their bits split into the six-bit values 63, 63, 59 and 61,
  // which print as "//79".
  for (size_t i = 0; i < every.size(); ++i) every[i] = static_cast<uint8_t>(255 - i);
  const std::string encoded = Base64::Encode(every);
  EXPECT_EQ(encoded.substr(0, 8), "//79/Pv6") << "the alphabet's last two letters";
  EXPECT_EQ(Base64::Decode(encoded), every);
}

TEST(Base64Test, RefusesAnythingButTheCanonicalForm) {
  // Covers padding that is missing, too early or too long, whitespace inside or after the text,
  // the URL-safe letters - and _, and data that follows the padding.
  for (std::string_view bad : {"Zm8", "Zm8 ", "Zm 8=", "Zm8=\n", "Zm\n8=", "Z-8_", "Zm==Zm8=", "Z===", "=Zm8", "Zm8=="})
    EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

}  // namespace
}  // namespace korvath
