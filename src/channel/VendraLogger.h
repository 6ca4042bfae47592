#pragma once
#include <exception>
#include <string_view>

namespace korvath {

class Object;

/// The switchable log of the publisher channel layer and of the analytics gateway.
///
/// Every trace line of the layer goes through `LogError`, so while the switch is on the traces stand in the error
/// log; nothing at all is written while it is off. The switch starts on and only the publisher plug-in's debug
/// answer changes it. The log has no warning level: warnings are written as information lines.
class VendraLogger {
 public:
  static bool Debug() { return bDebug; }
  static void SetDebug(bool value) { bDebug = value; }

  static void Log(std::string_view text, const Object* context = nullptr);
  static void LogWarning(std::string_view text, const Object* context = nullptr);
  static void LogError(std::string_view text, const Object* context = nullptr);
  static void LogException(const std::exception& exception, const Object* context = nullptr);

  static inline bool bDebug = true;
};

}  // namespace korvath
