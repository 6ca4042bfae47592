#include "arsenal/projectiles/KnifesPull.h"

#include "arsenal/projectiles/ThrowingKnifeShellScript.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(KnifesPull);

void KnifesPull::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_knife", _knife);
}

void KnifesPull::Start() {
  // A new pool (a reloaded scene) starts the round of hand-outs afresh; shells of an older pool are gone.
  KnifesStatic.clear();
  _curKnifeNum = 0;
  if (!_knife) return;
  for (int i = 0; i < kPoolSize; ++i) {
    // The copy keeps the template's own position and rotation.
    ThrowingKnifeShellScript& shell = Instantiate(*_knife);
    KnifesStatic.emplace_back(shell);
    shell.GetTransform().SetParent(&GetTransform(), true);
    shell.GetGameObject().SetActive(false);
    Knifes.emplace_back(shell);
  }
}

void KnifesPull::KnifeSpawn(int /*count*/, glm::vec3 position) {
  if (KnifesStatic.empty()) return;
  if (_curKnifeNum >= static_cast<int>(KnifesStatic.size())) _curKnifeNum = 0;
  if (ThrowingKnifeShellScript* shell = KnifesStatic[static_cast<size_t>(_curKnifeNum)].Get()) {
    shell->GetTransform().SetPosition(position);
    shell->GetGameObject().SetActive(true);
  }
  _curKnifeNum = (_curKnifeNum + 1) % static_cast<int>(KnifesStatic.size());
}

void KnifesPull::Update() { _curKnifeNumDinamic = _curKnifeNum; }

}  // namespace korvath
