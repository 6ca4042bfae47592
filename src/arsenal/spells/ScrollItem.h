#pragma once
#include "arsenal/spells/SpellType.h"
#include "arsenal/spells/SpellsData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class AudioClip;
class SpriteRenderer;

/// The scroll on the road: it shows its spell's icon on a background tinted for an active or a passive spell,
/// and gives the spell to the hero who touches it. Its spell is authored or drawn from the acquired ones; a
/// scroll whose spell cannot be found shows nothing and gives nothing.
class ScrollItem final : public Component {
 public:
  const SpellsData::DictionaryElement* Spell() const { return _spellData; }

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  bool _isRandomSpell = true;
  SpellType _spellType = SpellType::MagicSword;
  Ref<SpriteRenderer> _icon;
  Ref<SpriteRenderer> _backgroundImage;
  Ref<AudioClip> _openSound;
  const SpellsData::DictionaryElement* _spellData = nullptr;  // an entry of the catalogue, which outlives scenes
  bool _taken = false;
};

}  // namespace korvath
