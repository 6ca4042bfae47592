/*
 * Answers the "OpenURL" plug-in call by checking an address and handing it to a replaceable
 * opener. Serve gets the call from the bridge, asks IsOpenable, records the address and answers
 * "true" or "false" as text. The opener and both records share one static state, which Install and
 * Uninstall reset.
 */
#include "desktop/LinksStandIn.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "desktop/Spawn.h"
#include "platform/plugins/PluginBridge.h"
#include "platform/support/Log.h"

namespace korvath {

namespace {

struct State {
  LinksStandIn::Opener opener;
  std::vector<std::string> opened, refused;
};

State& S() {
  static State state;
  return state;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return a == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

void LinksStandIn::Install(Opener opener) {
  S() = State();
  S().opener = opener ? std::move(opener) : [](const std::string& url) { return SpawnProgram({"xdg-open", url}); };
  PluginBridge::Serve(std::string(kClass), &LinksStandIn::Serve);
}

void LinksStandIn::Uninstall() {
  PluginBridge::Unserve(kClass);
  S() = State();
}

bool LinksStandIn::IsOpenable(std::string_view url) {
  size_t schemeLength = 0;
  if (StartsWithIgnoringCase(url, "https://")) {
    schemeLength = 8;
  } else if (StartsWithIgnoringCase(url, "http://")) {
    schemeLength = 7;
  } else {
    return false;
  }
  if (url.size() == schemeLength || url[schemeLength] == '/') return false;  // no host
  return std::none_of(url.begin(), url.end(), [](char c) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative without the cast and count
    // as a control character.
    auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
  });
}

const std::vector<std::string>& LinksStandIn::Opened() { return S().opened; }
const std::vector<std::string>& LinksStandIn::Refused() { return S().refused; }

std::string LinksStandIn::Serve(std::string_view method, const std::vector<std::string>& args) {
  // A wrong number of arguments ends in the same exception as an unknown method.
  if (method != "OpenURL" || args.size() != 1)
    throw std::invalid_argument("Links has no method " + std::string(method));
  const std::string& url = args[0];
  if (!IsOpenable(url)) {
    S().refused.push_back(url);
    Log::Error("Refused to open a link that is not an http or https address: {:?}", url);
    return "false";
  }
  // Recorded before the opener runs, so an address whose program fails to start is listed as
  // opened too.
  S().opened.push_back(url);
  if (!S().opener(url)) {
    Log::Error("Could not start xdg-open for {}", url);
    return "false";
  }
  return "true";
}

}  // namespace korvath
