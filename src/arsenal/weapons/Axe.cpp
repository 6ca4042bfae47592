/*
 * Throws axes up to the level's limit and takes their return as leave to throw more. Use creates
 * an axe from the next template and gives it a callback; the callback lowers the count that Use
 * checks.
 */
#include "arsenal/weapons/Axe.h"

#include "arsenal/projectiles/AxeProjectile.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(Axe);

void Axe::LevelParameters::Describe(Fields& fields) {
  fields("AxeProjectileTemplates", AxeProjectileTemplates).NotEmpty();
  fields("MaxProjectiles", MaxProjectiles).AtLeast(1);
}

void Axe::Describe(Fields& fields) {
  Weapon::Describe(fields);
  fields("_axeOffset", _axeOffset);
  fields("_levelParameters", _levelParameters).NotEmpty();
}

void Axe::Use() {
  CharacterController* owner = Owner();
  if (!owner || owner->StopShooting || Row() < 0) return;
  const LevelParameters& row = _levelParameters.at(static_cast<size_t>(Row()));
  if (_curProjectiles >= row.MaxProjectiles) return;
  // A level-up may shorten the list under a running index.
  if (_curProjectileNum >= static_cast<int>(row.AxeProjectileTemplates.size())) _curProjectileNum = 0;
  if (const Ref<AxeProjectile>& axeTemplate = row.AxeProjectileTemplates[static_cast<size_t>(_curProjectileNum)]) {
    AxeProjectile& axe = Instantiate(*axeTemplate, owner->GetTransform().Position() + _axeOffset);
    // The axe may outlast this weapon, so the callback holds a Ref and does nothing once the
    // weapon is gone.
    Ref<Axe> self(this);
    axe.Initialize(*owner, [self](AxeProjectile& returned) {
      if (self) self->OnProjectileDestroyed(returned);
    });
  }
  ++_curProjectiles;
  // Three templates are taken in the order 0, 1, 2, 0.
  _curProjectileNum =
      _curProjectileNum + 1 >= static_cast<int>(row.AxeProjectileTemplates.size()) ? 0 : _curProjectileNum + 1;
}

void Axe::OnProjectileDestroyed(AxeProjectile& /*axe*/) {
  if (_curProjectiles > 0) --_curProjectiles;
  // Once no axe is out, the next throw starts again from the first template, wherever the turn had
  // got to.
  if (_curProjectiles == 0) _curProjectileNum = 0;
}

}  // namespace korvath
