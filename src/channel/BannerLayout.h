#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Button;
class RectTransform;

/// Lifts screens, panels and close buttons once at start so that the publisher's banner along the bottom of the
/// screen covers nothing the player needs; only while nothing has been bought. The offsets are fixed canvas
/// units, set rather than added. An element the scene does not have is passed over.
class SetUIPostion final : public Component {
 public:
  static inline Ref<SetUIPostion> Install;

  void InitAdPos();
  /// Takes the banner's room back (for a banner gone for good; nothing in the game asks for it).
  void ResetPos();

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Start() override;

  Ref<RectTransform> ScrollInterface, ChestPanel, ChestWindow, StartScreen, ArmorWindow, GameOverScreen, TowerScreen,
      DailyQuestsWindow, ShopWindow, KingsChestWindow, AdRewardWindow, TutorialController, SettingsWindow,
      ProgressSavingSystemView, AdventuresWindow;
  Ref<RectTransform> WeaponPalette, BotPanel, FollowerWindowClose, ConfirmationDialogClose, NotEnoughCrownsClose,
      TempOfferWindowClose, SummerPackWindowClose, WinterPackWindowClose, GlobalClose, DownhillEnergyBar, EquipButton,
      TournamentsWindowClose;
  Ref<RectTransform> _WeaponPalette, _BotPanel, _FollowerWindowClose, _ConfirmationDialogClose, _NotEnoughCrownsClose,
      _TempOfferWindowClose, _SummerPackWindowClose, _WinterPackWindowClose, _GlobalClose, _DownhillEnergyBar,
      _EquipButton, _TournamentsWindowClose;
  // The authored offsets of the cached elements, which a reset gives back.
  struct Authored {
    Ref<RectTransform>* element;
    glm::vec2 offsetMin{0, 0}, offsetMax{0, 0};
  };
  std::vector<Authored> _authored;
};

/// Four buttons that open the publisher's and the studio's legal pages in the browser.
class PrivacyWindow final : public Component {
 public:
  void VendraPrivacyButtonOnClicked();
  void TessmarkPrivacyButtonOnClicked();
  void TermOfServiceButtonOnClicked();
  void AdvertisingChoicesButtonOnClicked();

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void Open(const std::string& site, const char* page);

  Ref<Button> _vendraPrivacyButton, _tessmarkPrivacyButton, _termOfServiceButton, _advertisingChoicesButton;
  // Scheme and host of the publisher's games site and of the studio's site.
  std::string _publisherSite = "https://games.vendra.example";
  std::string _studioSite = "https://tessmark.example";
};

}  // namespace korvath
