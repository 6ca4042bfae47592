#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/scene/Component.h"

namespace korvath {

/// A build's version record: "1.6.0-1" as text.
struct TrackedBundleVersionInfo {
  std::string version;
  int32_t index = 0;

  std::string ToString() const;
};

/// The version record of this build, shown by the version label of the round screens.
class TrackedBundleVersion {
 public:
  static inline const TrackedBundleVersionInfo Version{"1.6.0", 1};
  static TrackedBundleVersion& Instance();
  static const TrackedBundleVersionInfo& Current() { return Instance().current; }

  TrackedBundleVersionInfo current = Version;
};

/// Which of the publisher's packages and distribution channels a build contains. Designer data that nothing in
/// the game reads; without the packaged table it is an empty one in memory, every switch off.
class SDKPackageManagerSetting final : public Asset {
 public:
  static constexpr std::string_view VERSION = "1.6.0";
  static SDKPackageManagerSetting& Instance();

  void Describe(Fields& fields) override;

  bool googlePlay = false, amazon = false, huawei = false, xiaomi = false, oppo = false, vivo = false, samsung = false,
       oneStore = false, appGallery = false, tapTap = false, steam = false, itch = false, facebookSdk = false,
       firebaseSdk = false, adjustSdk = false, appsFlyerSdk = false, mediationSdk = false;
  int32_t selectedPublisherIndex = 0;
};

/// Hashing, the device identifier and two kinds of stored texts, for the publisher's code.
class GameConfig {
 public:
  /// 32 lower-case hexadecimal digits.
  static std::string GetMD5Hash(std::string_view input);
  static std::string GetIdentifier();
  /// Stores today's local date ("2026-06-15") under `Key`.
  static void SeveCurrentDataTime(const std::string& Key);
  static std::string AcquireCurrentDataTime();
  static std::string GetCurrentDataTime(const std::string& Key);
  static void SeveSpecialGiftBag(const std::string& Key, const std::string& Value);
  static std::string GetSpecialGiftBag(const std::string& Key);
};

/// A check of the JSON writer and reader by a round trip of two nested records; a mismatch is written to the
/// channel's error log.
class JsonRoundTripTest final : public Component {
 public:
  struct Test1 {
    std::string stringField = "stringField";
    int32_t intField = 0;
    float floatField = 0;
    double doubleField = 0;
    uint64_t ulongField = 0;
    static Test1 Random();
  };
  struct Test2 {
    std::string stringField2 = "stringField2";
    int32_t intField2 = 0;
    float floatField2 = 0;
    double doubleField2 = 0;
    uint64_t ulongField2 = 0;
    Test1 classField;
    std::vector<Test1> listField;
    std::map<std::string, Test1> dictField;
    static Test2 Random();
  };

  /// Serializes, logs the text and checks it by `Deserialize`; returns whether the trip came back unchanged.
  static bool Run();
  static std::string Serialize();
  /// False (and an error line) when the text does not come back unchanged.
  static bool Deserialize(const std::string& jsonString);
};

}  // namespace korvath
