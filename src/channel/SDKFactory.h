#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvath {

/// The outgoing half of the bridge to the publisher's plug-in: one wrapper per plug-in operation, each writing
/// its trace line and making one static call on the publisher helper's class.
///
/// Nothing answers through a call; answers come later as messages to the channel helper. No call reports failure
/// to its caller: a failing call writes one trace line and returns. The game reaches these wrappers only through
/// the channel helper's request operations. A missing text (`std::nullopt`) is a null argument.
class SDKFactory {
 public:
  /// The plug-in's operation codes, for `GetFunction`.
  enum class SDKTYPE : int {
    PLATFORMTYPE = 0,
    NOTICE = 4,
    NOTICESTATE = 5,
    POPAD = 7,
    BANNERAD = 8,
    CLOSEBANNERAD = 9,
    GETVIDEOAD = 10,
    PLAYVIDEOAD = 11,
    QessaDEBUG = 12,
    MUTE = 13,
    EVENT = 14,
    EXITAPP = 15,
    ISNOTICEBTN = 16,
    LOGIN = 18,
    LOGINOUT = 19,
    FACEBOOKSHARECIRCLE = 20,
    FACEBOOKSHARECIRCLEVIDEO = 21,
    GETFRIEND = 22,
    ADDFRIEND = 23,
    CANCEL = 24,
    TestAndroid = 25,
    GameCenterUploadTheScore = 26,
    GameCenterCall = 27,
    LanguageType = 28,
    IOS_PushPlat = 29,
    PromoteHT = 30,
    LogEventFlyer = 32,
    GooglePlay_ShowAchievement = 33,
    GooglePlay_IncrementAchievement = 34,
    GooglePlay_UnLockAchievement = 35,
    GooglePlay_Leaderboards = 36,
    GooglePlay_LeaderboardsScore = 37,
  };

  /// The publisher helper's class, on which every call is made.
  static constexpr std::string_view kHelperClass = "com.vendra.helper.VendraHelper";

  static SDKFactory& Instance();

  /// Calls the static method `funcName` of the helper class; a failure is written as a trace line.
  static void AndroidPlugin(std::string_view funcName, std::vector<std::string> obj = {});

  void GetPlatformType();
  void Notice();
  void NoticeState();
  void PopAD();
  void BannerAD();
  void CloseBannerAD();
  void GetVideoAD();
  void PlayVideoAD();
  void QessaDebug();
  void GetMute();
  void EventStatistics(const std::string& strTmp);
  void ExitApp();
  void ISNoticeButton();
  void Login(std::optional<std::string> strParam = std::nullopt);
  void LoginOut();
  void ShareCircle(const std::string& strPath);
  void ShareCircleVideo(const std::string& strPath);
  void GetFriends();
  void AddFriends();
  void PromoteHT();
  void GetShowAchievement();
  void GetIncrementAchievement(const std::string& strParam);
  void GetUnLockAchievement(const std::string& strParam);
  void GetLeaderboards(const std::string& strParam);
  void GetLeaderboardsScore(const std::string& strParam);
  void test();

  // The channel has no such operation on this platform: these only trace.
  void Cancel();
  void GameCenterUploadTheScore(std::string_view strID);
  void GameCenterCall();
  void LanguageTypeCall();
  void PushPlat();
  void LogEventFlyer();
  /// Announces the factory in the trace.
  void Awake();

  /// Runs the wrapper of a code. Codes that carry a text do nothing without one; unknown codes do nothing.
  void GetFunction(SDKTYPE sdktype, std::optional<std::string> strParam = std::nullopt);

 private:
  SDKFactory() = default;
};

}  // namespace korvath
