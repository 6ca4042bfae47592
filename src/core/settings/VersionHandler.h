#pragma once
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class NativeLeaderboards;

/// Brings data stored by older versions up to date when it wakes, then stores the running version and asks the
/// game server whether a newer one exists. A fresh install has the stored version "0", older than every step, so
/// it runs the steps that need no old key: that is how a new player starts with 5 crowns and full energy, once.
class VersionHandler final : public Component {
 public:
  /// The server's version check answered.
  static bool IsNewVersionAvailable() { return _isNewVersionAvailable; }
  static void SetIsNewVersionAvailable(bool value) { _isNewVersionAvailable = value; }

  /// Runs the steps due for the stored version and stores the running one; a kept best score is reported to
  /// `leaderboards` when given.
  static void Migrate(const NativeLeaderboards* leaderboards = nullptr);
  /// Orders two versions part by part as numbers ("1.10.0" comes after "1.2.0"): negative, zero or positive.
  static int CompareVersions(std::string_view a, std::string_view b);

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  static bool IsBefore(std::string_view version);
  static void SelectOldCharacterIndex();

  static inline bool _isNewVersionAvailable = false;
  Ref<NativeLeaderboards> _nativeLeaderboards;
};

}  // namespace korvath
