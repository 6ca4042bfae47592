#pragma once
#include "arsenal/weapons/WeaponType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class CharacterController;
class ChestScript;
class KittenScript;

/// Three kittens jump out of every chest its hero opens and hop after him.
class KittenEffect final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void ChestOnOpened(ChestScript& chest, CharacterController& characterController, WeaponType weaponType);

  Ref<CharacterController> _characterController;
  Ref<KittenScript> _kitten;
};

}  // namespace korvath
