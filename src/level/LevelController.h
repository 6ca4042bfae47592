#pragma once
#include <array>
#include <map>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "core/MonoSingleton.h"
#include "core/Observable.h"
#include "level/WorldData.h"
#include "level/WorldName.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace korvath {

class BackgroundObject;
class CameraMover;
class CharacterController;
class Cloud;
class GameObject;
class LevelBlock;
class ParticleSystem;
class SecureInt32;
class SpawnController;
class Transform;

/// One world's record in the scene: which world, and its road.
struct WorldDataEntry {
  WorldName World = WorldName::Summerland;
  WorldData Data;
  void Describe(Fields& fields);
};

/// Owns the endless road ahead of the hero: the current and the previous block, laid end to end. When the hero
/// passes the current block's checkpoint the block behind is recycled and the next one is chosen (standard
/// blocks by phase, never the same twice running; boss blocks when a boss is due), placed at the exit of the one
/// before and populated. It also makes far scenery, forwards camera requests to the rig it rides on, and puts
/// the whole road back at a round's reset. Only two blocks exist at once, so the player never sees one appear.
class LevelController final : public MonoSingleton<LevelController> {
 public:
  static inline Event<WorldName> WorldComplete;
  static constexpr int InitialLevelBlocksId = 547;

  static Observable<WorldName>& CurrentWorldName();

  Ref<korvath::SpawnController> SpawnController;
  Ref<LevelBlock> IntroBlock;
  /// The intro on show: 0 the follower intro, n the intro of tower level n (its block is that level's spell
  /// block). The camera rig clears it when its flight reaches the intro block's spot point.
  int _introBlockN = 0;
  Ref<LevelBlock> BossBlock;
  Ref<LevelBlock> PreviousBlock;
  Ref<LevelBlock> CurrentBlock;
  /// Objects made inside blocks that the next reset destroys.
  std::vector<Ref<GameObject>> GameObjectsToDestroy;

  Transform& CachedTransform() const { return GetTransform(); }
  const std::vector<Ref<Cloud>>& Clouds() const { return _clouds; }
  Transform* CurrentCheckPointTransform() const;
  const WorldData* CurrentWorldData() const;

  /// Called once per scored point: advances when the hero is past the current checkpoint.
  void BlockCheck();
  /// Advances unconditionally (the hero revived on a block with a revive point).
  void BlockSet();
  void RemovePrevBlock();
  void SetCurrentBlock();
  void SetBossBlock();
  void SetUnlockableBlock();
  void DestroyUnlockable();
  /// Right after a boss, the rescue block of the phase's first follower still missing; false when none is due.
  bool SetFollowerSaveBlock();
  void SetNextStandartBlock(int phase);
  void CreateBackgroundObject(std::optional<glm::vec3> position = std::nullopt);

  /// Starts a trip to `worldName`: the hero fades out, and the world changes a moment later.
  void TeleportationBegining(WorldName worldName);
  /// The change of world itself: the road of the destination, its scenery and the hero's arrival.
  void WorldTeleport(WorldName teleportDestinationWorldName);
  /// Clears the road and lays the target world's first block under the hero.
  void PrepareWorld(WorldName targetWorldName);
  void HeroDeactivation();
  void HeroActivation();

  /// Lays intro block `introBlockNum` (0 the follower intro, n the block of tower level n, below 0 the one on
  /// show) and sends the camera to it.
  void ShowIntroBlock(int introBlockNum);
  /// The camera is back at the hero: the intro is over, the menu returns and the intro block goes.
  void EndIntro();
  /// A restored progress ends whatever intro was on show.
  void FinishIntroAfterRestoringProgress();

  static LevelBlock* Instantiate(const LevelBlockReference& reference, std::optional<glm::vec3> position = {});
  static BackgroundObject* Instantiate(const BackgroundObjectReference& reference,
                                       std::optional<glm::vec3> position = {});
  static LevelBlock& InstantiateSummerlandBlock(const LevelBlock& block, std::optional<glm::vec3> position = {});

  // Forwarded to the camera rig.
  float CurSpeed() const;
  float DistDelta() const;
  void SetDistDelta(float distDelta);
  void SetIsGameOver(bool isGameOver);
  bool Zooming() const;
  bool ZoomingOut() const;
  void GameStart();
  void HeightCorrect();
  void StopVertCorrect();
  void ReturnToBegin();
  void ZoomToHero();
  void ZoomOutHero();
  void FalligDef();
  void SetRigidBody();

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;

  void GameControllerOnReset();
  void PhaseOnChanged(int phase);
  void CurrentLevelOnChanged(SecureInt32 towerLevel);
  void ResetWorld();
  void ClearLevelBlocks();
  void MakePortalEffect(const Ref<GameObject>& effectTemplate, glm::vec3 position);
  void MakeMoon();
  void MakeSea();
  void HideClouds();
  void GiveSnowTrail(CharacterController& hero);
  void DestroyBackgroundObjects();
  void PlaceCurrentBlock(LevelBlock& previous);
  LevelBlock* ExitBlock() const;
  WorldData* DataOf(WorldName world);

  Ref<CameraMover> _cameraMover;
  Ref<LevelBlock> _summerlandStartBlock;
  Ref<GameObject> _windTrails;
  Ref<GameObject> _portalFromSummerlandPref;
  Ref<GameObject> _portalFromVolcanoPref;
  Ref<GameObject> _seaPref;
  Ref<GameObject> _seaInst;
  Ref<GameObject> _moonPref;
  Ref<GameObject> _moonInst;
  Ref<GameObject> _ghostvilleBatsParticles;
  Ref<ParticleSystem> _snowTrail;
  Ref<LevelBlock> _unlockaleBlockInstance;
  std::vector<LevelBlockReference> _unlockableBlocks;
  bool _isUnlockableTime = false;
  bool _isNewUnlockableTime = false;
  Ref<LevelBlock> _followerSaveBlock;
  std::vector<Ref<LevelBlock>> _earlierFollowerSaveBlocks;  // placed before the last since the reset
  int _volcanoLengthCounter = 0;
  std::vector<WorldDataEntry> _data;
  std::vector<LevelBlockReference> _spellBlocks;
  std::vector<Ref<BackgroundObject>> _backgroundObjects;
  std::map<WorldName, std::map<int, Ref<LevelBlock>>> _levelBlocks;
  int _spawnedBossesCount = 0;
  int _currentBlockId = -1;
  Ref<Transform> _characterTransform;
  std::vector<Ref<Cloud>> _clouds;
  bool _isBossTime = false;
  bool _isHandlersHooked = false;
};

}  // namespace korvath
