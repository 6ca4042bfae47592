#pragma once
#include <optional>

#include "platform/scene/Event.h"
#include "platform/text/SystemLanguage.h"

namespace korvath {

/// The application as the system sees it: paused while minimised, focused or not, asked to quit, and the
/// language the device is set to.
class Application {
 public:
  /// Raised with true when the application pauses (the window is minimised) and false when it resumes. The frame
  /// loop passes it on to every component's `OnApplicationPause`.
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

 private:
  static inline bool _paused = false;
  static inline bool _focused = true;
  static inline std::optional<SystemLanguage> _languageOverride;
};

}  // namespace korvath
