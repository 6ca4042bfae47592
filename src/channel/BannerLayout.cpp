/*
 * Moves interface elements up to make room for a banner and, in a separate component, opens legal
 * pages from buttons. SetUIPostion handles two groups: screens, whose bottom offset is simply set
 * and later zeroed, and cached elements, whose authored offsets Awake records so that ResetPos can
 * restore them. Awake has to record before Start applies the lifted layout. PrivacyWindow connects
 * its button handlers in Awake, disconnects them in OnDestroy, and sends every click through Open
 * to the link plug-in.
 */
#include "channel/BannerLayout.h"

#include "core/data/GameData.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/plugins/PluginBridge.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(SetUIPostion);
KORVATH_COMPONENT(PrivacyWindow);

namespace {

// Replaces the whole lower-left offset, not just its height: a minimum of (12, 30) with y = 100
// becomes (0, 100). The upper-right offset is kept.
void SetBottom(Ref<RectTransform>& element, float y) {
  if (element) element->SetOffsets({0, y}, element->OffsetMax());
}
// Unlike SetBottom, this keeps both horizontal offsets. Without a `top` the upper offset stays
// too: minimum (12, 30) and maximum (40, 80) with bottom 130 become (12, 130) and (40, 80).
void SetVertical(Ref<RectTransform>& element, float bottom, std::optional<float> top) {
  if (!element) return;
  const glm::vec2 min = element->OffsetMin(), max = element->OffsetMax();
  element->SetOffsets({min.x, bottom}, {max.x, top ? *top : max.y});
}

}  // namespace

void SetUIPostion::Describe(Fields& fields) {
  // Each entry pairs a field's text name with the member it fills. A new element needs an entry
  // here, and also a place in InitAdPos and ResetPos if it is to be lifted and put back.
  for (auto [name, ref] : std::initializer_list<std::pair<const char*, Ref<RectTransform>*>>{
           {"ScrollInterface", &ScrollInterface},
           {"ChestPanel", &ChestPanel},
           {"ChestWindow", &ChestWindow},
           {"StartScreen", &StartScreen},
           {"ArmorWindow", &ArmorWindow},
           {"GameOverScreen", &GameOverScreen},
           {"TowerScreen", &TowerScreen},
           {"DailyQuestsWindow", &DailyQuestsWindow},
           {"ShopWindow", &ShopWindow},
           {"KingsChestWindow", &KingsChestWindow},
           {"AdRewardWindow", &AdRewardWindow},
           {"TutorialController", &TutorialController},
           {"SettingsWindow", &SettingsWindow},
           {"ProgressSavingSystemView", &ProgressSavingSystemView},
           {"AdventuresWindow", &AdventuresWindow},
           {"WeaponPalette", &WeaponPalette},
           {"BotPanel", &BotPanel},
           {"FollowerWindowClose", &FollowerWindowClose},
           {"ConfirmationDialogClose", &ConfirmationDialogClose},
           {"NotEnoughCrownsClose", &NotEnoughCrownsClose},
           {"TempOfferWindowClose", &TempOfferWindowClose},
           {"SummerPackWindowClose", &SummerPackWindowClose},
           {"WinterPackWindowClose", &WinterPackWindowClose},
           {"GlobalClose", &GlobalClose},
           {"DownhillEnergyBar", &DownhillEnergyBar},
           {"EquipButton", &EquipButton},
           {"TournamentsWindowClose", &TournamentsWindowClose},
       })
    fields(name, *ref).Optional();
}

void SetUIPostion::Awake() {
  GetGameObject().MarkPersistent();
  // The static reference follows the component that woke last.
  Install = this;
  // InitAdPos and ResetPos move these twelve elements through the underscored copies, so a copy
  // left out here would stay empty and its element would be passed over without a message.
  _WeaponPalette = WeaponPalette;
  _BotPanel = BotPanel;
  _FollowerWindowClose = FollowerWindowClose;
  _ConfirmationDialogClose = ConfirmationDialogClose;
  _NotEnoughCrownsClose = NotEnoughCrownsClose;
  _TempOfferWindowClose = TempOfferWindowClose;
  _SummerPackWindowClose = SummerPackWindowClose;
  _WinterPackWindowClose = WinterPackWindowClose;
  _GlobalClose = GlobalClose;
  _DownhillEnergyBar = DownhillEnergyBar;
  _EquipButton = EquipButton;
  _TournamentsWindowClose = TournamentsWindowClose;
  // The offsets are read now because Start may lift the elements; read any later, the lifted
  // positions would be kept as the authored ones. The stored pointers refer to members of this
  // component, so the records are valid only as long as it lives at the same address.
  for (Ref<RectTransform>* element :
       {&_WeaponPalette, &_BotPanel, &_FollowerWindowClose, &_ConfirmationDialogClose, &_NotEnoughCrownsClose,
        &_TempOfferWindowClose, &_SummerPackWindowClose, &_WinterPackWindowClose, &_GlobalClose, &_DownhillEnergyBar,
        &_EquipButton, &_TournamentsWindowClose})
    if (*element) _authored.push_back({element, (*element)->OffsetMin(), (*element)->OffsetMax()});
}

void SetUIPostion::Start() {
  // The purchase state is looked at once; a later purchase moves nothing until ResetPos is called.
  if (!GameData::HasSomethingPurchased()) InitAdPos();
}

void SetUIPostion::InitAdPos() {
  // The values are absolute, so a second call gives the same layout. Three screens take 200
  // instead of 100: TowerScreen, KingsChestWindow and SettingsWindow.
  SetBottom(ScrollInterface, 100);
  SetBottom(ChestPanel, 100);
  SetBottom(ChestWindow, 100);
  SetBottom(StartScreen, 100);
  SetBottom(ArmorWindow, 100);
  SetBottom(GameOverScreen, 100);
  SetBottom(TowerScreen, 200);
  SetBottom(DailyQuestsWindow, 100);
  SetBottom(ShopWindow, 100);
  SetBottom(KingsChestWindow, 200);
  SetBottom(AdRewardWindow, 100);
  SetBottom(TutorialController, 100);
  SetBottom(SettingsWindow, 200);
  SetBottom(ProgressSavingSystemView, 100);
  SetBottom(AdventuresWindow, 100);

  // Here both vertical offsets are replaced, as for the close buttons below; the elements given
  // `nullopt` keep their authored top and only their bottom changes.
  SetVertical(_WeaponPalette, 160, 130);
  SetVertical(_BotPanel, 0, std::nullopt);
  for (Ref<RectTransform>* close :
       {&_FollowerWindowClose, &_ConfirmationDialogClose, &_NotEnoughCrownsClose, &_TempOfferWindowClose,
        &_SummerPackWindowClose, &_WinterPackWindowClose, &_GlobalClose})
    SetVertical(*close, 170, 170);
  SetVertical(_DownhillEnergyBar, 130, std::nullopt);
  SetVertical(_EquipButton, 220, std::nullopt);
  SetVertical(_TournamentsWindowClose, 220, std::nullopt);
}

void SetUIPostion::ResetPos() {
  // No authored offsets are recorded for these fifteen screens, so their left and bottom offsets
  // become 0 whatever they were before the lift.
  for (Ref<RectTransform>* screen :
       {&ScrollInterface, &ChestPanel, &ChestWindow, &StartScreen, &ArmorWindow, &GameOverScreen, &TowerScreen,
        &DailyQuestsWindow, &ShopWindow, &KingsChestWindow, &AdRewardWindow, &TutorialController, &SettingsWindow,
        &ProgressSavingSystemView, &AdventuresWindow})
    SetBottom(*screen, 0);
  // The cached elements go back to the offsets they were authored with.
  for (const Authored& authored : _authored)
    if (*authored.element) (*authored.element)->SetOffsets(authored.offsetMin, authored.offsetMax);
  // These two must follow the loop above, which has just restored their authored offsets: the
  // bottoms are then set to 50 and 60, while the top and the horizontal offsets stay as restored.
  SetVertical(_EquipButton, 50, std::nullopt);
  SetVertical(_TournamentsWindowClose, 60, std::nullopt);
}

// The four buttons are not marked optional because Awake uses them without a test. The two sites
// may be left out, as the class gives them defaults.
void PrivacyWindow::Describe(Fields& fields) {
  fields("_vendraPrivacyButton", _vendraPrivacyButton);
  fields("_tessmarkPrivacyButton", _tessmarkPrivacyButton);
  fields("_termOfServiceButton", _termOfServiceButton);
  fields("_advertisingChoicesButton", _advertisingChoicesButton);
  fields("_publisherSite", _publisherSite).Optional();
  fields("_studioSite", _studioSite).Optional();
}

void PrivacyWindow::Awake() {
  _vendraPrivacyButton->Clicked.Add(this, &PrivacyWindow::VendraPrivacyButtonOnClicked);
  _tessmarkPrivacyButton->Clicked.Add(this, &PrivacyWindow::TessmarkPrivacyButtonOnClicked);
  _termOfServiceButton->Clicked.Add(this, &PrivacyWindow::TermOfServiceButtonOnClicked);
  _advertisingChoicesButton->Clicked.Add(this, &PrivacyWindow::AdvertisingChoicesButtonOnClicked);
}

void PrivacyWindow::OnDestroy() {
  // Removal needs the same object and method pair that Awake added. Each button is tested first,
  // since it may already be gone when the window is torn down.
  if (_vendraPrivacyButton) _vendraPrivacyButton->Clicked.Remove(this, &PrivacyWindow::VendraPrivacyButtonOnClicked);
  if (_tessmarkPrivacyButton)
    _tessmarkPrivacyButton->Clicked.Remove(this, &PrivacyWindow::TessmarkPrivacyButtonOnClicked);
  if (_termOfServiceButton) _termOfServiceButton->Clicked.Remove(this, &PrivacyWindow::TermOfServiceButtonOnClicked);
  if (_advertisingChoicesButton)
    _advertisingChoicesButton->Clicked.Remove(this, &PrivacyWindow::AdvertisingChoicesButtonOnClicked);
}

void PrivacyWindow::Open(const std::string& site, const char* page) {
  // The parts are joined as they stand. Every page passed in begins with a slash, so a configured
  // site should end without one.
  PluginBridge::Call("Links", "OpenURL", {site + page});
}

void PrivacyWindow::VendraPrivacyButtonOnClicked() { Open(_publisherSite, "/en/VendraPrivacyPolicy.html"); }
// The only page taken from the studio's site; the other three belong to the publisher's.
void PrivacyWindow::TessmarkPrivacyButtonOnClicked() { Open(_studioSite, "/korvathprivacy"); }
void PrivacyWindow::TermOfServiceButtonOnClicked() { Open(_publisherSite, "/en/VendraTermsOfService.html"); }
void PrivacyWindow::AdvertisingChoicesButtonOnClicked() { Open(_publisherSite, "/en/VendraAdvertisingChoices.html"); }

}  // namespace korvath
