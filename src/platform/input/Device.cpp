#include "platform/input/Device.h"

#include <cstdlib>
#include <string_view>

namespace korvath {

void Device::SetPaused(bool paused) {
  if (paused == _paused) return;
  _paused = paused;
  PauseChanged.Invoke(paused);
}

SystemLanguage Device::GetSystemLanguage() {
  if (_languageOverride) return *_languageOverride;
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    std::string_view locale(value);
    locale = locale.substr(0, locale.find(':'));  // LANGUAGE lists several; the first is preferred
    if (locale.empty() || locale == "C" || locale.rfind("C.", 0) == 0 || locale == "POSIX") continue;
    return SystemLanguageFromLocale(locale);
  }
  return SystemLanguage::English;
}

}  // namespace korvath
