#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class CharacterController;
class GameObject;
class GiftChest;
class GoldSpawnPoint;
class BridgeScript;
class LavaBridgeScript;
class MonsterSpawnPoint;

/// The root of every stretch of road: it says where the next block joins (`ExitPoint`), when the hero has
/// passed it (`CheckPoint`), where the camera looks and the hero revives, and where monsters, chests, gold and
/// decorations may be placed. Standard blocks are recycled: `ReturnToDefault` puts one back as it was first laid.
class LevelBlock final : public Component {
 public:
  std::vector<Ref<MonsterSpawnPoint>> SpawnPointList;
  Ref<GameObject> ExitPoint;
  Ref<GameObject> ExitPoint2;
  Ref<GameObject> SpotPoint;
  std::vector<Ref<GoldSpawnPoint>> GoldSpawnPointList;
  float GoldSpawPrbability = 0.15f;
  Ref<GameObject> CheckPoint;
  Ref<GameObject> RevivePoint;

  GameObject* StartPoint() const { return _startPoint.Get(); }
  bool IsTriggered() const { return _isTriggered; }
  const glm::vec3& BlockDefPos() const { return _blockDefPos; }

  /// Back to where it was first laid, its trigger armed and its exits unswapped.
  void ReturnToDefault();
  /// The trigger-driven advance: at most once until the next `ReturnToDefault`.
  void BlockSet();
  void SwitchExitPoints();
  /// The end of a rescue: the block's big gift chest, when it has one, opens.
  void OpenBigChest();
  GiftChest* BigChest() const { return _bigChest.Get(); }

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void ClearDecorations();
  void CharacterControllerOnRevived(CharacterController& hero);
  void ResetBridges();

  bool _isExitPointsSwitched = false;
  bool _isTriggered = false;
  glm::vec3 _blockDefPos{0, 0, 0};
  Ref<GameObject> _startPoint;
  Ref<BridgeScript> Bridge;
  Ref<BridgeScript> _bridge_2;
  Ref<BridgeScript> _bridge_3;
  Ref<LavaBridgeScript> _lavaBridge_1;
  bool _isPrincessSavingBlock = false;
  Ref<GameObject> _bigChestSpawnPoint;
  Ref<GiftChest> _bigChestPref;
  Ref<GiftChest> _bigChest;
  std::vector<Ref<GameObject>> _thirdPlanSpwanPoints;
  std::vector<Ref<GameObject>> _thirdPlanSpawnObjects;
  std::vector<Ref<GameObject>> _decorations;  // made on the last activation, removed on the next
  bool _started = false;
};

}  // namespace korvath
