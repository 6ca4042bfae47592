/*
 * Upgrades stored player data from the version it was last saved under, then asks the server about
 * a newer one. Awake runs Migrate first, and Migrate stores the running version, so the server is
 * asked about that one and not the old one. The reply handlers capture nothing from the component
 * and work through static state and singletons.
 */
#include "core/settings/VersionHandler.h"

#include <charconv>
#include <string>

#include "core/CoroutinesHolder.h"
#include "core/PlayerPrefs.h"
#include "core/data/GameData.h"
#include "core/data/GameDataCharacters.h"
#include "core/data/GameDataPremiumPacks.h"
#include "core/data/GameDataResources.h"
#include "core/settings/GameSettings.h"
#include "online/server/Client.h"
#include "online/social/NativeLeaderboards.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/support/AppVersion.h"
#include "platform/support/Log.h"
#include "round/CharacterController.h"
#include "ui/UIController.h"
#include "windows/UpdateAvailabilityWindow.h"

namespace korvath {

KORVATH_COMPONENT(VersionHandler);

namespace {

// The next dot-separated part of a version, as a number; a part that is not a number counts as 0.
long long NextPart(std::string_view& rest) {
  const size_t dot = rest.find('.');
  const std::string_view part = rest.substr(0, dot);
  // Without a dot the whole remainder was the part, and `rest` becomes empty, which lets the
  // caller's loop end.
  rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
  long long value = 0;
  // Parsing stops at the first character that is no digit, so "3b" counts as 3.
  std::from_chars(part.data(), part.data() + part.size(), value);
  return value;
}

}  // namespace

int VersionHandler::CompareVersions(std::string_view a, std::string_view b) {
  // A version that runs out keeps giving 0, so "1.2" equals "1.2.0" and comes before "1.2.1" (0 <
  // 1 in the third part).
  while (!a.empty() || !b.empty()) {
    const long long left = NextPart(a), right = NextPart(b);
    if (left != right) return left < right ? -1 : 1;
  }
  return 0;
}

// Before the helmets had ids, the store kept the chosen helmet's place in the list. A place the list no longer
// has keeps the player's current choice rather than reading past the list's end.
void VersionHandler::SelectOldCharacterIndex() {
  const int index = PlayerPrefs::GetInt("CurCharIndex", 0);
  const auto& list = GameSettings::CharactersList();
  if (index >= 0 && static_cast<size_t>(index) < list.size() && list[static_cast<size_t>(index)])
    GameData::Characters::SetSelectedCharacterId(list[static_cast<size_t>(index)]->Id);
  else
    Log::Error("CurCharIndex {} names no helmet; the selected helmet stays", index);
  // Removed in both cases, so a bad index is logged once and not tried again.
  PlayerPrefs::DeleteKey("CurCharIndex");
}

bool VersionHandler::IsBefore(std::string_view version) {
  // Equal versions give false: data stored by 1.2.0 does not run the 1.2.0 step.
  return CompareVersions(GameData::GameVersion(), version) < 0;
}

void VersionHandler::Migrate(const NativeLeaderboards* leaderboards) {
  // Steps run from oldest to newest and do not exclude each other. Data from "1.0.7" skips the
  // first two and is then due for 1.1.0, 1.2.0 and 1.3.1.
  if (IsBefore("1.0.0")) {
    ObservableSecureInt32& crowns = GameData::Resources::Crowns();
    crowns.SetValue(crowns.Value() + 5);
  }
  if (IsBefore("1.0.5") && PlayerPrefs::HasKey("CurCharIndex")) SelectOldCharacterIndex();
  if (IsBefore("1.1.0") && PlayerPrefs::HasKey("CurrentPackId")) {
    const std::string pack = PlayerPrefs::GetString("CurrentPackId", "");
    if (!pack.empty()) {
      GameData::PremiumPacks::SetAvailablePackIds(std::span(&pack, 1));
      PlayerPrefs::DeleteKey("CurrentPackId");
    }
  }
  // Needs the settings table loaded, since the fallback object gives a maximum of 0.
  if (IsBefore("1.2.0")) GameData::Resources::Energy().SetValue(GameSettings::MaxEnergyCount());
  if (IsBefore("1.3.1")) {
    const int best = GameData::GetWorldHighscore(WorldName::Summerland);
    if (GameData::IsSuspiciousHighscore(best)) GameData::SetWorldHighscore(WorldName::Summerland, 0);
    if (best > 0 && GameSettings::IsLocalSocialAutoAuthenticationRequired() && leaderboards)
      leaderboards->ReportScore(best, WorldName::Summerland);
  }
  // Must stay last: IsBefore reads this stored version, so writing it earlier would switch off the
  // steps after it.
  GameData::SetGameVersion(ApplicationVersion());
}

void VersionHandler::Awake() {
  Migrate(_nativeLeaderboards.Get());
  Client* client = Client::Instance();
  if (!client) return;
  client->CheckVersion(GameData::GameVersion(), [](std::optional<CheckVersionResponseModel> reply) {
    // An empty reply leaves the flag as it was and opens no window.
    if (!reply) return;
    _isNewVersionAvailable = true;
    UpdateAvailabilityWindow::ShowOnceFromMenu();
    if (!reply->ImageURL || reply->ImageURL->empty()) return;
    CoroutinesHolder::Instance().DownloadImageCoroutine(*reply->ImageURL, [](std::shared_ptr<RenderTexture> picture) {
      // The picture arrives after the window was requested, so the controller and its window are
      // looked up again and may be gone by then.
      UIController* director = UIController::Instance();
      if (director && director->UpdateAvailabilityWindow())
        director->UpdateAvailabilityWindow()->SetPreviewImage(std::move(picture));
    });
  });
}

void VersionHandler::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_nativeLeaderboards", _nativeLeaderboards).Optional();
}

}  // namespace korvath
