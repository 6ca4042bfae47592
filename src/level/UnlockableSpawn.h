#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;

/// Makes a block's breakable or mortal content afresh each time the block comes back (boulders, ice, grass,
/// barrels), so a recycled block never shows what broke on its last visit. A boss spawner waits instead until
/// the hero is within ten units.
class UnlockableSpawn final : public Component {
 public:
  Ref<GameObject> SpawnRef;
  Ref<GameObject> SpawnRef_2;
  Ref<GameObject> SpawnObject;

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void Update() override;
  const GameObject* ChooseTemplate() const;
  void Adopt(GameObject& made);

  std::vector<Ref<GameObject>> _spawnPrefAlt;
  bool _isBossSpawn = false;
  bool _isSpawned = false;
  bool _isChild = true;
  bool _isSameParent = false;
};

}  // namespace korvath
