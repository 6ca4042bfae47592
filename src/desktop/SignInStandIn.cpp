/*
 * Plays a games sign-in with one local account held in a single process-wide State. Install fills
 * it from the settings and registers Serve with the bridge; from then on plug-in calls by method
 * name and the direct static calls read and change that same State. Uninstall unregisters the
 * class first and then clears the account.
 */
#include "desktop/SignInStandIn.h"

#include <fmt/format.h>

#include <fstream>
#include <random>
#include <stdexcept>

#include "desktop/DesktopSettings.h"
#include "platform/plugins/PluginBridge.h"
#include "platform/support/DataFolder.h"
#include "platform/support/Log.h"

namespace korvath {
namespace {

struct State {
  std::string id, name;
  bool refuse = false;
  bool signedIn = false;
};

State& Current() {
  static State state;
  return state;
}

// The id kept in the data folder, made up on the first start; a bad or missing file gets a new one.
std::string KeptId() {
  const std::string path = DataFolder::Path() + "/account";
  std::string id;
  // Only the first line counts, and it must have 1 to 64 characters; otherwise a new id is made
  // and overwrites the file.
  if (std::ifstream in(path); in && std::getline(in, id) && !id.empty() && id.size() <= 64) return id;
  std::random_device device;
  id = fmt::format("local-{:08x}{:08x}", device(), device());
  DataFolder::Create();
  std::ofstream out(path, std::ios::trunc);
  out << id << '\n';
  // A failure is logged and no more: the id is still returned and used for this run.
  if (!out) Log::Error("The sign-in stand-in cannot keep its account in {}", path);
  return id;
}

}  // namespace

void SignInStandIn::Install(const DesktopSettings& settings) {
  State& state = Current();
  state = State();
  state.refuse = settings.refuseSignIn;
  // KeptId runs only when the settings name no account, so a configured id neither reads nor
  // writes the file.
  state.id = settings.accountId.empty() ? KeptId() : settings.accountId;
  state.name = settings.accountName.empty() ? "Player" : settings.accountName;
  PluginBridge::Serve(std::string(kClass), &SignInStandIn::Serve);
}

void SignInStandIn::Uninstall() {
  PluginBridge::Unserve(kClass);
  Current() = State();
}

void SignInStandIn::SetAccount(std::string id, std::string name) {
  Current().id = std::move(id);
  Current().name = std::move(name);
  Current().signedIn = false;
}

void SignInStandIn::SignIn() { Current().signedIn = true; }
void SignInStandIn::SignOut() { Current().signedIn = false; }
bool SignInStandIn::IsSignedIn() { return Current().signedIn; }
const std::string& SignInStandIn::AccountId() { return Current().id; }

std::string SignInStandIn::Serve(std::string_view method, const std::vector<std::string>&) {
  State& state = Current();
  if (method == "LocalUserId") return state.id;
  if (method == "LocalUserName") return state.name;
  if (method == "IsAuthenticated") return state.signedIn ? "true" : "false";
  if (method == "Authenticate") {
    // The outcome goes to the listener through Answer, not through the return value. A refusal
    // also signs out a user who was signed in.
    state.signedIn = !state.refuse;
    PluginBridge::Answer(std::string(kListener), "OnAuthenticationFinished", state.signedIn ? "true" : "false");
    return "";
  }
  throw std::invalid_argument("the sign-in has no method " + std::string(method));
}

}  // namespace korvath
