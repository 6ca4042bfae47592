/*
 * Answers the hero's arrival in one of two ways, chosen by a scan of the lesson's spawns. While a
 * monster still lives he is moved to the restart point and the spawn points are switched off and
 * on; otherwise the controller's flag is set, the text appears and later arrivals are ignored.
 */
#include "progression/tutorial/TutorialMonstersTrigger.h"

#include "enemies/Monster.h"
#include "level/UnlockableSpawn.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "progression/tutorial/TutorialLevelController.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(TutorialMonstersTrigger);

void TutorialMonstersTrigger::Describe(Fields& fields) {
  fields("_restartPoint", _restartPoint);
  fields("_monstersSpawns", _monstersSpawns).NotEmpty();
  fields("_controller", _controller);
  fields("_text", _text);
  fields("_isCompleted", _isCompleted);
}

bool TutorialMonstersTrigger::AnyMonsterStanding() const {
  for (const Ref<UnlockableSpawn>& spawn : _monstersSpawns) {
    // An empty reference or a spawn with no object counts as beaten, so a list with one empty slot
    // and one dead monster returns false.
    if (!spawn || !spawn->SpawnObject) continue;
    if (const Monster* monster = spawn->SpawnObject->GetComponent<Monster>(); monster && !monster->IsDead) return true;
  }
  return false;
}

void TutorialMonstersTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (_isCompleted) return;
  CharacterController* hero = other.GetGameObject().GetComponent<CharacterController>();
  if (!hero) return;
  if (AnyMonsterStanding()) {
    hero->GetTransform().SetPosition(_restartPoint->Position());
    MonstersReset();
    return;
  }
  _controller->IsMonstersTutorialCompleted = true;
  _text->SetActive(true);
  _isCompleted = true;
}

void TutorialMonstersTrigger::MonstersReset() {
  for (const Ref<UnlockableSpawn>& spawn : _monstersSpawns) {
    if (!spawn) continue;
    GameObject& point = spawn->GetGameObject();
    // Off before on leaves the point active at the end, even if it was inactive before.
    point.SetActive(false);
    point.SetActive(true);
  }
}

}  // namespace korvath
