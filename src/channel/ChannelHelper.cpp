/*
 * Stands between the game and the channel's SDK: most methods write a trace line and pass the call
 * to SDKFactory. Those requests return nothing; answers come in as named messages, which Describe
 * binds to the callback methods. Awake publishes the shared instance, asks for language and
 * platform and prepares the text database. From then on Update repeats the video request until
 * `AdVdioSwitch` is set, and keeps the debug button in step with the logger's debug state. A few
 * helpers, such as the level number parser, work without the SDK.
 */
#include "channel/ChannelHelper.h"

#include <fmt/format.h>

#include <charconv>

#include "channel/SDKFactory.h"
#include "channel/TextDatabase.h"
#include "channel/VendraLogger.h"
#include "platform/canvas/Button.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/content/Templates.h"
#include "platform/input/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Preferences.h"
#include "platform/support/Log.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(ChannelHelper);

namespace {

// Seconds of accumulated physics-step length between two readiness requests.
constexpr float kVideoPollPeriod = 5;

}  // namespace

void ChannelHelper::PopAD() {
  // Trace lines like this one go out through LogError although they report ordinary calls, so such
  // an entry is not in itself a sign of failure.
  VendraLogger::LogError("----------Ludra_PopAD():");
  SDKFactory::Instance().PopAD();
}

void ChannelHelper::BannerAD() {
  VendraLogger::LogError("----------Ludra_BannerAD():");
  SDKFactory::Instance().BannerAD();
}

void ChannelHelper::CloseBannerAD() {
  VendraLogger::LogError("----------Ludra_CloseBannerAD():");
  SDKFactory::Instance().CloseBannerAD();
}

// Forwarded without a trace line, as are the leaderboard score and IOS_PushPlat, so these calls
// cannot be followed in the log from here.
void ChannelHelper::PlayVideoAD() { SDKFactory::Instance().PlayVideoAD(); }

void ChannelHelper::GetVideoAD() {
  VendraLogger::LogError("----------Ludra_GetVideoAD():");
  SDKFactory::Instance().GetVideoAD();
}

void ChannelHelper::EventStatistics(std::optional<std::string> strParam) {
  VendraLogger::LogError("----------Ludra_EventStatistics():" + strParam.value_or(""));
  // A missing parameter is logged as empty text and goes no further, while an empty string that is
  // present is still forwarded.
  if (strParam) SDKFactory::Instance().EventStatistics(*strParam);
}

void ChannelHelper::ExitApp() {
  VendraLogger::LogError("----------Ludra_ExitApp():");
  SDKFactory::Instance().ExitApp();
}

void ChannelHelper::Login() {
  VendraLogger::LogError("----------Ludra_Login():");
  SDKFactory::Instance().Login();
}

void ChannelHelper::Login(std::optional<std::string> strParam) {
  // The text must be logged before the move below, which may leave the parameter empty. Unlike
  // EventStatistics, this overload passes a missing value on to the factory.
  VendraLogger::LogError("----------Ludra_Login():" + strParam.value_or(""));
  SDKFactory::Instance().Login(std::move(strParam));
}

void ChannelHelper::LoginOut() {
  VendraLogger::LogError("----------Ludra_LoginOut():");
  SDKFactory::Instance().LoginOut();
}

void ChannelHelper::GetPlatformType() {
  VendraLogger::LogError("------------Ludra_GetPlatformType():");
  SDKFactory::Instance().GetPlatformType();
}

void ChannelHelper::GetLanguageType() {
  VendraLogger::LogError("------------Ludra_GetLanguageType():");
  SDKFactory::Instance().LanguageTypeCall();
}

// Also the click handler that ShowDebugButton attaches to the debug button.
void ChannelHelper::QessaPOPAdDebug() {
  VendraLogger::LogError("----------Ludra_QessaPOPAdDebug():");
  SDKFactory::Instance().QessaDebug();
}

void ChannelHelper::Notice() {
  VendraLogger::LogError("------------Ludra_Notice():");
  SDKFactory::Instance().Notice();
}

void ChannelHelper::NoticeState() {
  VendraLogger::LogError("------------Ludra_NoticeState():");
  SDKFactory::Instance().NoticeState();
}

void ChannelHelper::ISNoticeButton() {
  VendraLogger::LogError("------------Ludra_ISNoticeButton():");
  SDKFactory::Instance().ISNoticeButton();
}

void ChannelHelper::PromoteHT() {
  VendraLogger::LogError("----------Ludra_PromoteHT():");
  SDKFactory::Instance().PromoteHT();
}

void ChannelHelper::GetMute() {
  VendraLogger::LogError("----------Ludra_GetMute():");
  SDKFactory::Instance().GetMute();
}

void ChannelHelper::FaceBookShareCircle(const std::string& strParam) {
  VendraLogger::LogError("----------Ludra_ShareCircle():" + strParam);
  SDKFactory::Instance().ShareCircle(strParam);
}

void ChannelHelper::FaceBookShareCircleVideo(const std::string& strParam) {
  VendraLogger::LogError("----------Ludra_ShareCircleVideo():" + strParam);
  SDKFactory::Instance().ShareCircleVideo(strParam);
}

void ChannelHelper::GetFriends() {
  VendraLogger::LogError("-----------Ludra_GetFriends():");
  SDKFactory::Instance().GetFriends();
}

void ChannelHelper::AddFriends() {
  VendraLogger::LogError("-----------Ludra_AddFriends():");
  SDKFactory::Instance().AddFriends();
}

void ChannelHelper::GooglePlayShowAchievement() {
  VendraLogger::LogError("---------Ludra_ShowAchievement() :");
  SDKFactory::Instance().GetShowAchievement();
}

void ChannelHelper::GooglePlayIncrementAchievement(std::string_view type, std::string_view score) {
  // The factory takes both values in one string: "wins" and "10" become "wins|10". The bar is the
  // separator, so a type that contains one would blur the split.
  std::string joined = std::string(type) + "|" + std::string(score);
  VendraLogger::LogError("---------Ludra_IncrementAchievement() :" + joined);
  SDKFactory::Instance().GetIncrementAchievement(joined);
}

void ChannelHelper::GooglePlayUnLockAchievement(std::optional<std::string> type) {
  VendraLogger::LogError("----------Ludra_UnLockAchievement----- " + type.value_or(""));
  // As in EventStatistics, a missing type is logged but not forwarded; the leaderboard call below
  // does the same.
  if (type) SDKFactory::Instance().GetUnLockAchievement(*type);
}

void ChannelHelper::GooglePlayShowLeaderboards(std::optional<std::string> type) {
  VendraLogger::LogError("----Ludra_ShowLeaderboards():" + type.value_or(""));
  if (type) SDKFactory::Instance().GetLeaderboards(*type);
}

void ChannelHelper::GooglePlayShowLeaderboardsScore(std::string_view type, std::string_view score) {
  // Uses the same "type|score" form as the achievement call.
  SDKFactory::Instance().GetLeaderboardsScore(std::string(type) + "|" + std::string(score));
}

void ChannelHelper::GameCenterUploadTheScore(std::string_view strID) {
  // The text begins with a blank and a bar, so an id of "42" is sent as " |42".
  const std::string suffix = " |" + std::string(strID);
  VendraLogger::LogError("------------Ludra_GameCenterUploadTheScore():" + suffix);
  SDKFactory::Instance().GameCenterUploadTheScore(suffix);
}

void ChannelHelper::GameCenteCall() {
  VendraLogger::LogError("------------Ludra_GameCenteCall():");
  SDKFactory::Instance().GameCenterCall();
}

void ChannelHelper::IOS_PushPlat() { SDKFactory::Instance().PushPlat(); }

void ChannelHelper::logEventFlyer() {
  VendraLogger::LogError("------------Ludra_logEventFlyer():");
  SDKFactory::Instance().GameCenterUploadTheScore("");
}

void ChannelHelper::GetTestAndroid() { VendraLogger::LogError("------------Ludra_GetTestAndroid():"); }

bool ChannelHelper::IsNetWork(const std::string& interfaces) {
  // Only a connection through the local network counts; any other answer writes an error line and
  // gives false.
  if (Device::InternetReachability(interfaces) == Device::NetworkReachability::ReachableViaLocalAreaNetwork)
    return true;
  Log::Error("---------VendraHelper.VendraIsNetWork():false");
  return false;
}

// Reads the number between the first and the second underscore: for "level_12_boss" the first is
// at index 5, the rest is "12_boss", and the cut leaves "12". Without a second underscore, as in
// "level_12", the whole rest is used.
int ChannelHelper::GetLevelId(std::string_view levelName) {
  const size_t first = levelName.find('_');
  if (first == std::string_view::npos) return 0;
  std::string_view part = levelName.substr(first + 1);
  part = part.substr(0, part.find('_'));
  int id = 0;
  // Parsing stops at the first character that is not a digit, so "7b" gives 7. Text without a
  // leading number, or a number too large for int, leaves 0, the same result as a name without an
  // underscore.
  std::from_chars(part.data(), part.data() + part.size(), id);
  return id;
}

Wait ChannelHelper::WaitForTime(float fSleep) {
  VendraLogger::LogError(fmt::format("------------WaitForTime():{}", fSleep));
  // The delay is not spent in this method; the caller receives a Wait to act on.
  return Wait::Seconds(fSleep);
}

void ChannelHelper::Awake() {
  // Set before the requests below, so that code reached through them already finds the instance.
  Instance = this;
  GetGameObject().MarkPersistent();
  GetLanguageType();
  GetPlatformType();
  TextDatabase::GetInstance().Init();
  // Written on every Awake, so a value stored by an earlier run does not carry over.
  Preferences::SetInt("ShowBanner", 0);
}

void ChannelHelper::Update() {
  if (Input::GetKeyDown(Key::Alpha1)) ExitApp();
  if (Input::GetKeyDown(Key::Alpha2)) GetChannelIDCallBack("vd003");  // a stand-in for the plug-in's answer
  // Runs every frame, which is affordable because the call returns at once while the button
  // already matches the debug state.
  ShowDebugButton(VendraLogger::Debug());
  // While the switch is on, the counter stands still and keeps its value; when it goes off,
  // counting resumes from there.
  if (AdVdioSwitch) return;
  // Each frame adds one fixed step, not the time that really passed. With a step of 0.02 the limit
  // of 5 takes about 250 frames, roughly 4.2 seconds at 60 frames per second, so the real pause
  // depends on the frame rate.
  isMediaTime += Time::FixedDeltaTime();
  if (isMediaTime >= kVideoPollPeriod) {
    GetVideoAD();
    isMediaTime = 0;
  }
}

void ChannelHelper::ShowDebugButton(bool shown) {
  // Whether `_debugButton` holds an object is the only record of the current state; no separate
  // flag has to be kept in line with it.
  if (shown == static_cast<bool>(_debugButton)) return;
  if (!shown) {
    Destroy(_debugButton.Get());
    // Cleared at once, so the next call sees no button whenever the destruction itself takes
    // effect.
    _debugButton.Reset();
    return;
  }
  GameObject* authored = Templates::Get(kDebugButton);
  // `_debugButton` stays empty in this case, so the next frame's call tries again.
  if (!authored) return;  // its faults are logged
  GameObject& button = Instantiate(*authored);
  // This component is marked persistent in Awake, so the button it refers to gets the same
  // treatment.
  button.MarkPersistent();
  _debugButton = &button;
  // If the named child or its Button component is absent, the button object is still shown, only
  // without a click handler.
  if (Transform* found = button.GetTransform().Find("QSDebugAD"))
    if (auto* control = found->GetGameObject().GetComponent<Button>())
      control->Clicked.Add(this, &ChannelHelper::QessaPOPAdDebug);
}

void ChannelHelper::Describe(Fields& fields) {
  // The strings are the names by which a sender addresses these methods, so they are a contract
  // with the other side: a method may be renamed freely, but its string has to stay. A callback
  // without an entry here cannot be reached by message.
  fields.Message("GetVideoADCallBack", &ChannelHelper::GetVideoADCallBack);
  fields.Message("PlayVideoADEndCallBack", &ChannelHelper::PlayVideoADEndCallBack);
  fields.Message("ExitAppCallBack", &ChannelHelper::ExitAppCallBack);
  fields.Message("NoticeStateCallBack", &ChannelHelper::NoticeStateCallBack);
  fields.Message("SetDebugCallBack", &ChannelHelper::SetDebugCallBack);
  fields.Message("GetPlatformTypeCallBack", &ChannelHelper::GetPlatformTypeCallBack);
  fields.Message("GetGameIDCallBack", &ChannelHelper::GetGameIDCallBack);
  fields.Message("GetChannelIDCallBack", &ChannelHelper::GetChannelIDCallBack);
  fields.Message("Current_IDFACallBack", &ChannelHelper::Current_IDFACallBack);
  fields.Message("GetSIMTypeCallBack", &ChannelHelper::GetSIMTypeCallBack);
  fields.Message("GetVersionCallBack", &ChannelHelper::GetVersionCallBack);
  fields.Message("GetLanguageTypeCallBack", &ChannelHelper::GetLanguageTypeCallBack);
  fields.Message("PhoneStateCallBack", &ChannelHelper::PhoneStateCallBack);
  fields.Message("LoadEvent", &ChannelHelper::LoadEvent);
  fields.Message("NoticeCallBack", &ChannelHelper::NoticeCallBack);
  fields.Message("ISNoticeButtonCallBack", &ChannelHelper::ISNoticeButtonCallBack);
  fields.Message("PopADCallBack", &ChannelHelper::PopADCallBack);
  fields.Message("BannerADCallBack", &ChannelHelper::BannerADCallBack);
  fields.Message("EventStatisticsCallBack", &ChannelHelper::EventStatisticsCallBack);
  fields.Message("GetMuteCallBack", &ChannelHelper::GetMuteCallBack);
  fields.Message("LoginCallBack", &ChannelHelper::LoginCallBack);
  fields.Message("LoginOutCallBack", &ChannelHelper::LoginOutCallBack);
  fields.Message("ShareCircleCallBack", &ChannelHelper::ShareCircleCallBack);
  fields.Message("GetFriendsCallBack", &ChannelHelper::GetFriendsCallBack);
  fields.Message("AddFriendsCallBack", &ChannelHelper::AddFriendsCallBack);
  fields.Message("GetTestAndroidCallBack", &ChannelHelper::GetTestAndroidCallBack);
  fields.Message("LoadScene", &ChannelHelper::LoadScene);
  fields.Message("GamePauseCallBack", &ChannelHelper::GamePauseCallBack);
  fields.Message("UnLock", &ChannelHelper::UnLock);
}

}  // namespace korvath
