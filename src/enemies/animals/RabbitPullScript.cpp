#include "enemies/animals/RabbitPullScript.h"

#include "enemies/animals/SheepScript.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(RabbitPullScript);

void RabbitPullScript::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("Object", Object);
}

void RabbitPullScript::Start() {
  ObjectList.clear();
  _curObjNum = 0;
  for (int i = 0; i < kSize; ++i) {
    GameObject& copy = Instantiate(*Object, Object->GetTransform().Position());
    copy.GetTransform().SetParent(&GetTransform(), true);
    ObjectList.emplace_back(copy);
  }
}

void RabbitPullScript::OnDestroy() {
  ObjectList.clear();
  _curObjNum = 0;
}

void RabbitPullScript::Spawn(int count, glm::vec3 pos) {
  if (count < 0 || ObjectList.empty()) return;
  const int last = static_cast<int>(ObjectList.size()) - 1;
  for (int i = 0; i <= count; ++i) {
    ++_curObjNum;
    if (_curObjNum > last) _curObjNum = 0;
    if (GameObject* rabbit = ObjectList[static_cast<size_t>(_curObjNum)].Get()) {
      rabbit->SetActive(true);
      rabbit->GetTransform().SetPosition(pos);
      if (auto* sheep = rabbit->GetComponent<SheepScript>()) sheep->AppearFromPull();
    }
    if (_curObjNum == last) _curObjNum = 0;
  }
}

}  // namespace korvath
