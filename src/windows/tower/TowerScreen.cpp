/*
 * Lays the tower's levels out as a scrolling column and sells power upgrades on the same screen.
 * Awake builds the blocks once; each Show then scrolls to the current level. The blocks sell
 * levels themselves, and this screen learns of it through the current level's Changed event, on
 * which it closes and has the hero's tower upgraded. Power is bought here directly and ends in a
 * notification window.
 */
#include "windows/tower/TowerScreen.h"

#include <algorithm>

#include "core/CoroutinesHolder.h"
#include "core/data/GameDataResources.h"
#include "core/data/GameDataTower.h"
#include "core/texts/TextLocalizator.h"
#include "level/tower/HeroTower.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/ScrollView.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/GameController.h"
#include "ui/BackButtonHandler.h"
#include "ui/ButtonComponent.h"
#include "ui/UIController.h"
#include "ui/UiAudioManager.h"
#include "windows/NotEnoughCrownsScreen.h"
#include "windows/tower/TowerLevelBlock.h"
#include "windows/tower/TowerPowerUpgradeNotification.h"

namespace korvath {

KORVATH_COMPONENT(TowerScreen);

void TowerScreen::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_stars", _stars).Optional();
  fields("_starsIcon", _starsIcon).Optional();
  fields("_crowns", _crowns).Optional();
  fields("_crownsIcon", _crownsIcon).Optional();
  fields("_content", _content);
  fields("_scrollRect", _scrollRect);
  fields("_levelBlockTemplate", _levelBlockTemplate);
  fields("_powerLabel", _powerLabel);
  fields("_increasePowerButton", _increasePowerButton);
  fields("_increasePowerPriceLabel", _increasePowerPriceLabel);
  fields("_backButtonHandler", _backButtonHandler);
  fields("_closeScreenButton", _closeScreenButton);
}

void TowerScreen::Awake() {
  // Built from the highest level down, so the top of the tower comes first in the column and in
  // _levelBlocks. CenterOnLevel relies on this order to turn a level into an index.
  for (int level = GameData::Tower::MaxLevel(); level >= 0; --level) {
    if (!_levelBlockTemplate || !_content) break;
    GameObject& made =
        Instantiate(_levelBlockTemplate->GetGameObject(), std::nullopt, &_content->GetTransform(), false);
    // Kept inactive until its level is set, because the block's OnEnable compares that level with
    // the built one.
    made.SetActive(false);
    TowerLevelBlock& block = *made.GetComponent<TowerLevelBlock>();
    block.SetLevel(level);
    made.GetTransform().SetAsLastSibling();
    made.SetActive(true);
    made.SetName("Level block " + std::to_string(level + 1));
    _levelBlocks.emplace_back(block);
  }
  Ref<TowerScreen> self(this);
  if (_backButtonHandler)
    _backButtonHandler->SetCloseMethod([self] {
      if (self) self->Hide();
    });
}

void TowerScreen::Show() {
  // Activated first, so that the animation and the centring below work on an active screen.
  GetGameObject().SetActive(true);
  if (auto* animator = GetComponent<Animator>()) animator->Play("Appearance", true);
  if (_closeScreenButton) _closeScreenButton->GetGameObject().SetActive(true);
  if (_backButtonHandler) _backButtonHandler->Register();
  if (UIController* director = UIController::Instance()) director->HideStartMenu();
  // Centred at once too, so that the first frame drawn already shows the level, and whatever the tutorial lifts
  // from it, in place.
  CenterOnLevel(GameData::Tower::CurrentLevel().Value().Decoded());
  Ref<TowerScreen> self(this);
  // The measurement is repeated against the next frame's layout. It is relative to where the block
  // then lies, so a block already centred does not move again. The reference covers a screen
  // destroyed in between.
  CoroutinesHolder::Instance().NextFrame([self] {
    if (self) self->CenterOnLevel(GameData::Tower::CurrentLevel().Value().Decoded());
  });
  UiAudioManager::PlayWindowAppear();
}

void TowerScreen::Hide() {
  // Pairs with Register in Show, so the back button no longer targets a hidden screen.
  if (_backButtonHandler) _backButtonHandler->Unregister();
  GetGameObject().SetActive(false);
  if (UIController* director = UIController::Instance()) director->ShowStartMenu();
  UiAudioManager::PlayWindowDisappear();
}

void TowerScreen::CenterOnLevel(int level) {
  if (!_scrollRect || !_content || _levelBlocks.empty()) return;
  // A stored level beyond the built blocks (a shortened price list) centres on the top one.
  const int top = static_cast<int>(_levelBlocks.size()) - 1;
  // The list runs from the top level down, so the index is reversed: with 6 blocks, level 2 is at
  // index 5 - 2 = 3. A level of 9 is clamped to 5 and gives index 0.
  const Ref<TowerLevelBlock>& block = _levelBlocks[static_cast<size_t>(top - std::clamp(level, 0, top))];
  const auto* blockRect = block ? block->GetComponent<RectTransform>() : nullptr;
  const auto* view = _scrollRect->GetComponent<RectTransform>();
  if (!blockRect || !view) return;
  if (Canvas* canvas = view->RootCanvas()) canvas->Layout();  // the blocks' places, as they will be drawn
  const Rect shown = view->CanvasRect();
  const Rect at = blockRect->CanvasRect();
  // Canvas rectangles are scaled to the screen; the content moves in its parent's own units.
  const float scale = shown.Size().y > 0 ? view->Size().y / shown.Size().y : 1;
  const float lift = (shown.Center().y - at.Center().y) * scale;
  // The content can travel only as far as it exceeds the view: 2000 against 800 leaves 1200.
  // Content shorter than the view leaves 0 and stays at the start.
  const float travel = std::max(0.0f, _content->Size().y - view->Size().y);
  glm::vec2 position = _content->AnchoredPosition();
  // Levels near either end cannot be centred without scrolling past the content, so they stop at
  // the limit: 1100 + 150 becomes 1200.
  position.y = std::clamp(position.y + lift, 0.0f, travel);
  _content->SetAnchoredPosition(position);
}

void TowerScreen::OnEnable() {
  // The labels are refreshed on each enable, since power and price may have changed while the
  // screen was off.
  RefreshPower();
  if (_increasePowerButton) _increasePowerButton->Click.Add(this, &TowerScreen::IncreasePowerButtonOnClick);
  if (_closeScreenButton) _closeScreenButton->Click.Add(this, &TowerScreen::CloseButtonOnClick);
  GameData::Tower::CurrentLevel().Changed.Add(this, &TowerScreen::CurrentLevelOnChanged);
  _listening = true;
}

void TowerScreen::OnDisable() {
  // Removes handlers only if OnEnable added them, and clears the flag so a second call does
  // nothing.
  if (!_listening) return;
  _listening = false;
  if (_increasePowerButton) _increasePowerButton->Click.Remove(this, &TowerScreen::IncreasePowerButtonOnClick);
  if (_closeScreenButton) _closeScreenButton->Click.Remove(this, &TowerScreen::CloseButtonOnClick);
  GameData::Tower::CurrentLevel().Changed.Remove(this, &TowerScreen::CurrentLevelOnChanged);
}

void TowerScreen::RefreshPower() {
  if (_powerLabel) _powerLabel->SetParams({GameData::Tower::Power().Decoded()});
  if (_increasePowerPriceLabel)
    _increasePowerPriceLabel->SetText(std::to_string(GameData::Tower::PowerUpgradePrice().Decoded()));
}

void TowerScreen::IncreasePowerButtonOnClick(ButtonComponent& /*button*/) {
  const int price = GameData::Tower::PowerUpgradePrice().Decoded();
  const int stars = static_cast<int32_t>(GameData::Resources::Stars());
  // A shortage opens the screen for stars and leaves both the stars and the power as they were.
  // Having exactly the price is enough.
  if (stars < price) {
    NotEnoughCrownsScreen::Instance().Appear(ResourceType::Stars);
    return;
  }
  GameData::Resources::Stars().SetValue(stars - price);
  // Stored before the labels are refreshed and the notification shown, as both read the power back
  // from the game data.
  GameData::Tower::SetPower(SecureInt32(GameData::Tower::Power().Decoded() + 1));
  RefreshPower();
  if (UIController* director = UIController::Instance(); director && director->TowerPowerUpgradeNotification())
    director->TowerPowerUpgradeNotification()->Show();
}

void TowerScreen::CloseButtonOnClick(ButtonComponent& /*button*/) { Hide(); }

void TowerScreen::CurrentLevelOnChanged(SecureInt32 /*level*/) {
  // These counters are switched off here and not switched on again by this screen.
  for (const Ref<GameObject>* counter : {&_stars, &_starsIcon, &_crowns, &_crownsIcon})
    if (*counter) (*counter)->SetActive(false);
  Hide();
  // Hide has just brought the start menu back, so it is hidden again for the tower's upgrade. The
  // order of the two calls matters.
  if (UIController* director = UIController::Instance()) director->HideStartMenu();
  // The tower is upgraded after the screen has closed, and the step is skipped when the round has
  // no hero tower.
  if (HeroTower* tower = GameController::Instance().HeroTower.Get()) tower->UpgradeTower();
}

}  // namespace korvath
