/*
 * Presents a pickup and hands its spell over once. `Start` settles which spell it is and dresses
 * the sprites, and the trigger later passes that same entry to the hero, so what is shown is what
 * is given. A null `_spellData` marks an empty scroll, and `_taken` marks a spent one.
 */
#include "arsenal/spells/ScrollItem.h"

#include "core/EnumText.h"
#include "core/Layers.h"
#include "core/data/GameDataSettings.h"
#include "core/data/GameDataTower.h"
#include "core/settings/GameSettings.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(ScrollItem);

void ScrollItem::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_isRandomSpell", _isRandomSpell);
  fields("_spellType", _spellType);
  fields("_icon", _icon);
  fields("_backgroundImage", _backgroundImage);
  fields("_openSound", _openSound).Optional();
}

void ScrollItem::Start() {
  // `_spellType` counts only when `_isRandomSpell` is off.
  _spellData =
      _isRandomSpell ? GameData::Tower::GetRandomAvailableSpellData() : SpellsData::GetElementBySpellType(_spellType);
  if (!_spellData) {
    if (_isRandomSpell)
      Log::Error("Unable to get random available spell!");
    else
      Log::Error("Unable to get spell data for spell type: {0}", EnumText(_spellType));
    return;
  }
  if (_icon) _icon->SetSprite(_spellData->Value().Icon());
  if (_backgroundImage)
    _backgroundImage->SetColor(_spellData->Value().IsPassive() ? GameSettings::PassiveSpellBackgroundColor()
                                                               : GameSettings::ActiveSpellBackgroundColor());
}

void ScrollItem::OnTriggerEnter2D(Collider2D& other) {
  if (_taken || other.GetGameObject().Layer() != Layer::Hero) return;
  // A scroll without a spell gives nothing; it stays where it is.
  if (!_spellData) return;
  // The spell goes to the controller's current hero, not to the object that touched; without one
  // the scroll stays untaken, and a later touch can still succeed.
  CharacterController* hero = GameController::PlayerCharacter();
  if (!hero) return;
  // Set before the pickup so that a second entry by a hero collider finds the scroll spent and the
  // spell isn't given twice.
  _taken = true;
  hero->PickUpScroll(*_spellData);
  if (auto* animator = GetComponent<Animator>()) animator->Play("ScrollItemDissapear", true);
  if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
  if (_openSound && !GameData::Settings::IsSoundsTurnedOff())
    if (auto* audio = GetComponent<AudioSource>()) audio->PlayOneShot(*_openSound);
}

}  // namespace korvath
