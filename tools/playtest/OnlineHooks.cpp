// The playtest's view of the online services: the sign-in, the cloud sync's dialogs and the tournaments; commands
// that switch the desktop's account, sign out and forget the preferences before a launch.
#include <string>

#include <cstdlib>
#include "GameProcess.h"
#include "PlaytestHooks.h"
#include "Script.h"

#include "core/data/GameDataTournaments.h"
#include "desktop/DesktopSettings.h"
#include "desktop/LocalServer.h"
#include "desktop/SignInStandIn.h"
#include "platform/graphics/Image.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Preferences.h"
#include "progression/tournaments/TournamentManager.h"

namespace korvath {
namespace {

bool BeforeBoot(const char* usage, std::string& failure) {
  if (!GameProcess::Current().Booted()) return true;
  failure = std::string(usage) + " comes before the game boots (after a restart, before any wait)";
  return false;
}

// `forget-prefs`: the launch starts on no stored entry at all, as after deleting the preferences file.
bool ForgetPrefs(const ScriptLine& line, std::string& failure) {
  if (line.words.size() != 1 || !BeforeBoot("forget-prefs", failure)) return false;
  Preferences::DeleteAll();
  return Preferences::Commit();
}

// `account ID NAME`: the desktop's player is another account from this launch on.
bool Account(const ScriptLine& line, std::string& failure) {
  if (line.words.size() < 3) {
    failure = "usage: account ID NAME";
    return false;
  }
  if (!BeforeBoot("account", failure)) return false;
  DesktopSettings settings = DesktopSettings::Current();
  settings.accountId = line.words[1];
  settings.accountName = line.Rest(2);
  DesktopSettings::SetCurrent(settings);
  return true;
}

// `newer-version VERSION [PICTURE]`: the in-game server's version check names a newer version, with the address
// of its preview picture. Addresses below `kPictures` are answered in the process: "picture.png" with a small PNG,
// anything else with bytes that are no picture.
constexpr const char* kPictures = "http://pictures.test/";

HttpResponse PictureServer(const HttpRequest& request) {
  if (request.url != std::string(kPictures) + "picture.png") return {200, "this is no picture", ""};
  Image picture(160, 90);
  for (int i = 0; i < 160 * 90; ++i) {
    uint8_t* pixel = picture.Data() + static_cast<size_t>(i) * 4;
    const bool top = i / 160 < 60;
    pixel[0] = top ? 0x49 : 0x7f;
    pixel[1] = top ? 0xae : 0xd1;
    pixel[2] = top ? 0xf0 : 0x52;
    pixel[3] = 0xff;
  }
  const std::vector<uint8_t> png = picture.EncodePng();
  return {200, std::string(png.begin(), png.end()), ""};
}

bool NewerVersion(const ScriptLine& line, std::string& failure) {
  if (line.words.size() < 2 || line.words.size() > 3) {
    failure = "usage: newer-version VERSION [PICTURE]";
    return false;
  }
  if (!BeforeBoot("newer-version", failure)) return false;
  LocalServer::ConfigureLatestVersion(line.words[1], line.words.size() == 3 ? line.words[2] : "");
  HttpClient::Mount(kPictures, &PictureServer);
  return true;
}

// `signout`: the player signs out of the games service.
bool SignOut(const ScriptLine& line, std::string& failure) {
  if (line.words.size() != 1) {
    failure = "usage: signout";
    return false;
  }
  SignInStandIn::SignOut();
  return true;
}

// `tournament-score N`: the local tournament score becomes N, as after N achievements, and waits to be uploaded.
bool TournamentScore(const ScriptLine& line, std::string& failure) {
  TournamentManager* manager = nullptr;
  for (TournamentManager* found : GameObject::FindObjectsOfType<TournamentManager>()) manager = found;
  int score = 0;
  if (line.words.size() != 2 || !manager || (score = std::atoi(line.words[1].c_str())) <= 0) {
    failure = "tournament-score takes a score above 0, with the tournament manager in the scene";
    return false;
  }
  GameData::Tournaments::SetLocalScore(score);
  manager->SetHasNewData(true);
  return true;
}

// The player's own score in the stored current tournament, or -1 without a row of his.
int OwnScore(const std::optional<TournamentPlayerData>& data) {
  if (!data || data->PlayerIndex < 0 || data->PlayerIndex >= static_cast<int>(data->Results.size())) return -1;
  return data->Results[static_cast<size_t>(data->PlayerIndex)].Score;
}

const char* Shown(const char* path) {
  const GameObject* object = GameObject::Find(path);
  return object && object->ActiveInHierarchy() ? "1" : "0";
}

[[maybe_unused]] const bool registered = [] {
  // A signed-out player's tournament score is refused with this line, whatever the script plays.
  PlaytestHooks::AllowError("Failed to send tournament score: not logged in!");
  // The game-over screen's test drives pay under tags of their own ("TestDrive0", ...) that the advertisement
  // manager does not list: it names them in this line and pays all the same.
  PlaytestHooks::AllowError("Unexpected reward tag: TestDrive");
  PlaytestHooks::AddBootCommand("forget-prefs", &ForgetPrefs);
  PlaytestHooks::AddBootCommand("account", &Account);
  PlaytestHooks::AddBootCommand("newer-version", &NewerVersion);
  PlaytestHooks::AddCommand("signout", &SignOut);
  PlaytestHooks::AddCommand("tournament-score", &TournamentScore);
  PlaytestHooks::AddStatePrinter([](PlaytestHooks::StateLines& lines) {
    lines.emplace_back("signedIn", SignInStandIn::IsSignedIn() ? "1" : "0");
    lines.emplace_back("syncWaiting", Shown("/SyncDialogs/Waiting"));
    lines.emplace_back("syncMismatch", Shown("/SyncDialogs/Mismatch"));
    lines.emplace_back("syncDifference", Shown("/SyncDialogs/Difference"));
    lines.emplace_back("syncConfirm", std::string(Shown("/SyncDialogs/ConfirmDevice")) == "1" ||
                                              std::string(Shown("/SyncDialogs/ConfirmCloud")) == "1"
                                          ? "1"
                                          : "0");
    lines.emplace_back("syncFailed", Shown("/SyncDialogs/Failed"));
    const auto current = GameData::Tournaments::Current();
    const auto previous = GameData::Tournaments::Previous();
    lines.emplace_back("tournament", current ? std::to_string(current->TournamentId) : "-");
    lines.emplace_back("previousTournament", previous ? std::to_string(previous->TournamentId) : "-");
    lines.emplace_back("previousReward", previous ? std::to_string(previous->PlayerReward) : "-");
    lines.emplace_back("tournamentRowScore", std::to_string(OwnScore(current)));
    lines.emplace_back("previousBoosted", previous && previous->HasBooster ? "1" : "0");
    lines.emplace_back("tournamentsWindow", Shown("/Tournaments/Window"));
    lines.emplace_back("updateNotice", Shown("/Update/Notice"));
    lines.emplace_back("updatePicture", Shown("/Update/Notice/Panel/Preview/Picture"));
    return;
  });
  return true;
}();

}  // namespace
}  // namespace korvath
