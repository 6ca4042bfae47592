#pragma once
#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class CharacterController;
class GameObject;
class LevelBlock;
class Monster;

/// Fills each newly laid block: a due locked chest, the chest and the scroll the round schedules, pirates and
/// ghosts in their worlds, elsewhere monsters from the table of the current phase, and floating gold over the
/// gold points. It clears what it placed on the block that falls behind, keeps the registry of living monsters
/// and has them all taunt the fallen hero.
class SpawnController final : public Component {
 public:
  static constexpr int PhaseCount = 10;
  /// Every monster started since the last reset; monsters add themselves.
  static inline std::vector<Ref<korvath::Monster>> AllMonsters;

  std::array<std::vector<Ref<GameObject>>, PhaseCount> Phases;
  std::vector<Ref<GameObject>> Monsters;
  std::vector<Ref<GameObject>> MonstersPhase2, MonstersPhase3, MonstersPhase4, MonstersPhase5, MonstersPhase6,
      MonstersPhase7, MonstersPhase8, MonstersPhase9, MonstersPhase10;
  Ref<GameObject> Chest;
  Ref<GameObject> Scroll;
  bool IsChestTime = false;
  bool IsScrollTime = false;

  void MonstersSet(int phase);
  void GoldSet();
  void MonstersDestroy();
  void GoldDestroy();
  void MonstersReset();
  void GoldFullDestroy();
  void CharacterControllerOnDied(CharacterController& character);

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnDestroy() override;
  void MonsterMockery();
  GameObject* ChooseSpawn(int phase, glm::vec3& position);
  static void ClearPoints(LevelBlock* block, bool monstersToo);
  static void ClearGold(LevelBlock* block);

  Ref<GameObject> _flGold;
  std::vector<Ref<GameObject>> _piratesPrefsPhase1, _piratesPrefsPhase2, _piratesPrefsPhase3;
  Ref<GameObject> _pirateSmallChestPref;
  float _pirateSmallChestSpawnProbability = 0;
  glm::vec3 _v3z{0, 0, 0.11f};
  std::vector<Ref<GameObject>> _ghostsPrefsPhase1, _ghostsPrefsPhase2, _ghostsPrefsPhase3;
  Ref<GameObject> _halloweenSmallCoinChest;
};

}  // namespace korvath
