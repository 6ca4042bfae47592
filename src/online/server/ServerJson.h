#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/DateTime.h"

namespace korvath {

/// Writes the server's compact JSON form: members in the order written, no whitespace, every character outside
/// printable ASCII as a backslash-u escape with upper-case digits.
class JsonWriter {
 public:
  JsonWriter() { _text = "{"; }

  JsonWriter& Member(std::string_view name, const std::optional<std::string>& text);
  JsonWriter& Member(std::string_view name, int value);
  JsonWriter& Member(std::string_view name, bool value);
  JsonWriter& Member(std::string_view name, DateTime value);
  JsonWriter& Member(std::string_view name, const std::optional<std::vector<uint8_t>>& bytes);
  JsonWriter& Member(std::string_view name, const std::optional<std::vector<int>>& numbers);
  JsonWriter& Member(std::string_view name, const std::optional<std::vector<std::string>>& texts);
  /// A value written already (an object or array of records), or null.
  JsonWriter& Raw(std::string_view name, const std::optional<std::string>& json);

  std::string Text() const { return _text + "}"; }

  static std::string Quote(std::string_view utf8);

 private:
  void Name(std::string_view name);
  std::string _text;
};

/// Reads one answer object strictly: every member must be a known one of the right kind; `Fail` marks the whole
/// read as failed. Absent members keep their defaults.
class JsonReader {
 public:
  explicit JsonReader(const nlohmann::json& object) : _object(object) {}

  /// Parses `text`; none when it is not JSON. `isNull` tells the literal null.
  static std::optional<nlohmann::json> Parse(std::string_view text);

  /// The member, when present and not failed; marks the name as known.
  const nlohmann::json* Find(std::string_view name);
  void Read(std::string_view name, int& value);
  void Read(std::string_view name, int16_t& value);
  void Read(std::string_view name, uint8_t& value);
  void Read(std::string_view name, bool& value);
  void Read(std::string_view name, std::optional<std::string>& value);
  void Read(std::string_view name, DateTime& value);
  void Read(std::string_view name, std::optional<std::vector<uint8_t>>& value);
  void Read(std::string_view name, std::optional<std::vector<int>>& value);

  void Fail() { _failed = true; }
  /// True when nothing failed and no member was left unknown.
  bool Finish();

  static std::optional<int64_t> Integer(const nlohmann::json& value, int64_t low, int64_t high);
  /// ISO 8601 ("2026-12-29T10:00:00", optional fraction) or month/day/year with the time; read as UTC.
  static std::optional<DateTime> ParseDate(std::string_view text);
  static std::string FormatDate(DateTime value);

 private:
  const nlohmann::json& _object;
  std::vector<std::string> _known;
  bool _failed = false;
};

}  // namespace korvath
