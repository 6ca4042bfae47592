/*
 * Supplies build and package records, a few hashing, device and stored-text helpers, and a
 * self-check of the JSON library. The two Instance functions create their object on first use and
 * return the same one afterwards. The self-check fills a nested record with random values, writes
 * it as text, reads that text into a fresh record and writes it again; equal texts mean success.
 * This works only while ToJson and FromJson cover the same members under the same keys.
 */
#include "channel/ChannelConfig.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "channel/VendraLogger.h"
#include "core/PlayerPrefs.h"
#include "platform/content/Assets.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Content.h"
#include "platform/content/Fields.h"
#include "platform/content/Tables.h"
#include "platform/support/Md5.h"
#include "platform/support/Random.h"
#include "platform/time/DeviceClock.h"

namespace korvath {

KORVATH_COMPONENT(JsonRoundTripTest);
KORVATH_TABLE(SDKPackageManagerSetting);

std::string TrackedBundleVersionInfo::ToString() const { return fmt::format("{0}-{1}", version, index); }

TrackedBundleVersion& TrackedBundleVersion::Instance() {
  static TrackedBundleVersion instance;
  return instance;
}

void SDKPackageManagerSetting::Describe(Fields& fields) {
  fields("googlePlay", googlePlay).Optional();
  fields("amazon", amazon).Optional();
  fields("huawei", huawei).Optional();
  fields("xiaomi", xiaomi).Optional();
  fields("oppo", oppo).Optional();
  fields("vivo", vivo).Optional();
  fields("samsung", samsung).Optional();
  fields("oneStore", oneStore).Optional();
  fields("appGallery", appGallery).Optional();
  fields("tapTap", tapTap).Optional();
  fields("steam", steam).Optional();
  fields("itch", itch).Optional();
  fields("facebookSdk", facebookSdk).Optional();
  fields("firebaseSdk", firebaseSdk).Optional();
  fields("adjustSdk", adjustSdk).Optional();
  fields("appsFlyerSdk", appsFlyerSdk).Optional();
  fields("mediationSdk", mediationSdk).Optional();
  fields("selectedPublisherIndex", selectedPublisherIndex).Optional();
}

SDKPackageManagerSetting& SDKPackageManagerSetting::Instance() {
  // The initializer runs on the first call only, so its outcome holds for the rest of the run: a
  // table that turns up later is not picked up.
  static SDKPackageManagerSetting* instance = [] {
    // The file is tested before Assets is asked, so a build without the table goes straight to the
    // empty object. A lookup that returns null ends there as well.
    if (std::filesystem::exists(Content::Path("tables/SDKPackageManagerSetting.xml"))) {
      if (auto* loaded = static_cast<SDKPackageManagerSetting*>(
              Assets::Find(typeid(SDKPackageManagerSetting), "SDKPackageManagerSetting", nullptr)))
        return loaded;
    }
    // Static, because the pointer handed out must outlive the lambda.
    static SDKPackageManagerSetting empty;  // in memory only
    return &empty;
  }();
  return *instance;
}

std::string GameConfig::GetMD5Hash(std::string_view input) {
  const auto digest = Md5({reinterpret_cast<const uint8_t*>(input.data()), input.size()});
  std::string text;
  // Two digits per byte keep leading zeros: the byte 10 gives "0a", not "a". Sixteen bytes
  // therefore give 32 characters.
  for (uint8_t byte : digest) text += fmt::format("{:02x}", byte);
  return text;
}

std::string GameConfig::GetIdentifier() {
  // The machine's id, hashed so that the machine's own id never leaves it.
  for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::ifstream in(file);
    std::string id;
    // A file that cannot be read or whose first line is empty passes the turn to the next one. The
    // prefix makes the result differ from a plain MD5 of the id.
    if (in && std::getline(in, id) && !id.empty()) return GetMD5Hash("korvath:" + id);
  }
  // Each machine without a readable id gets this same value, so it does not tell such machines
  // apart.
  return GetMD5Hash("korvath:unknown-device");
}

std::string GameConfig::AcquireCurrentDataTime() {
  // The local time in its usual text form ("2026-06-15 09:00:00"), cut at the first blank.
  const std::string text = DeviceClock::Now().ToString();
  // For "2026-06-15 09:00:00" the blank is at index 10, which leaves "2026-06-15". A text without
  // a blank would be returned whole.
  return text.substr(0, text.find(' '));
}

// Dates and gift bag texts go into the same PlayerPrefs store under the key as given, so one key
// must not serve both.
void GameConfig::SeveCurrentDataTime(const std::string& Key) { PlayerPrefs::SetString(Key, AcquireCurrentDataTime()); }
// An empty text means that nothing was stored under the key.
std::string GameConfig::GetCurrentDataTime(const std::string& Key) { return PlayerPrefs::GetString(Key, ""); }
void GameConfig::SeveSpecialGiftBag(const std::string& Key, const std::string& Value) {
  PlayerPrefs::SetString(Key, Value);
}
std::string GameConfig::GetSpecialGiftBag(const std::string& Key) { return PlayerPrefs::GetString(Key, ""); }

namespace {

using Json = nlohmann::ordered_json;

// A float anywhere over the whole range: any bit pattern that is a finite number.
float AnyFloat() {
  for (;;) {
    const float value = std::bit_cast<float>(static_cast<uint32_t>(Random::Range(INT32_MIN, INT32_MAX)));
    // Infinities and NaN are drawn again because JSON has no form for them: the library writes
    // them as null, which does not read back as a number. They are 1 in 256 of all bit patterns,
    // so the loop rarely repeats.
    if (std::isfinite(value)) return value;
  }
}
int32_t AnyInt() { return Random::Range(INT32_MIN, INT32_MAX); }

// The ordered JSON type keeps members in the order written here, which makes the texts of two
// equal records identical.
Json ToJson(const JsonRoundTripTest::Test1& t) {
  return Json{{"stringField", t.stringField},
              {"intField", t.intField},
              {"floatField", t.floatField},
              {"doubleField", t.doubleField},
              {"ulongField", t.ulongField}};
}

void FromJson(const Json& json, JsonRoundTripTest::Test1& t) {
  // `value` throws on anything but an object, so other input leaves the record untouched. A member
  // missing from the object keeps the value the record already had.
  if (!json.is_object()) return;
  t.stringField = json.value("stringField", t.stringField);
  t.intField = json.value("intField", t.intField);
  t.floatField = json.value("floatField", t.floatField);
  t.doubleField = json.value("doubleField", t.doubleField);
  t.ulongField = json.value("ulongField", t.ulongField);
}

Json ToJson(const JsonRoundTripTest::Test2& t) {
  Json list = Json::array();
  for (const auto& item : t.listField) list.push_back(ToJson(item));
  Json dict = Json::object();
  // The map yields its keys in sorted order, so this part of the text does not depend on the order
  // of insertion.
  for (const auto& [key, item] : t.dictField) dict[key] = ToJson(item);
  return Json{{"stringField2", t.stringField2},
              {"intField2", t.intField2},
              {"floatField2", t.floatField2},
              {"doubleField2", t.doubleField2},
              {"ulongField2", t.ulongField2},
              {"classField", ToJson(t.classField)},
              {"listField", list},
              {"dictField", dict}};
}

// The caller must pass an object, as `value` throws otherwise; Deserialize tests for that. The
// list is appended to, so the record should start with an empty one.
void FromJson(const Json& json, JsonRoundTripTest::Test2& t) {
  t.stringField2 = json.value("stringField2", t.stringField2);
  t.intField2 = json.value("intField2", t.intField2);
  t.floatField2 = json.value("floatField2", t.floatField2);
  t.doubleField2 = json.value("doubleField2", t.doubleField2);
  t.ulongField2 = json.value("ulongField2", t.ulongField2);
  if (auto it = json.find("classField"); it != json.end()) FromJson(*it, t.classField);
  if (auto it = json.find("listField"); it != json.end() && it->is_array()) {
    // The element is added before it is read, so an item that is not an object still takes its
    // place, with default values.
    for (const Json& item : *it) FromJson(item, t.listField.emplace_back());
  }
  if (auto it = json.find("dictField"); it != json.end() && it->is_object()) {
    for (const auto& [key, item] : it->items()) FromJson(item, t.dictField[key]);
  }
}

}  // namespace

JsonRoundTripTest::Test1 JsonRoundTripTest::Test1::Random() {
  Test1 t;
  t.intField = AnyInt();
  t.floatField = AnyFloat();
  // A float widened to double keeps its exact value, so this member covers the range of float
  // only.
  t.doubleField = AnyFloat();
  // The detour through the signed 64-bit type extends the sign: -1 becomes 18446744073709551615,
  // so negative draws test numbers above the signed 64-bit range.
  t.ulongField = static_cast<uint64_t>(static_cast<int64_t>(AnyInt()));
  return t;
}

// The list and the dictionary stay empty here; Serialize adds three records to each.
JsonRoundTripTest::Test2 JsonRoundTripTest::Test2::Random() {
  Test2 t;
  t.intField2 = AnyInt();
  t.floatField2 = AnyFloat();
  t.doubleField2 = AnyFloat();
  t.ulongField2 = static_cast<uint64_t>(static_cast<int64_t>(AnyInt()));
  t.classField = Test1::Random();
  return t;
}

std::string JsonRoundTripTest::Serialize() {
  Test2 record = Test2::Random();
  for (int i = 0; i < 3; ++i) record.listField.push_back(Test1::Random());
  for (const char* key : {"Key1", "Key2", "Key3"}) record.dictField[key] = Test1::Random();
  return ToJson(record).dump();
}

bool JsonRoundTripTest::Deserialize(const std::string& jsonString) {
  Test2 record;
  // With exceptions switched off, malformed text gives a discarded value instead of a throw. The
  // record then keeps its defaults and the comparison below decides.
  Json parsed = Json::parse(jsonString, nullptr, false);
  if (!parsed.is_discarded() && parsed.is_object()) FromJson(parsed, record);
  const std::string output = ToJson(record).dump();
  // The match is byte for byte, so extra blanks or another member order count as a mismatch. Even
  // "{}" fails, because the record writes out all its default members.
  if (output == jsonString) return true;
  VendraLogger::LogError("json test error : \n'" + jsonString + "'\n'" + output + "'");
  return false;
}

bool JsonRoundTripTest::Run() {
  const std::string text = Serialize();
  VendraLogger::Log("JSON round trip of the JSON library: '" + text + "'");
  return Deserialize(text);
}

}  // namespace korvath
