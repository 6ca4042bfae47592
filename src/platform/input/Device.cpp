/*
 * Keeps the paused flag and tells listeners when it flips, and asks the system for the rest:
 * environment variables give the language, the files under an interfaces folder the network state.
 */
#include "platform/input/Device.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace korvath {

void Device::SetPaused(bool paused) {
  if (paused == _paused) return;
  // Stored before the event, so a handler that asks `IsPaused` gets the new state.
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
    // The C and POSIX locales name no language, so the next variable is tried.
    if (locale.empty() || locale == "C" || locale.rfind("C.", 0) == 0 || locale == "POSIX") continue;
    return SystemLanguageFromLocale(locale);
  }
  return SystemLanguage::English;
}

Device::NetworkReachability Device::InternetReachability(const std::string& interfaces) {
  NetworkReachability reached = NetworkReachability::NotReachable;
  std::error_code error;
  for (auto it = std::filesystem::directory_iterator(interfaces, error);
       !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name == "lo") continue;
    std::ifstream state(it->path() / "operstate");
    std::string operstate;
    if (!(state >> operstate) || operstate != "up") continue;
    // A local interface that is up settles it; a carrier's is only noted, since a local one may
    // still follow in the listing.
    if (!name.starts_with("wwan")) return NetworkReachability::ReachableViaLocalAreaNetwork;
    reached = NetworkReachability::ReachableViaCarrierDataNetwork;
  }
  return reached;
}

}  // namespace korvath
