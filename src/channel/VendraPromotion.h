#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/MonoSingleton.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/ButtonComponent.h"

namespace korvath {

class Label;
class RawImage;
class RenderTexture;

/// The publisher's cross-promotion as the game sees it: interstitials and a custom promotion (an icon with a title).
class IVendraPromotionProxy {
 public:
  virtual ~IVendraPromotionProxy() = default;
  virtual bool IsInterstitialAdAvailable() const = 0;
  virtual bool IsCustomAdAvailable() const = 0;
  virtual std::string CustomAdIconUrl() const = 0;
  virtual std::string CustomAdTitle() const = 0;
  virtual void Initialize(bool isDebug) = 0;
  virtual void DisplayInterstitialAd() = 0;
  virtual void OnCustomAdDisplayedCallback() = 0;
  virtual void OnCustomAdClickedCallback() = 0;
};

/// The promotion plug-in over the phone's bridge; its answers come back as messages to this component's object.
class AndroidVendraPromotion final : public Component, public IVendraPromotionProxy {
 public:
  static constexpr std::string_view kPluginClass = "com.vendra.promo.plugin.VendraPromoPluginActivity";
  /// The phone's player class, whose "currentActivity" names the running activity.
  static constexpr std::string_view kPlayerClass = "com.korvath.player.KorvathPlayerActivity";
  /// The advertising plug-in's activity, told when the promotion's activity goes away.
  static constexpr std::string_view kAdPluginClass = "com.vendra.ads.plugin.VendraAdPluginActivity";

  bool IsInterstitialAdAvailable() const override { return _isInterstitialAdAvailable; }
  bool IsCustomAdAvailable() const override { return !_customAdIconUrl.empty() && !_customAdTitle.empty(); }
  std::string CustomAdIconUrl() const override { return _customAdIconUrl; }
  std::string CustomAdTitle() const override { return _customAdTitle; }
  void Initialize(bool isDebug) override;
  void DisplayInterstitialAd() override;
  void OnCustomAdDisplayedCallback() override;
  void OnCustomAdClickedCallback() override;

  // Answers of the plug-in.
  void onPreparedFail(std::string errorcode);
  void onPreparedForInterstitialAD();
  void onPreparedForIconAD(std::string data);
  void onClickedCallback(std::string code);
  void onStart(std::string data);
  void onPause(std::string data);
  void onResume(std::string data);
  void onDestroy(std::string data);

  void Describe(Fields& fields) override;

 private:
  std::string _activity;  // empty until initialised
  bool _isInterstitialAdAvailable = false;
  std::string _customAdIconUrl, _customAdTitle;
};

/// A proxy that does nothing but say so, for runs without the plug-in.
class EditorVendraPromotion final : public IVendraPromotionProxy {
 public:
  bool IsInterstitialAdAvailable() const override { return false; }
  bool IsCustomAdAvailable() const override { return false; }
  std::string CustomAdIconUrl() const override { return {}; }
  std::string CustomAdTitle() const override { return {}; }
  void Initialize(bool isDebug) override;
  void DisplayInterstitialAd() override;
  void OnCustomAdDisplayedCallback() override;
  void OnCustomAdClickedCallback() override;
};

/// The custom promotion's button: an icon, a picture fetched from the web shown whole, and a title.
class VendraCustomAd final : public ButtonComponent {
 public:
  std::shared_ptr<RenderTexture> Picture() const;
  void SetPicture(std::shared_ptr<RenderTexture> picture);
  std::string Title() const;
  void SetTitle(std::string title);

  void Describe(Fields& fields) override;

 private:
  Ref<RawImage> _icon;
  Ref<Label> _titleLabel;
};

/// Owns the custom promotion's button and talks to the promotion plug-in. In this game the promotion is set up
/// and listens, but never shows anything.
class VendraPromotionManager final : public MonoSingleton<VendraPromotionManager> {
 public:
  static constexpr bool IsDebugMode = false;

  static bool TryDisplayInterstitialAd() { return false; }
  static bool TryDisplayCustomAd() { return false; }
  static void HideCustomAd(bool /*immediate*/ = false) {}
  /// The proxy, made on first use on the manager's own object.
  static IVendraPromotionProxy& PromotionProxy();

  /// Fills the custom button: the title at once, then the icon fetched from `url`; once the icon has come, the
  /// button shows and `callback` runs. A failed fetch leaves the button hidden. Nothing in the game starts it.
  static void SetupCustomAd(const std::string& url, std::string title, std::function<void()> callback);
  /// Whether the machine reaches the network at all, by a carrier's data network or otherwise.
  static bool IsNetworkAvailable(const std::string& interfaces = "/sys/class/net");

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void CustomAdOnClick(ButtonComponent& buttonComponent);

  Ref<VendraCustomAd> _customAd;
  std::shared_ptr<RenderTexture> _texture2D;  // the custom promotion's fetched icon
  static inline Ref<AndroidVendraPromotion> _promotionProxy;
};

}  // namespace korvath
