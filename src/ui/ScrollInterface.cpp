/*
 * Shows the selected spell, its energy and its readiness during a round. Game-wide events drive
 * it: a round's start reads the tower's selected spell and fills the display through SetSpellIcon,
 * while a round's end or a move to the Downhill world hides it. UpdateEnergy is called by other
 * code and moves the gauge, touching colour and beacon only when readiness flips. The display
 * parts may be unset, so each is tested before use.
 */
#include "ui/ScrollInterface.h"

#include "core/EnumText.h"
#include "core/data/GameDataTower.h"
#include "level/LevelController.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/Slider.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(ScrollInterface);

namespace {
// Switches the whole object that carries the part, not just the component; an unset reference is
// skipped.
template <class T>
void Show(const Ref<T>& part, bool shown) {
  if (part) part->GetGameObject().SetActive(shown);
}
}  // namespace

void ScrollInterface::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_scrollImage", _scrollImage);
  fields("_flashImage", _flashImage);
  fields("_energySlider", _energySlider);
  fields("_darkBackground", _darkBackground);
  fields("_notReadyColor", _notReadyColor);
  fields("_readyColor", _readyColor);
  fields("_beacon", _beacon);
}

void ScrollInterface::Start() {
  if (_flashImage) _flashAnimator = _flashImage->GetGameObject().GetComponent<Animator>();
  GameController::RoundStarted.Add(this, &ScrollInterface::GameControllerOnRoundStarted);
  GameController::RoundFinished.Add(this, &ScrollInterface::Hide);
  LevelController::CurrentWorldName().Changed.Add(this, &ScrollInterface::CurrentWorldNameOnChanged);
  _subscribed = true;
}

void ScrollInterface::OnDestroy() {
  // Destruction can come before Start has run; then no handler was added and none has to be
  // removed.
  if (!_subscribed) return;
  GameController::RoundStarted.Remove(this, &ScrollInterface::GameControllerOnRoundStarted);
  GameController::RoundFinished.Remove(this, &ScrollInterface::Hide);
  LevelController::CurrentWorldName().Changed.Remove(this, &ScrollInterface::CurrentWorldNameOnChanged);
}

void ScrollInterface::GameControllerOnRoundStarted() {
  const std::optional<SpellType> selected = GameData::Tower::SelectedSpellType().Value();
  // With no spell selected, or with a passive one, the display is left as it stands.
  if (!selected) return;
  const SpellsData::DictionaryElement* entry = SpellsData::GetElementBySpellType(*selected);
  if (!entry) {
    Log::Error("Unable to get spell data for spell type: {0}", EnumText(*selected));
    return;
  }
  if (entry->Value().IsPassive()) return;
  SetSpellIcon(*entry);
  if (_beacon) _beacon->SetActive(true);
}

void ScrollInterface::CurrentWorldNameOnChanged(WorldName world) {
  if (world == WorldName::Downhill) Hide();
}

void ScrollInterface::SetSpellIcon(const SpellsData::DictionaryElement& spellData) {
  if (_scrollImage) _scrollImage->SetSprite(spellData.Value().Icon());
  // The parts are switched on before the flash is played, because the animator sits on the flash
  // image's object, which Hide deactivates.
  for (const Ref<CanvasImage>* image : {&_scrollImage, &_flashImage, &_darkBackground}) Show(*image, true);
  Show(_energySlider, true);
  if (_flashAnimator) _flashAnimator->Play("ScrollUiFlash", true);
}

void ScrollInterface::UpdateEnergy(int curEnergy, int maxEnergy, bool isReady) {
  if (_energySlider) _energySlider->SetValue(static_cast<float>(curEnergy) / static_cast<float>(maxEnergy));
  // The gauge moves on each call, but colour and beacon wait for a flip: 3 of 10 and then 4 of 10,
  // both not ready, set 0.3 and 0.4 and stop here.
  if (isReady == _isReady) return;
  if (_scrollImage) _scrollImage->SetColor(isReady ? _readyColor : _notReadyColor);
  _isReady = isReady;
  if (_beacon) _beacon->SetActive(isReady);
}

void ScrollInterface::Hide() {
  for (const Ref<CanvasImage>* image : {&_scrollImage, &_flashImage, &_darkBackground}) Show(*image, false);
  Show(_energySlider, false);
  if (_beacon) _beacon->SetActive(false);
}

// The icon stands for the whole display, since SetSpellIcon and Hide switch the parts together.
bool ScrollInterface::IsShown() const { return _scrollImage && _scrollImage->GetGameObject().ActiveSelf(); }

}  // namespace korvath
