#include "platform/support/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace korvath {

std::array<uint8_t, 16> Md5(std::span<const uint8_t> bytes) {
  std::array<uint8_t, 16> digest{};
  unsigned int length = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) || length != digest.size())
    throw std::runtime_error("MD5 is not available");
  return digest;
}

}  // namespace korvath
