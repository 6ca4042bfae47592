/*
 * Connects the game to a promotion plug-in on the phone and drives one promotion button. The
 * manager's Awake initialises the proxy, which hands the plug-in an activity and the name of its
 * scene object; answers arrive later as messages that fill the proxy's interstitial flag, icon
 * address and title. Calls to the promotion plug-in depend on the activity stored by Initialize.
 * Separately, SetupCustomAd fills the button with its caller's title and a downloaded picture, and
 * a click on the button is reported through the proxy.
 */
#include "channel/VendraPromotion.h"

#include "core/CoroutinesHolder.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/RawImage.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/input/Device.h"
#include "platform/plugins/PluginBridge.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "platform/support/Text.h"

namespace korvath {

KORVATH_COMPONENT(AndroidVendraPromotion);
KORVATH_COMPONENT(VendraCustomAd);
KORVATH_COMPONENT(VendraPromotionManager);

// Answers are matched to handlers by these texts, so each must stay exactly as the plug-in sends
// it, even if the C++ method is renamed.
void AndroidVendraPromotion::Describe(Fields& fields) {
  fields.Message("onPreparedFail", &AndroidVendraPromotion::onPreparedFail);
  fields.Message("onPreparedForInterstitialAD", &AndroidVendraPromotion::onPreparedForInterstitialAD);
  fields.Message("onPreparedForIconAD", &AndroidVendraPromotion::onPreparedForIconAD);
  fields.Message("onClickedCallback", &AndroidVendraPromotion::onClickedCallback);
  fields.Message("onStart", &AndroidVendraPromotion::onStart);
  fields.Message("onPause", &AndroidVendraPromotion::onPause);
  fields.Message("onResume", &AndroidVendraPromotion::onResume);
  fields.Message("onDestroy", &AndroidVendraPromotion::onDestroy);
}

void AndroidVendraPromotion::Initialize(bool isDebug) {
  _activity = PluginBridge::Call(kPlayerClass, "currentActivity");
  // An empty `_activity` doubles as the "not initialised" mark: the display, exposure and click
  // calls test it and log an error instead of reaching the plug-in.
  if (_activity.empty()) {
    Log::Error("Unable to get 'currentActivity'");
    return;
  }
  PluginBridge::Call(kPluginClass, "VendraPromoInit", {_activity, isDebug ? "1" : "0", GetGameObject().Name()});
}

void AndroidVendraPromotion::DisplayInterstitialAd() {
  if (_activity.empty()) {
    Log::Error("Activity is not initialized yet!");
    return;
  }
  // The flag is raised by `onPreparedForInterstitialAD`, so a call made before that answer is
  // refused here.
  if (!_isInterstitialAdAvailable) {
    Log::Error("Interstitial ad is unavailable!");
    return;
  }
  PluginBridge::Call(kPluginClass, "showInterstitialPromo", {_activity});
}

void AndroidVendraPromotion::OnCustomAdDisplayedCallback() {
  if (_activity.empty()) {
    Log::Error("Activity is not initialized yet!");
    return;
  }
  PluginBridge::Call(kPluginClass, "onIconTitlePromoExpose", {_activity});
}

void AndroidVendraPromotion::OnCustomAdClickedCallback() {
  if (_activity.empty()) {
    Log::Error("Activity is not initialized yet!");
    return;
  }
  PluginBridge::Call(kPluginClass, "onIconTitlePromoClicked", {_activity});
}

// The code "0" means no failure. An empty code or "null" starts initialisation again, always with
// debug off; other codes are only logged and leave the proxy as it is.
void AndroidVendraPromotion::onPreparedFail(std::string errorcode) {
  if (errorcode == "0") return;
  Log::Error("Preparation failed with code: {}", errorcode);
  if (errorcode.empty() || errorcode == "null") Initialize(false);
}

void AndroidVendraPromotion::onPreparedForInterstitialAD() {
  Log::Info("OnPreparedInterstitialAd");
  _isInterstitialAdAvailable = true;
}

// Expects exactly two pieces around one '&': "icon&Gift" gives the address "icon" and the title
// "Gift". An address that itself contains '&' makes three or more pieces and is rejected, and the
// values of an earlier answer then stay in place.
void AndroidVendraPromotion::onPreparedForIconAD(std::string data) {
  Log::Info("OnPreparedForIconAD: {}", data);
  std::vector<std::string> parts = Text::Split(data, '&');
  if (parts.size() != 2) {
    Log::Error("Incorrect custom ad data: {}", data);
    return;
  }
  _customAdIconUrl = std::move(parts[0]);
  _customAdTitle = std::move(parts[1]);
}

void AndroidVendraPromotion::onClickedCallback(std::string code) {
  if (code != "0") Log::Error("CustomAd click handling failed with code: {}", code);
}

void AndroidVendraPromotion::onStart(std::string) {}
void AndroidVendraPromotion::onPause(std::string) {}
void AndroidVendraPromotion::onResume(std::string) {}
// Goes to the advertising plug-in's class, not the promotion's, and needs no activity.
void AndroidVendraPromotion::onDestroy(std::string) { PluginBridge::Call(kAdPluginClass, "AdDestroy"); }

void EditorVendraPromotion::Initialize(bool) {
  Log::Info("Initializing EditorVendraPromotion. Nothing actually happens...");
}
void EditorVendraPromotion::DisplayInterstitialAd() { Log::Info("Interstitial ads are unavailable from editor!"); }
void EditorVendraPromotion::OnCustomAdDisplayedCallback() {
  Log::Info("Raising OnCustomAdDisplayedCallback from editor. Nothing happens...");
}
void EditorVendraPromotion::OnCustomAdClickedCallback() {
  Log::Info("Raising OnCustomAdClickedCallback from editor. Nothing happens...");
}

void VendraCustomAd::Describe(Fields& fields) {
  // The base class goes first so that the button's own fields are described along with the two
  // added here.
  ButtonComponent::Describe(fields);
  fields("_icon", _icon);
  fields("_titleLabel", _titleLabel);
}

std::shared_ptr<RenderTexture> VendraCustomAd::Picture() const { return _icon ? _icon->Texture() : nullptr; }
// Without an icon the picture is dropped silently; SetTitle treats a missing label the same way.
void VendraCustomAd::SetPicture(std::shared_ptr<RenderTexture> picture) {
  if (_icon) _icon->SetTexture(std::move(picture));
}
std::string VendraCustomAd::Title() const { return _titleLabel ? _titleLabel->Text() : std::string(); }
void VendraCustomAd::SetTitle(std::string title) {
  if (_titleLabel) _titleLabel->SetText(std::move(title));
}

void VendraPromotionManager::Describe(Fields& fields) { fields("_customAd", _customAd); }

// The proxy is static and created on demand, so callers need not wait for Awake. A fresh component
// has no activity yet, and its plug-in calls are refused until Initialize has run.
IVendraPromotionProxy& VendraPromotionManager::PromotionProxy() {
  if (!_promotionProxy) _promotionProxy = &Instance().GetGameObject().AddComponent<AndroidVendraPromotion>();
  return *_promotionProxy;
}

void VendraPromotionManager::Awake() {
  MonoSingleton::Awake();
  // Only the instance the singleton settled on goes further; a duplicate neither initialises the
  // plug-in nor listens for clicks.
  if (&Instance() != this) return;
  PromotionProxy().Initialize(IsDebugMode);
  if (_customAd) _customAd->Click.Add(this, &VendraPromotionManager::CustomAdOnClick);
}

void VendraPromotionManager::OnDestroy() {
  MonoSingleton::OnDestroy();
  // Undoes the subscription made in Awake, so the button does not keep calling a destroyed
  // manager.
  if (_customAd) _customAd->Click.Remove(this, &VendraPromotionManager::CustomAdOnClick);
}

void VendraPromotionManager::SetupCustomAd(const std::string& url, std::string title, std::function<void()> callback) {
  VendraPromotionManager& manager = Instance();
  if (!manager._customAd) return;
  manager._customAd->SetTitle(std::move(title));
  // The download may end after the manager is destroyed, so the callback holds a `Ref` and tests
  // it before touching any member.
  Ref<VendraPromotionManager> self(&manager);
  CoroutinesHolder::Instance().DownloadImageCoroutine(
      url, [self, callback = std::move(callback)](std::shared_ptr<RenderTexture> picture) {
        // A failed download arrives as a null picture. It ends here, with the new title already
        // set but without showing the button or running `callback`.
        if (!self || !picture || !self->_customAd) return;
        self->_texture2D = std::move(picture);
        self->_customAd->SetPicture(self->_texture2D);
        self->_customAd->Show();
        if (callback) callback();
      });
}

bool VendraPromotionManager::IsNetworkAvailable(const std::string& interfaces) {
  return Device::InternetReachability(interfaces) != Device::NetworkReachability::NotReachable;
}

void VendraPromotionManager::CustomAdOnClick(ButtonComponent&) { PromotionProxy().OnCustomAdClickedCallback(); }

}  // namespace korvath
