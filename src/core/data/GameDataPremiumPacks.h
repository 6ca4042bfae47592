#pragma once
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/data/GameData.h"

namespace korvath {

/// The time-limited offer packs in play, in the order they became available, and each pack's stored times.
class GameData::PremiumPacks {
 public:
  class Data;

  /// Read afresh from the store on every call.
  static std::vector<std::string> AvailablePackIds();
  /// Writes the whole list, deleting the entries beyond its end.
  static void SetAvailablePackIds(std::span<const std::string> ids);
  /// The record of a pack, made on the first request and the same one afterwards.
  static Data& GetData(const std::string& id);
};

/// One pack's stored state. Each field is loaded from the store on its first read and kept; a default that a read
/// supplies is kept too but not stored.
class GameData::PremiumPacks::Data {
 public:
  explicit Data(std::string id) : _id(std::move(id)) {}

  /// None until the scheduler has decided.
  std::optional<bool> IsAvailable();
  void SetIsAvailable(std::optional<bool> value);
  /// None for a pack without expiry.
  std::optional<DateTime> ExpirationTime();
  void SetExpirationTime(std::optional<DateTime> value);
  DateTime AppearanceTime();
  void SetAppearanceTime(DateTime value);
  /// When the start menu may pop the offer up again by itself.
  DateTime NextShowTime();
  void SetNextShowTime(DateTime value);
  DateTime NextTestDriveTime();
  void SetNextTestDriveTime(DateTime value);

 private:
  std::string Key(std::string_view suffix) const { return _id + std::string(suffix); }

  std::string _id;
  std::optional<DateTime> _nextTestDriveTime;
  std::optional<std::optional<DateTime>> _expirationTime;
  std::optional<std::optional<bool>> _isAvailable;
  std::optional<DateTime> _appearanceTime;
  std::optional<DateTime> _nextShowTime;
};

}  // namespace korvath
