#include "level/BoulderPartsPullScript.h"

#include "enemies/BloodScript.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(BoulderPartsPullScript);

void BoulderPartsPullScript::Describe(Fields& fields) { fields("BoulderPart", BoulderPart); }

void BoulderPartsPullScript::Start() {
  for (int i = 0; i < kSize; ++i) {
    GameObject& copy = Instantiate(*BoulderPart, BoulderPart->GetTransform().Position());
    copy.GetTransform().SetParent(&GetTransform(), true);
    BoulderPartList.emplace_back(copy.GetComponent<BloodScript>());
  }
}

void BoulderPartsPullScript::OnDestroy() {
  BoulderPartList.clear();
  _curBloodNum = 0;
}

void BoulderPartsPullScript::BloodSpawn(int count, glm::vec3 pos) {
  if (count < 0 || BoulderPartList.empty()) return;
  const int last = static_cast<int>(BoulderPartList.size()) - 1;
  for (int i = 0; i <= count; ++i) {
    ++_curBloodNum;
    if (_curBloodNum > last) _curBloodNum = 0;
    if (BloodScript* piece = BoulderPartList[static_cast<size_t>(_curBloodNum)].Get()) {
      piece->GetTransform().SetPosition(pos);
      piece->GetGameObject().SetActive(true);
      piece->Shot();
    }
    if (_curBloodNum == last) _curBloodNum = 0;
  }
}

}  // namespace korvath
