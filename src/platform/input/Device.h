#pragma once
#include <optional>
#include <string>

#include "platform/scene/Event.h"
#include "platform/text/SystemLanguage.h"

namespace korvath {

/// The device as the game sees it: the window minimised (the application pauses) or not, focused or not, its close
/// button pressed, and the language the device is set to.
class Device {
 public:
  /// How the machine reaches the network, if at all.
  enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

  /// Raised with true when the window is minimised and false when it is restored: the host pauses and resumes the
  /// application on it.
  static inline Event<bool> PauseChanged;
  /// The window's close button was pressed.
  static inline Event<> QuitAsked;

  static bool IsPaused() { return _paused; }
  static void SetPaused(bool paused);
  static bool IsFocused() { return _focused; }
  static void SetFocused(bool focused) { _focused = focused; }

  /// The device's language: the override when one is set, else the user's locale (LANGUAGE, LC_ALL, LC_MESSAGES,
  /// LANG, in that order); Unknown for a language the game has no texts for.
  static SystemLanguage GetSystemLanguage();
  /// Sets or clears the override (the playtest's --locale).
  static void SetSystemLanguage(std::optional<SystemLanguage> language) { _languageOverride = language; }

  /// Through which of the network interfaces listed under `interfaces` (one folder each, with its "operstate")
  /// the machine reaches the network: a local area one (a cable or Wi-Fi) when any such is up, else a carrier's
  /// data network (mobile broadband, "wwan...") when one is up; the loopback never counts.
  static NetworkReachability InternetReachability(const std::string& interfaces = "/sys/class/net");

 private:
  static inline bool _paused = false;
  static inline bool _focused = true;
  static inline std::optional<SystemLanguage> _languageOverride;
};

}  // namespace korvath
