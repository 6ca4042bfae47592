/*
 * Reads settings from the attributes of an XML root element and keeps one copy for the process.
 * Load turns a file into text for Parse, which starts from the defaults and overwrites only what
 * it can read, so that a bad file or value still leaves usable settings. Current loads on first
 * use and hands out the kept copy.
 */
#include "desktop/DesktopSettings.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

#include "platform/support/DataFolder.h"
#include "platform/support/Log.h"

namespace korvath {

namespace {

int LineOf(const std::string& text, ptrdiff_t offset) {
  offset = std::clamp<ptrdiff_t>(offset, 0, static_cast<ptrdiff_t>(text.size()));
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

std::optional<DesktopSettings>& CurrentSlot() {
  static std::optional<DesktopSettings> current;
  return current;
}

}  // namespace

DesktopSettings DesktopSettings::Parse(const std::string& text, const std::string& name) {
  DesktopSettings settings;
  pugi::xml_document document;
  pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) {
    Log::Error("{}:{}: {}; the stand-ins use their default settings", name, LineOf(text, parsed.offset),
               parsed.description());
    return settings;
  }
  pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) != "desktop") {
    Log::Error("{}:{}: the root element must be <desktop>, not <{}>; the stand-ins use their default settings", name,
               LineOf(text, root.offset_debug()), root.name());
    return settings;
  }
  // Errors about attributes name the root element's line, even when the attribute stands further
  // down.
  const int line = LineOf(text, root.offset_debug());
  for (pugi::xml_attribute attribute : root.attributes()) {
    const std::string key = attribute.name();
    const std::string value = attribute.value();
    // Only the exact spellings count: "True" or "1" is logged and the target keeps its value.
    auto flag = [&](bool& target) {
      if (value == "true" || value == "false") {
        target = value == "true";
      } else {
        Log::Error("{}:{}: {}=\"{}\" must be true or false; it stays {}", name, line, key, value,
                   target ? "true" : "false");
      }
    };
    if (key == "accountId") {
      settings.accountId = value;
    } else if (key == "accountName") {
      settings.accountName = value;
    } else if (key == "refuseSignIn") {
      flag(settings.refuseSignIn);
    } else if (key == "videosAvailable") {
      flag(settings.videosAvailable);
    } else if (key == "serverAddress") {
      settings.serverAddress = value;
    } else if (key == "debug") {
      flag(settings.debug);
    } else {
      Log::Error(
          "{}:{}: unknown setting {}; the settings are accountId, accountName, refuseSignIn, "
          "videosAvailable, serverAddress and debug",
          name, line, key);
    }
  }
  if (root.first_child())
    Log::Error("{}:{}: <desktop> takes its settings as attributes; its content is ignored", name,
               LineOf(text, root.first_child().offset_debug()));
  return settings;
}

DesktopSettings DesktopSettings::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // Gives the defaults without a log line for any file that cannot be opened, not just a missing
  // one.
  if (!file) return DesktopSettings();
  std::ostringstream text;
  text << file.rdbuf();
  return Parse(text.str(), path);
}

const DesktopSettings& DesktopSettings::Current() {
  if (!CurrentSlot()) CurrentSlot() = Load(DataFolder::Path() + "/desktop.xml");
  return *CurrentSlot();
}

// Once settings are loaded this assigns into the same object, so a reference got earlier from
// Current shows the new values.
void DesktopSettings::SetCurrent(DesktopSettings settings) { CurrentSlot() = std::move(settings); }

}  // namespace korvath
