#pragma once
#include "arsenal/spells/SpellTargets.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

/// The striking part of a spell's creature: hands the monsters it meets to its creature's `Attack` and sets off
/// barrels.
template <class Creature>
class SpellBodyTrigger : public Component {
 public:
  void Describe(Fields& fields) override {
    Component::Describe(fields);
    fields("_owner", _owner);
  }

 private:
  void OnTriggerEnter2D(Collider2D& other) override {
    GameObject& object = other.GetGameObject();
    if (Monster* monster = SpellTargets::MonsterOf(object)) {
      if (_owner) _owner->Attack(*monster);
    } else if (object.Layer() == Layer::Barrel) {
      object.SendMessage("Trig");
    }
  }

  Ref<Creature> _owner;
};

}  // namespace korvath
