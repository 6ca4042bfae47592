// The sealed layer of the game data: whatever text stands under a key, each typed read gives a value or the
// default, and a value written over it reads back exactly.
#include "FuzzSupport.h"
#include "core/PlayerPrefs.h"
#include "core/data/GameDataStorage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace korvath;
  fuzz::OpenStore();
  constexpr std::string_view key = "FuzzKey";
  PlayerPrefs::SetString(key, fuzz::Text(data, size));
  (void)GameData::Storage::GetInt(key, 7);
  (void)GameData::Storage::GetBoolean(key, true);
  (void)GameData::Storage::GetDateTime(key, DateTime());
  (void)GameData::Storage::GetString(key, "default");
  const std::string value(fuzz::Text(data, size));
  GameData::Storage::Set(key, std::string_view(value));
  if (GameData::Storage::GetString(key, value + "?") != value) fuzz::Broken("a sealed text does not read back");
  int32_t number = 0;
  for (size_t i = 0; i < size && i < 4; ++i) number |= int32_t(data[i]) << (8 * i);
  GameData::Storage::Set(key, number);
  if (GameData::Storage::GetInt(key, ~number) != number) fuzz::Broken("a sealed number does not read back");
  return 0;
}
