/*
 * Counts the monsters killed by its own character and promotes him through the _rankData list.
 * _currentRank is both the number of ranks earned and the index of the next one to reach, so 0
 * means no badge yet. It listens to deaths from Awake to OnDestroy, but only if a character was
 * set.
 */
#include "round/effects/SoldierEffect.h"

#include "enemies/Monster.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(SoldierEffect);

void SoldierEffect::RankData::Describe(Fields& fields) {
  fields("_icon", _icon);
  fields("_killsCount", _killsCount).AtLeast(0);
  fields("_effect", _effect).Optional();
}

void SoldierEffect::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_characterController", _characterController).Optional();
  fields("_spriteRenderer", _spriteRenderer);
  fields("_promotionEffect", _promotionEffect).Optional();
  fields("_rankData", _rankData).NotEmpty();
}

void SoldierEffect::Awake() {
  if (!_characterController) {
    Log::Error("CharacterController not set!");
    return;
  }
  Monster::Died.Add(this, &SoldierEffect::MonsterOnDied);
  _listening = true;
}

void SoldierEffect::OnDestroy() {
  if (_listening) Monster::Died.Remove(this, &SoldierEffect::MonsterOnDied);
}

void SoldierEffect::MonsterOnDied(Monster&, GameObject* killer, DeathType) {
  if (!_characterController || killer != &_characterController->GetGameObject()) return;
  ++_killsCount;
  if (_currentRank >= static_cast<int>(_rankData.size())) return;
  const RankData& rank = _rankData[static_cast<size_t>(_currentRank)];
  // The kill count is not reset on promotion, so thresholds are totals: with 5 and 15, the second
  // rank comes ten kills after the first. One kill grants at most one rank, even if the next
  // threshold is met too.
  if (static_cast<float>(_killsCount) < rank.KillsCount()) return;
  if (_spriteRenderer) _spriteRenderer->SetSprite(rank.Icon());
  if (_promotionEffect) _promotionEffect->Play();
  if (ParticleSystem* glow = rank.Effect()) glow->GetGameObject().SetActive(true);
  // The previous glow goes off even when the new rank has none. It is switched off last, so
  // neighbouring ranks need separate effect objects.
  if (_currentRank > 0)
    if (ParticleSystem* previous = _rankData[static_cast<size_t>(_currentRank - 1)].Effect())
      previous->GetGameObject().SetActive(false);
  ++_currentRank;
}

}  // namespace korvath
