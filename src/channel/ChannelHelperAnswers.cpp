// The answers of the publisher's plug-in, delivered as messages between frames.
#include <algorithm>
#include <array>
#include <cctype>

#include "channel/ChannelHelper.h"
#include "channel/VendraLogger.h"
#include "online/ads/AdManager.h"
#include "ui/QuitDialog.h"
#include "ui/UIController.h"

namespace korvath {

namespace {

// "true" or "false" in any letter case, blanks around ignored; anything else is no answer.
std::optional<bool> ParseBool(std::string_view text) {
  // The cast to unsigned char matters because std::isspace has undefined behaviour for a negative
  // char, which a byte above 127 can be.
  auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!text.empty() && blank(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && blank(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // Captures the view by value, so it has to come after the trimming loops. The four-iterator
  // std::equal also compares lengths: " True " is trimmed and matches "true", while "tru" and "1"
  // match neither word and give no value.
  auto equalsIgnoringCase = [text](std::string_view word) {
    return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
  };
  if (equalsIgnoringCase("true")) return true;
  if (equalsIgnoringCase("false")) return false;
  return std::nullopt;
}

}  // namespace

// Only the exact texts "2" and "1" move the readiness flag; another answer is traced and leaves
// the flag as it was.
void ChannelHelper::GetVideoADCallBack(std::string strParam) {
  VendraLogger::LogError("----------Ludra_GetVideoADCallBack():" + strParam);
  if (strParam == "2") AdVdioSwitch = true;
  if (strParam == "1") AdVdioSwitch = false;
}

// Closes one rewarded video and starts the request for the next. Only "2" counts as rewarded;
// other texts still reach the ad manager, as false.
void ChannelHelper::PlayVideoADEndCallBack(std::string strParam) {
  VendraLogger::LogError("--------------Ludra_PlayVideoADEndCallBack():" + strParam);
  const bool rewarded = strParam == "2";
  // The played video is used up, so readiness drops before the ad manager is told; code running
  // inside that call already sees no video ready. The flag rises again only with a later "2" in
  // GetVideoADCallBack.
  AdVdioSwitch = false;
  AdManager::Instance().OnRewardedVideoFinished(rewarded);
  GetVideoAD();
}

// Only "1" opens the game's own quit dialog. Both the controller and its dialog may be absent, in
// which case the answer has no effect beyond its trace.
void ChannelHelper::ExitAppCallBack(std::string strParam) {
  VendraLogger::LogError("---------Ludra_ExitAppCallBack()" + strParam);
  if (strParam != "1") return;
  if (UIController* director = UIController::Instance(); director && director->QuitDialog())
    director->QuitDialog()->Show();
}

// "2" opens the notice itself, but just once until bFirstNotice is reset. A repeated "2" returns
// before touching the button switch, so after "2", "0", "2" the switch stays 0. Texts other than
// "0", "1" and "2" change nothing.
void ChannelHelper::NoticeStateCallBack(std::string strParam) {
  VendraLogger::LogError("------------Ludra_NoticeStateCallBack():" + strParam);
  if (strParam == "2") {
    if (!bFirstNotice) return;
    IsAnnouncementButtonSwitch = 2;
    Notice();
    bFirstNotice = false;
  } else if (strParam == "1") {
    IsAnnouncementButtonSwitch = 1;
  } else if (strParam == "0") {
    IsAnnouncementButtonSwitch = 0;
  }
}

// Text that ParseBool does not recognise leaves the current trace setting alone instead of
// switching it off.
void ChannelHelper::SetDebugCallBack(std::string strParam) {
  if (auto value = ParseBool(strParam)) VendraLogger::SetDebug(*value);
}

// The trace line comes first because the move afterwards leaves the parameter's content
// unspecified. The other answers that store their text keep the same order.
void ChannelHelper::GetPlatformTypeCallBack(std::string strParam) {
  VendraLogger::LogError("------------Ludra_GetPlatformTypeCallBack():" + strParam);
  Current_PlatformType = std::move(strParam);
}

void ChannelHelper::GetGameIDCallBack(std::string strParam) {
  VendraLogger::LogError("------------Ludra_GetGameIDCallBack():" + strParam);
  Current_GameID = std::move(strParam);
}

void ChannelHelper::GetChannelIDCallBack(std::string strParam) {
  VendraLogger::LogError("------------Ludra_GetChannelIDCallBack():" + strParam);
  Current_ChannelID = std::move(strParam);
}

// Unlike the neighbouring answers that store a value, this one writes no trace line.
void ChannelHelper::Current_IDFACallBack(std::string strParam) { Current_IdfaID = std::move(strParam); }

void ChannelHelper::GetSIMTypeCallBack(std::string strParam) {
  VendraLogger::LogError("------------Ludra_GetSIMTypeCallBack():" + strParam);
  Current_SIMCardType = std::move(strParam);
}

void ChannelHelper::GetVersionCallBack(std::string strParam) {
  VendraLogger::LogError("------------Ludra_GetVersionCallBack():" + strParam);
  strVersion = std::move(strParam);
}

void ChannelHelper::GetLanguageTypeCallBack(std::string strParam) {
  VendraLogger::LogError("------------Ludra_GetLanguageTypeCallBack():" + strParam);
  Current_LanguageType = std::move(strParam);
}

// Reports are dropped while Switch is false. Otherwise only the five listed texts are stored,
// matched exactly with letter case: "Pause" replaces the last state, "pause" leaves it standing.
void ChannelHelper::PhoneStateCallBack(std::string strParam) {
  static constexpr std::array<std::string_view, 5> kStates{"CALL", "SMS", "STDBY", "OFFS", "Pause"};
  if (!Switch) return;
  if (std::find(kStates.begin(), kStates.end(), strParam) != kStates.end()) m_PhoneStatic = std::move(strParam);
}

void ChannelHelper::LoadEvent() {
  VendraLogger::LogError("----------Ludra_LoadEvent():");
  // Raised only when someone listens; without listeners the message is just traced, and it is not
  // kept for a listener that joins later.
  if (VendraLoadData.HasListeners()) VendraLoadData.Invoke();
}

// From here to LoginOutCallBack, and on to GetTestAndroidCallBack, the answers are only traced;
// they change no state of the component.
void ChannelHelper::NoticeCallBack(std::string strParam) {
  VendraLogger::LogError("------------Ludra_NoticeCallBack():" + strParam);
}

void ChannelHelper::ISNoticeButtonCallBack(std::string strParam) {
  VendraLogger::LogError("--------------Ludra_ISNoticeButtonCallBack():" + strParam);
}

void ChannelHelper::PopADCallBack(std::string strParam) {
  VendraLogger::LogError("----------Ludra_PopADCallBack():" + strParam);
}

void ChannelHelper::BannerADCallBack(std::string strParam) {
  VendraLogger::LogError("----------Ludra_BannerADCallBack():" + strParam);
}

void ChannelHelper::EventStatisticsCallBack(std::string strParam) {
  VendraLogger::LogError("----------Ludra_EventStatisticsCallBack():" + strParam);
}

void ChannelHelper::GetMuteCallBack(std::string strParam) {
  VendraLogger::LogError("----------Ludra_GetMuteCallBack():" + strParam);
}

void ChannelHelper::LoginCallBack(std::string strParam) {
  VendraLogger::LogError("----------Ludra_LoginCallBack():" + strParam);
}

void ChannelHelper::LoginOutCallBack() { VendraLogger::LogError("----------Ludra_LoginOutCallBack():"); }

void ChannelHelper::ShareCircleCallBack(std::string strParam) {
  VendraLogger::LogError("----------Ludra_ShareCircleCallBack():" + strParam);
}

void ChannelHelper::GetFriendsCallBack(std::string strParam) {
  VendraLogger::LogError("-------------Ludra_GetFriendsCallBack():" + strParam);
}

void ChannelHelper::AddFriendsCallBack(std::string strParam) {
  VendraLogger::LogError("-------------Ludra_AddFriendsCallBack():" + strParam);
}

void ChannelHelper::GetTestAndroidCallBack(std::string tip) {
  VendraLogger::LogError("------------Ludra_GetTestAndroidCallBack():" + tip);
}

// The argument is ignored and left out of the trace; no scene is loaded here.
void ChannelHelper::LoadScene(std::string /*strParam*/) { VendraLogger::LogError("---------Ludra_LoadScene :"); }

void ChannelHelper::GamePauseCallBack(std::string /*strParam*/) {}

void ChannelHelper::UnLock(std::string /*type*/) {}

}  // namespace korvath
