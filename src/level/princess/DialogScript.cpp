/*
 * Keeps a speech bubble at its anchor each frame and schedules its removal at the start.
 */
#include "level/princess/DialogScript.h"

#include "core/texts/TextMeshLocalizator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(DialogScript);

void DialogScript::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_textLocalizator", _textLocalizator);
}

void DialogScript::Start() { Destroy(GetGameObject(), kLifetime); }

void DialogScript::Update() {
  // Without an anchor the bubble stays where it is until its time is up.
  if (Prnt) GetTransform().SetPosition(Prnt->Position());
}

}  // namespace korvath
