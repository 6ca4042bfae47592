/*
 * Keeps a marker on its hero's position every frame and schedules its destruction on starting.
 */
#include "round/ExclamScript.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(ExclamScript);

namespace {
constexpr float kLifetime = 5;  // seconds: the marker only greets the waiting hero
}

void ExclamScript::Describe(Fields& fields) { Component::Describe(fields); }

void ExclamScript::Start() {
  _transform = GetTransform();
  Destroy(GetGameObject(), kLifetime);
}

void ExclamScript::Update() {
  // Without a hero, the marker stays where it is until its lifetime ends.
  if (!parent) return;
  _transform->SetPosition(parent->GetTransform().Position());
}

}  // namespace korvath
