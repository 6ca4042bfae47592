/*
 * Turns typed values into bytes and back, and lets a stored record through only when its digest
 * matches. The public Set overloads encode their value and pass it on to the private byte
 * overload, which hashes, packs and writes it to Preferences. The typed getters decode what Get
 * returns, and Get undoes the packing in reverse order and yields nothing on a mismatch. Both
 * directions rely on GetHashData and Swap, so changing either makes existing records unreadable.
 * The only state held in memory is the map of cached booleans.
 */
#include "core/data/GameDataStorage.h"

#include <algorithm>
#include <stdexcept>

#include "platform/storage/Preferences.h"
#include "platform/support/Base64.h"
#include "platform/support/Md5.h"

namespace korvath {
namespace {

constexpr size_t kDigestSize = 16;

std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

// The function-local static is built on first use, so callers do not depend on static
// initialisation order. The std::less<> comparator lets a string_view be looked up without
// building a string.
std::map<std::string, bool, std::less<>>& GameData::Storage::CachedBooleans() {
  static std::map<std::string, bool, std::less<>> _cachedBooleans;
  return _cachedBooleans;
}

void GameData::Storage::Set(std::string_view key, int32_t value) {
  // Shifting the unsigned form splits negative numbers without sign trouble: 258 becomes the bytes
  // 2, 1, 0, 0 and -1 becomes four bytes of 255.
  const auto bits = static_cast<uint32_t>(value);
  const uint8_t bytes[4] = {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                            static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)};
  Set(key, std::span<const uint8_t>(bytes));
}

void GameData::Storage::Set(std::string_view key, bool value) {
  auto& cache = CachedBooleans();
  if (auto found = cache.find(key); found != cache.end()) found->second = value;
  const uint8_t byte = value ? 1 : 0;
  Set(key, std::span<const uint8_t>(&byte, 1));
}

void GameData::Storage::Set(std::string_view key, DateTime value) {
  auto binary = static_cast<uint64_t>(value.ToBinary());
  uint8_t bytes[8];
  for (uint8_t& byte : bytes) {
    byte = static_cast<uint8_t>(binary);
    binary >>= 8;
  }
  Set(key, std::span<const uint8_t>(bytes));
}

void GameData::Storage::Set(std::string_view key, std::string_view value) { Set(key, Bytes(value)); }

// Without this overload a string literal would pick the bool one, because pointer to bool is a
// standard conversion and ranks above the conversion to string_view.
void GameData::Storage::Set(std::string_view key, const char* value) {
  if (!value) throw std::invalid_argument("Using null is forbidden");
  Set(key, std::string_view(value));
}

int32_t GameData::Storage::GetInt(std::string_view key, int32_t defaultValue) {
  const auto value = Get(key);
  // The record carries no type tag, so only the length is checked, and bytes past the fourth are
  // ignored.
  if (!value || value->size() < 4) return defaultValue;
  const auto& v = *value;
  return static_cast<int32_t>(uint32_t{v[0]} | uint32_t{v[1]} << 8 | uint32_t{v[2]} << 16 | uint32_t{v[3]} << 24);
}

bool GameData::Storage::GetBoolean(std::string_view key, bool defaultValue, bool useCachedValue) {
  if (!useCachedValue) {
    const auto value = Get(key);
    return value && !value->empty() ? (*value)[0] != 0 : defaultValue;
  }
  auto& cache = CachedBooleans();
  if (auto found = cache.find(key); found != cache.end()) return found->second;
  const bool read = GetBoolean(key, defaultValue, false);
  // A later cached call with a different defaultValue still gets the value kept here.
  cache.emplace(std::string(key), read);
  return read;
}

DateTime GameData::Storage::GetDateTime(std::string_view key, DateTime defaultValue) {
  const auto value = Get(key);
  if (!value || value->size() < 8) return defaultValue;
  uint64_t binary = 0;
  // Starts from the last stored byte, the most significant one, to reverse the loop in Set.
  for (int i = 7; i >= 0; --i) binary = binary << 8 | (*value)[static_cast<size_t>(i)];
  return DateTime::FromBinary(static_cast<int64_t>(binary));
}

std::string GameData::Storage::GetString(std::string_view key, std::string_view defaultValue) {
  const auto value = Get(key);
  if (!value) return std::string(defaultValue);
  return std::string(value->begin(), value->end());
}

bool GameData::Storage::HasKey(std::string_view key) { return Preferences::HasKey(key); }
void GameData::Storage::DeleteKey(std::string_view key) { Preferences::DeleteKey(key); }

void GameData::Storage::Set(std::string_view key, std::span<const uint8_t> byteRepresentation) {
  const std::array<uint8_t, kDigestSize> digest = Md5(GetHashData(key, byteRepresentation));
  std::vector<uint8_t> record = Combine(digest, byteRepresentation);
  // The digest makes the record at least 16 bytes long, so size() - 1 cannot wrap even for an
  // empty text. With digest bytes d0 to d15 and the integer 258, the record d0 ... d15, 2, 1, 0, 0
  // becomes 0, d1 ... d15, 2, 1, 0, d0.
  Swap(record, 0, record.size() - 1);
  Preferences::SetString(key, Base64::Encode(record));
}

std::optional<std::vector<uint8_t>> GameData::Storage::Get(std::string_view key) {
  if (Preferences::TypeOf(key) != Preferences::Type::Text) return std::nullopt;
  const std::string text = Preferences::GetString(key);
  if (text.empty()) return std::nullopt;
  std::optional<std::vector<uint8_t>> record = Base64::Decode(text);
  if (!record || record->size() < kDigestSize) return std::nullopt;
  // The exchange has to be undone before the record is split, or the digest part would hold a byte
  // of the value.
  Swap(*record, 0, record->size() - 1);
  std::vector<uint8_t> value(record->begin() + kDigestSize, record->end());
  const std::array<uint8_t, kDigestSize> digest = Md5(GetHashData(key, value));
  if (!IsValidHash(*record, digest)) return std::nullopt;
  return value;
}

std::vector<uint8_t> GameData::Storage::GetHashData(std::string_view key,
                                                    std::span<const uint8_t> byteValueRepresentation) {
  std::vector<uint8_t> reversedKey(key.rbegin(), key.rend());  // the key's UTF-8 bytes, last first
  return Combine(reversedKey, byteValueRepresentation);
}

std::vector<uint8_t> GameData::Storage::Combine(std::span<const uint8_t> first, std::span<const uint8_t> second) {
  std::vector<uint8_t> combined;
  combined.reserve(first.size() + second.size());
  combined.insert(combined.end(), first.begin(), first.end());
  combined.insert(combined.end(), second.begin(), second.end());
  return combined;
}

void GameData::Storage::Swap(std::vector<uint8_t>& array, size_t i, size_t j) { std::swap(array[i], array[j]); }

// Compares only the first hash.size() bytes, which lets Get pass the whole record.
bool GameData::Storage::IsValidHash(std::span<const uint8_t> dataArray, std::span<const uint8_t> hash) {
  if (dataArray.size() < hash.size()) return false;
  return std::equal(hash.begin(), hash.end(), dataArray.begin());
}

}  // namespace korvath
