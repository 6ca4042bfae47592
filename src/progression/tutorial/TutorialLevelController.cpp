/*
 * Returns a fallen hero to the tutorial level: it is hidden, moved to the restart point that fits
 * the progress so far, then shown and revived after a delay, when the monsters are reset too.
 */
#include "progression/tutorial/TutorialLevelController.h"

#include "core/CoroutinesHolder.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "progression/tutorial/TutorialMonstersTrigger.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(TutorialLevelController);

namespace {
constexpr float kReappearDelay = 1;  // seconds the hero stays hidden after a death
}

void TutorialLevelController::Describe(Fields& fields) {
  fields("_startPoint", _startPoint);
  fields("_weaponTutorialRestartPoint", _weaponTutorialRestartPoint);
  fields("_monstersTutorialRestartPoint", _monstersTutorialRestartPoint);
  fields("_monsterTrigger", _monsterTrigger);
}

// The started flag is tested first, so the completed flag has no effect without it: not started
// gives the start point, started the weapon point, started and completed the monsters point.
Transform& TutorialLevelController::RestartPoint() const {
  if (!IsWeaponTutorialStarted) return *_startPoint;
  return IsWeaponTutorialCompleted ? *_monstersTutorialRestartPoint : *_weaponTutorialRestartPoint;
}

void TutorialLevelController::Restart() {
  CharacterController* hero = GameController::PlayerCharacter();
  if (!hero) return;
  // Hidden before it is moved, so the jump to the restart point is not seen.
  hero->GetGameObject().SetActive(false);
  if (Transform* body = hero->CachedTransform()) body->SetPosition(RestartPoint().Position());
  hero->IsDead = false;
  // Hero and level may each go away during the delay, so each has its own check: the monsters are
  // reset even if the hero is gone.
  Ref<CharacterController> revived(hero);
  Ref<TutorialLevelController> self(this);
  CoroutinesHolder::Instance().AfterSeconds(kReappearDelay, [revived, self] {
    if (revived) {
      revived->GetGameObject().SetActive(true);
      revived->TutorialRevive();
    }
    if (self && self->_monsterTrigger) self->_monsterTrigger->MonstersReset();
  });
}

}  // namespace korvath
