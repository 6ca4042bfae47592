/*
 * Starts a rescue: the hero's first entry hands over to GameController::FollowerSaving(), and the
 * trigger's object is then switched off.
 */
#include "level/princess/PrincessTriggerScript.h"

#include "core/Layers.h"
#include "level/LevelBlock.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(PrincessTriggerScript);

void PrincessTriggerScript::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("LevelBlock", LevelBlock).Optional();
}

void PrincessTriggerScript::OnTriggerEnter2D(Collider2D& other) {
  if (_isTriggered || other.GetGameObject().Layer() != Layer::Hero) return;
  // Raised before FollowerSaving() runs, so another hero collider entering meanwhile cannot start
  // the rescue twice.
  _isTriggered = true;
  GameController::Instance().FollowerSaving();
  GetGameObject().SetActive(false);
}

}  // namespace korvath
