#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Wait.h"

namespace korvath {

/// The game side of the publisher's plug-in.
///
/// Its static request operations are how the game asks the plug-in for adverts, analytics, notices, the exit
/// flow and sign-in; each writes its trace line and forwards to one `SDKFactory` wrapper. The plug-in answers
/// later, between frames, with a message to the object named `kObjectName` that carries this component; the
/// answer operations below receive them. While no rewarded video is ready the component polls the plug-in for
/// one every 5 s of accumulated physics-step length. While the traces are on it shows the publisher's debug button.
class ChannelHelper final : public Component {
 public:
  /// The scene object the plug-in addresses its answers to.
  static constexpr std::string_view kObjectName = "ChannelHelper";

  // What the plug-in reported; nothing in the game reads these but the readiness flag.
  static inline Ref<ChannelHelper> Instance;
  static inline std::string Current_PlatformType = "Google";
  static inline std::string Current_SIMCardType = "CT";
  static inline std::string Current_GameID = "vendra046001";
  static inline std::string Current_ChannelID = "vd004";
  static inline std::string Current_IdfaID = "null";
  static inline std::string strVersion = "1.0.2";
  static inline std::string Current_LanguageType = "English";
  static inline int IsAnnouncementButtonSwitch = 0;
  /// A rewarded video is ready to play.
  static inline bool AdVdioSwitch = false;
  static inline std::string m_PhoneStatic;
  static inline bool Switch = false;
  static inline Event<> VendraLoadData;

  static constexpr bool MobilePhonePlatform = false;

  // Requests to the plug-in.
  static void PopAD();
  static void BannerAD();
  static void CloseBannerAD();
  static void PlayVideoAD();
  static void GetVideoAD();
  static void EventStatistics(std::optional<std::string> strParam);
  static void ExitApp();
  static void Login();
  static void Login(std::optional<std::string> strParam);
  static void LoginOut();
  static void GetPlatformType();
  static void GetLanguageType();
  static void Notice();
  static void NoticeState();
  static void ISNoticeButton();
  static void PromoteHT();
  static void GetMute();
  static void FaceBookShareCircle(const std::string& strParam);
  static void FaceBookShareCircleVideo(const std::string& strParam);
  static void GetFriends();
  static void AddFriends();
  static void GooglePlayShowAchievement();
  static void GooglePlayIncrementAchievement(std::string_view type, std::string_view score);
  static void GooglePlayUnLockAchievement(std::optional<std::string> type);
  static void GooglePlayShowLeaderboards(std::optional<std::string> type);
  static void GooglePlayShowLeaderboardsScore(std::string_view type, std::string_view score);
  static void GameCenterUploadTheScore(std::string_view strID);
  static void GameCenteCall();
  static void logEventFlyer();
  static void GetTestAndroid();
  void IOS_PushPlat();

  /// Whether the machine reaches the network through Wi-Fi or a cable rather than a carrier's data network: some
  /// interface of `interfaces` other than the loopback and mobile-broadband ones is up. Otherwise it writes
  /// "---------VendraHelper.VendraIsNetWork():false" to the error log (whether the publisher's traces are on or
  /// not) and answers false.
  static bool IsNetWork(const std::string& interfaces = "/sys/class/net");
  /// The number after the first underscore of a level's name ("Level_12" gives 12), or 0 without one.
  static int GetLevelId(std::string_view levelName);
  /// Traces the pause, then gives the wait of that many seconds of game time for a routine to start on.
  static Wait WaitForTime(float fSleep);

  // Answers from the plug-in.
  void GetVideoADCallBack(std::string strParam);
  void PlayVideoADEndCallBack(std::string strParam);
  void ExitAppCallBack(std::string strParam);
  void NoticeStateCallBack(std::string strParam);
  void SetDebugCallBack(std::string strParam);
  void GetPlatformTypeCallBack(std::string strParam);
  void GetGameIDCallBack(std::string strParam);
  void GetChannelIDCallBack(std::string strParam);
  void Current_IDFACallBack(std::string strParam);
  void GetSIMTypeCallBack(std::string strParam);
  void GetVersionCallBack(std::string strParam);
  void GetLanguageTypeCallBack(std::string strParam);
  void PhoneStateCallBack(std::string strParam);
  void LoadEvent();
  void NoticeCallBack(std::string strParam);
  void ISNoticeButtonCallBack(std::string strParam);
  void PopADCallBack(std::string strParam);
  void BannerADCallBack(std::string strParam);
  void EventStatisticsCallBack(std::string strParam);
  void GetMuteCallBack(std::string strParam);
  void LoginCallBack(std::string strParam);
  void LoginOutCallBack();
  void ShareCircleCallBack(std::string strParam);
  void GetFriendsCallBack(std::string strParam);
  void AddFriendsCallBack(std::string strParam);
  void GetTestAndroidCallBack(std::string tip);
  void LoadScene(std::string strParam);
  void GamePauseCallBack(std::string strParam);
  void UnLock(std::string type);

  void Describe(Fields& fields) override;

  /// The readiness poll's accumulator, in seconds of physics-step length.
  float MediaTime() const { return isMediaTime; }

  /// Test hook: the first-notice flag back to its start value.
  static void ResetFirstNotice() { bFirstNotice = true; }

 private:
  void Awake() override;
  void Update() override;
  void QessaPOPAdDebug();
  /// The publisher's debug button (the template `kDebugButton`), on while the channel's traces are.
  void ShowDebugButton(bool shown);

  static constexpr std::string_view kDebugButton = "channel/debug_button";

  static inline bool bFirstNotice = true;
  float isMediaTime = 0;
  Ref<GameObject> _debugButton;
};

}  // namespace korvath
