/*
 * Brings out two axes, sends the hero into a dive with them, and leaves a fading trace of each
 * where the dive ends. Cast only shows the axes, Use starts the dive and opens the collider, and
 * Interrupt closes it and swaps the axes for ghosts that remove themselves.
 */
#include "arsenal/spells/DiveScroll.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"
#include "round/GameplayCamera.h"

namespace korvath {

KORVATH_COMPONENT(DiveScroll);
KORVATH_COMPONENT(GhostAxeScript);

void DiveScroll::Describe(Fields& fields) {
  HeldSpell::Describe(fields);
  fields("_leftaxe", _leftaxe);
  fields("_rightaxe", _rightaxe);
  fields("_collider", _collider);
  fields("_ghostAxe", _ghostAxe);
  fields("_leftGhostAxeRotation", _leftGhostAxeRotation);
  fields("_rightGhostAxeRotation", _rightGhostAxeRotation);
  fields("_leftGhostAxeShift", _leftGhostAxeShift);
  fields("_righGhostAxeShift", _righGhostAxeShift);
}

void DiveScroll::Cast() {
  Show(_leftaxe, true);
  Show(_rightaxe, true);
  Play("DiveScrollCast");
  SetBreak(_animator.Get(), false);
}

void DiveScroll::Use() {
  Scroll::Use();
  // Shown again here, so the slash has its axes even if they were hidden since Cast.
  Show(_leftaxe, true);
  Show(_rightaxe, true);
  SetBreak(_animator.Get(), false);
  IsReady = false;
  Play("DiveScrollSlash");
  if (CharacterController* hero = Owner()) hero->Dive();
  PlaySound();
  Show(_collider, true);
  KillCounter = 0;
}

void DiveScroll::Interrupt() {
  GameplayCamera::Shake();
  Show(_collider, false);
  // Ghosts are made before the axes are hidden, as each one copies its axe's position and scale at
  // that moment.
  LeaveGhost(_leftaxe, _leftGhostAxeShift, _leftGhostAxeRotation);
  LeaveGhost(_rightaxe, _righGhostAxeShift, _rightGhostAxeRotation);
  Show(_leftaxe, false);
  Show(_rightaxe, false);
  ReadyIfEnergy();
}

void DiveScroll::LeaveGhost(const Ref<GameObject>& axe, glm::vec3 shift, float rotation) {
  if (!axe || !_ghostAxe) return;
  // The shift is added to the axe's position: an axe at (4, 1, 0) with shift (0.5, 0, 0) leaves
  // its ghost at (4.5, 1, 0).
  GhostAxeScript& ghost = Instantiate(*_ghostAxe, axe->GetTransform().Position() + shift);
  ghost.GetTransform().SetLocalScale(glm::vec2(axe->GetTransform().LocalScale()));
  ghost.GetTransform().SetRotation(rotation);
}

void GhostAxeScript::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_destroyTimeout", _destroyTimeout).Above(0);
}

void GhostAxeScript::Start() { Destroy(GetGameObject(), _destroyTimeout); }

}  // namespace korvath
