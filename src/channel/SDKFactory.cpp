/*
 * Turns operation codes into static calls on one helper class. GetFunction picks a wrapper, the
 * wrapper writes a trace line, and a wrapper backed by a plug-in operation passes a method name
 * and a list of strings to AndroidPlugin, the one place here that reaches PluginBridge. A
 * std::exception from the bridge ends there as a trace line, so the caller carries on without
 * learning of it. The class holds no fields, so the wrappers share no state and need no order
 * among themselves.
 */
#include "channel/SDKFactory.h"

#include <exception>
#include <string>

#include "channel/VendraLogger.h"
#include "platform/plugins/PluginBridge.h"

namespace korvath {

SDKFactory& SDKFactory::Instance() {
  // Built on the first call and kept until the program exits; the language makes this first
  // construction happen once even when threads race for it.
  static SDKFactory Singleton;
  return Singleton;
}

// The method name travels as plain text, so the compiler cannot check it: renaming an operation
// means changing the string here and the method on the helper class together. Exceptions not
// derived from std::exception pass through to the caller.
void SDKFactory::AndroidPlugin(std::string_view funcName, std::vector<std::string> obj) {
  try {
    // obj was taken by value and is not read again, so its strings can be moved into the call.
    PluginBridge::Call(kHelperClass, funcName, std::move(obj));
  } catch (const std::exception& failure) {
    VendraLogger::LogError(std::string("Ludra Call Android: ") + failure.what());
  }
}

void SDKFactory::GetPlatformType() {
  // AndroidPlugin already absorbs a std::exception from the bridge. This outer handler therefore
  // sees only one thrown while a trace line is built or written.
  try {
    VendraLogger::LogError("Ludra Call Android GetPlatformType");
    VendraLogger::LogError("GetPlatformType");
    AndroidPlugin("Android_GetPlatformType");
  } catch (const std::exception& failure) {
    VendraLogger::LogError(std::string("Ludra Call WP8: ") + failure.what());
  }
}

void SDKFactory::Notice() {
  // The trace comes before the call here and in the other wrappers. AndroidPlugin's failure line
  // adds only the exception's own text, so the line above it is what tells which operation failed.
  VendraLogger::LogError("Ludra Call Android Notice");
  AndroidPlugin("Android_Notice");
}

void SDKFactory::NoticeState() {
  VendraLogger::LogError("Ludra Call Android NoticeState");
  AndroidPlugin("Android_NoticeState");
}

void SDKFactory::PopAD() {
  VendraLogger::LogError("Ludra Call Android PopAD");
  AndroidPlugin("Android_PopAD");
}

void SDKFactory::BannerAD() {
  VendraLogger::LogError("Ludra Call Android BannerAD");
  AndroidPlugin("Android_BannerAD");
}

void SDKFactory::CloseBannerAD() {
  VendraLogger::LogError("Ludra Call Android BannerAD Close");
  AndroidPlugin("Android_CloseBannerAD");
}

void SDKFactory::GetVideoAD() {
  VendraLogger::LogError("Ludra Call Android VideoAD");
  AndroidPlugin("Android_GetVideoAD");
}

void SDKFactory::PlayVideoAD() {
  VendraLogger::LogError("Ludra Call Android PlayVideoAD");
  AndroidPlugin("Android_PlayVideoAD");
}

void SDKFactory::QessaDebug() {
  VendraLogger::LogError("Ludra Call Android QessaDebug");
  AndroidPlugin("Android_QessaDebug");
}

void SDKFactory::GetMute() {
  VendraLogger::LogError("Ludra Call Android GetMute");
  AndroidPlugin("Android_GetMute");
}

// The text becomes the single element of the argument list, also when it is empty; deciding
// whether to send at all is left to GetFunction.
void SDKFactory::EventStatistics(const std::string& strTmp) {
  VendraLogger::LogError("Ludra Call Android EventStatistics:" + strTmp);
  AndroidPlugin("Android_EventStatistics", {strTmp});
}

void SDKFactory::ExitApp() {
  VendraLogger::LogError("Ludra Call Android ExitApp");
  AndroidPlugin("Android_ExitApp");
}

void SDKFactory::ISNoticeButton() {
  VendraLogger::LogError("------Ludra Call Android_ISNoticeButton");
  AndroidPlugin("Android_ISNoticeButton");
}

void SDKFactory::Login(std::optional<std::string> strParam) {
  VendraLogger::LogError("Ludra Call Android Login");
  // An absent text and an empty one are treated alike: both call Android_Login with no arguments,
  // while "abc" gives a list of one string. The parameter is a by-value copy, so moving out of it
  // leaves the caller's text untouched.
  if (strParam && !strParam->empty()) {
    AndroidPlugin("Android_Login", {std::move(*strParam)});
  } else {
    AndroidPlugin("Android_Login");
  }
}

void SDKFactory::LoginOut() {
  VendraLogger::LogError("Ludra Call Android LoginOut");
  AndroidPlugin("Android_LoginOut");
}

void SDKFactory::ShareCircle(const std::string& strPath) {
  VendraLogger::LogError("Ludra Call Android ShareCircle");
  AndroidPlugin("Android_ShareCircle", {strPath});
}

void SDKFactory::ShareCircleVideo(const std::string& strPath) {
  VendraLogger::LogError("Ludra Call Android ShareCircleVideo");
  AndroidPlugin("Android_ShareCircleVideo", {strPath});
}

void SDKFactory::GetFriends() {
  VendraLogger::LogError("Ludra Call Android GetFriends");
  AndroidPlugin("Android_GetFriends");
}

void SDKFactory::AddFriends() {
  VendraLogger::LogError("Ludra Call Android AddFriends");
  AndroidPlugin("Android_AddFriends");
}

// The operation goes out under another name, Android_ShowRecommend, so search for that string on
// the plug-in side.
void SDKFactory::PromoteHT() {
  try {
    VendraLogger::LogError("---------------PromoteHT():");
    AndroidPlugin("Android_ShowRecommend");
    VendraLogger::LogError("OK  Android_ShowRecommend");
  } catch (const std::exception& failure) {
    VendraLogger::LogError(std::string("Ludra Call ANDROID: ") + failure.what());
  }
}

void SDKFactory::GetShowAchievement() {
  VendraLogger::LogError("Ludra Call GetShow Achievement");
  AndroidPlugin("Android_ShowAchievement");
}

void SDKFactory::GetIncrementAchievement(const std::string& strParam) {
  VendraLogger::LogError("Ludra Call GetIncrementAchievement()");
  AndroidPlugin("Android_IncrementAchievement", {strParam});
}

void SDKFactory::GetUnLockAchievement(const std::string& strParam) {
  VendraLogger::LogError("Ludra Call GetUnLockAchievement");
  AndroidPlugin("Android_UnLockAchievement", {strParam});
}

void SDKFactory::GetLeaderboards(const std::string& strParam) {
  VendraLogger::LogError("-----Ludra Call GetLeaderboards ---");
  AndroidPlugin("Android_ShowLeaderboards", {strParam});
}

// Sends the text as the only argument of Android_CommitScore; despite the method's name, no score
// comes back to the caller.
void SDKFactory::GetLeaderboardsScore(const std::string& strParam) {
  VendraLogger::LogError("-----Ludra Call GetLeaderboardsScore ------");
  AndroidPlugin("Android_CommitScore", {strParam});
}

void SDKFactory::test() {
  VendraLogger::LogError("Ludra Call Android TestAndroid");
  AndroidPlugin("TestAndroid");
}

void SDKFactory::Cancel() { VendraLogger::LogError("Ludra Call Android Cancel"); }

void SDKFactory::GameCenterUploadTheScore(std::string_view strID) {
  // The view is copied into a std::string because a string literal cannot be joined to a view with
  // +.
  VendraLogger::LogError("---------------GameCenterUploadTheScore():" + std::string(strID));
}

void SDKFactory::GameCenterCall() { VendraLogger::LogError("---------------IOS_GameCenterCall():"); }

void SDKFactory::LanguageTypeCall() { VendraLogger::LogError("---------------IOS_LanguageType():"); }

void SDKFactory::PushPlat() { VendraLogger::LogError("---------------IOS_PushPlat():"); }

void SDKFactory::LogEventFlyer() {}

// Sets nothing up, so the wrappers work whether or not this has run.
void SDKFactory::Awake() { VendraLogger::LogError("SDKFactory awake"); }

void SDKFactory::GetFunction(SDKTYPE sdktype, std::optional<std::string> strParam) {
  // Holds a copy with "" standing for a missing text, for wrappers that take a plain string.
  // strParam stays intact, because the cases below still need to tell a missing text from an empty
  // one.
  const std::string text = strParam.value_or("");
  // There is no default label, which lets a compiler warn when a new enumerator has no case. A
  // number outside the enumeration, such as 1, matches nothing and falls out of the switch without
  // effect.
  switch (sdktype) {
    case SDKTYPE::PLATFORMTYPE: GetPlatformType(); return;
    case SDKTYPE::NOTICE: Notice(); return;
    case SDKTYPE::NOTICESTATE: NoticeState(); return;
    case SDKTYPE::POPAD: PopAD(); return;
    case SDKTYPE::BANNERAD: BannerAD(); return;
    case SDKTYPE::CLOSEBANNERAD: CloseBannerAD(); return;
    case SDKTYPE::GETVIDEOAD: GetVideoAD(); return;
    case SDKTYPE::PLAYVIDEOAD: PlayVideoAD(); return;
    case SDKTYPE::QessaDEBUG: QessaDebug(); return;
    case SDKTYPE::MUTE: GetMute(); return;
    case SDKTYPE::EVENT:
      // The test is for presence, not content: a missing text skips the call, but an empty string
      // that was passed in is still sent.
      if (strParam) EventStatistics(text);
      return;
    case SDKTYPE::EXITAPP: ExitApp(); return;
    case SDKTYPE::ISNOTICEBTN: ISNoticeButton(); return;
    // Passes the optional itself rather than text, since Login makes its own choice between the
    // two call forms.
    case SDKTYPE::LOGIN: Login(strParam); return;
    case SDKTYPE::LOGINOUT: LoginOut(); return;
    // The two share codes have no presence test, so a missing text goes out as one empty argument.
    case SDKTYPE::FACEBOOKSHARECIRCLE: ShareCircle(text); return;
    case SDKTYPE::FACEBOOKSHARECIRCLEVIDEO: ShareCircleVideo(text); return;
    case SDKTYPE::GETFRIEND: GetFriends(); return;
    case SDKTYPE::ADDFRIEND: AddFriends(); return;
    case SDKTYPE::CANCEL: Cancel(); return;
    case SDKTYPE::GameCenterUploadTheScore: GameCenterUploadTheScore(text); return;
    case SDKTYPE::GameCenterCall: GameCenterCall(); return;
    case SDKTYPE::LanguageType: LanguageTypeCall(); return;
    case SDKTYPE::IOS_PushPlat: PushPlat(); return;
    case SDKTYPE::PromoteHT: PromoteHT(); return;
    case SDKTYPE::GooglePlay_ShowAchievement: GetShowAchievement(); return;
    case SDKTYPE::GooglePlay_IncrementAchievement:
      if (strParam) GetIncrementAchievement(text);
      return;
    case SDKTYPE::GooglePlay_UnLockAchievement:
      if (strParam) GetUnLockAchievement(text);
      return;
    case SDKTYPE::GooglePlay_Leaderboards:
      if (strParam) GetLeaderboards(text);
      return;
    case SDKTYPE::GooglePlay_LeaderboardsScore:
      if (strParam) GetLeaderboardsScore(text);
      return;
    // These codes return without running a wrapper, so they leave no trace line either.
    case SDKTYPE::TestAndroid:
    case SDKTYPE::LogEventFlyer: return;
  }
}

}  // namespace korvath
