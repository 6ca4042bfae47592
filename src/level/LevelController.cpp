/*
 * Advances the road one block at a time and carries the hero between worlds. An advance runs
 * RemovePrevBlock, which retires the block behind and makes the current one the previous, then
 * SetCurrentBlock, which picks the next block, lays it at the previous one's exit and populates
 * it. Phase and tower-level handlers merely raise flags, and the next advance acts on them. A trip
 * waits on timers, then WorldTeleport calls PrepareWorld to clear the old road before it adds the
 * destination's scenery. CurrentWorldName selects the data and block pool in use, so the order in
 * which it changes around pool clean-up matters.
 */
#include "level/LevelController.h"

#include <algorithm>

#include "arsenal/followers/FollowersData.h"
#include "core/CoroutinesHolder.h"
#include "core/ExtentionMethods.h"
#include "core/data/GameDataFollowers.h"
#include "core/data/GameDataTower.h"
#include "enemies/ParticlesManager.h"
#include "level/BackgroundObject.h"
#include "level/Cloud.h"
#include "level/DayNightSpritesController.h"
#include "level/LevelBlock.h"
#include "level/SpawnController.h"
#include "level/WorldArt.h"
#include "level/trees/TreeHolder.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/content/Templates.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "platform/support/Random.h"
#include "round/CameraMover.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "round/MusicScript.h"
#include "ui/UIController.h"

namespace korvath {

KORVATH_COMPONENT(LevelController);

namespace {
// The first two delays both run from the start of a trip, the third from the change of world. On a
// trip to Volcano or Summerland the hero vanishes at 0.6 s, the world changes at 1.25 s and he
// shows again at 1.25 + 0.75 = 2 s.
constexpr float kTeleportDelay = 1.25f;  // from standing in the portal to the new world
constexpr float kHeroFadeDelay = 0.6f;   // the hero dissolves first
constexpr float kHeroShowDelay = 0.75f;  // and shows again at the other end of the Volcano trip
constexpr float kPortalEffectLife = 4;
constexpr float kWorldHeight = 100;  // another world's road is laid far above Summerland's
constexpr int kFadeParticles = 20;
constexpr float kMoonDepth = 79;                            // just before the far hills, behind the dead trees
constexpr float kSeaDepth = 60;                             // in front of the far islands, behind every block
const glm::vec3 kSeaOffset(0, -2, 0);                       // the sea's crest under the first Tropics block
const glm::vec3 kFirstShipsAt[] = {{5, 0, 2}, {20, 0, 2}};  // the first background objects out at sea
}  // namespace

void WorldDataEntry::Describe(Fields& fields) {
  fields("World", World);
  fields("Data", Data);
}

// The value lives in a function-local static, so it is built on first use and outlives the
// controller. Awake therefore sets it back to Summerland rather than relying on the initial value.
Observable<WorldName>& LevelController::CurrentWorldName() {
  static Observable<WorldName> _currentWorldName(WorldName::Summerland);
  return _currentWorldName;
}

void LevelController::Describe(Fields& fields) {
  fields("_cameraMover", _cameraMover);
  fields("_summerlandStartBlock", _summerlandStartBlock);
  // A scene must supply at least one world record. The fields marked optional below are tested
  // before use throughout this file, so a scene without them just lacks that effect.
  fields("_data", _data).NotEmpty();
  fields("_spellBlocks", _spellBlocks);
  fields("_unlockableBlocks", _unlockableBlocks);
  fields("SpawnController", SpawnController);
  fields("_clouds", _clouds);
  fields("_windTrails", _windTrails).Optional();
  fields("_portalFromSummerlandPref", _portalFromSummerlandPref).Optional();
  fields("_portalFromVolcanoPref", _portalFromVolcanoPref).Optional();
  fields("_seaPref", _seaPref).Optional();
  fields("_moonPref", _moonPref).Optional();
  fields("_ghostvilleBatsParticles", _ghostvilleBatsParticles).Optional();
  fields("_snowTrail", _snowTrail).Optional();
}

void LevelController::Awake() {
  MonoSingleton::Awake();
  CurrentWorldName().SetValue(WorldName::Summerland);
  CurrentBlock = _summerlandStartBlock;
  // The controller measures how far behind the view things are, so it travels with the camera rig.
  if (_cameraMover) GetTransform().SetParent(&_cameraMover->GetTransform(), false);
  // These events outlive the controller, so each subscription here needs its matching Remove in
  // OnDestroy. The flag set last tells OnDestroy whether there is anything to undo.
  GameController::Reset.Add(this, &LevelController::GameControllerOnReset);
  GameController::Phase().Changed.Add(this, &LevelController::PhaseOnChanged);
  GameData::Tower::CurrentLevel().Changed.Add(this, &LevelController::CurrentLevelOnChanged);
  _isHandlersHooked = true;
}

void LevelController::OnDestroy() {
  MonoSingleton::OnDestroy();
  WorldArt::Reset();
  if (!_isHandlersHooked) return;
  GameController::Reset.Remove(this, &LevelController::GameControllerOnReset);
  GameController::Phase().Changed.Remove(this, &LevelController::PhaseOnChanged);
  GameData::Tower::CurrentLevel().Changed.Remove(this, &LevelController::CurrentLevelOnChanged);
}

// Null when there is no current block or it has no checkpoint; BlockCheck then never advances past
// that block.
Transform* LevelController::CurrentCheckPointTransform() const {
  if (!CurrentBlock || !CurrentBlock->CheckPoint) return nullptr;
  return &CurrentBlock->CheckPoint->GetTransform();
}

// The first matching record wins. The pointer aims into `_data`, so it holds only as long as that
// vector is not resized.
WorldData* LevelController::DataOf(WorldName world) {
  for (WorldDataEntry& entry : _data)
    if (entry.World == world) return &entry.Data;
  return nullptr;
}

const WorldData* LevelController::CurrentWorldData() const {
  // The cast only lets the const accessor share the lookup in DataOf; the result goes out as const
  // again.
  return const_cast<LevelController*>(this)->DataOf(CurrentWorldName().Value());
}

void LevelController::BlockCheck() {
  CharacterController* hero = GameController::PlayerCharacter();
  const Transform* checkPoint = CurrentCheckPointTransform();
  if (!hero || !checkPoint) return;
  // The comparison is strict and on x alone: a hero standing exactly on the checkpoint has not
  // passed it yet.
  if (hero->GetTransform().Position().x > checkPoint->Position().x) BlockSet();
}

// The order matters. With A behind and B current, the first call retires A and makes B the
// previous block, and the second lays C at B's exit. Swapped, C would be laid from A's exit.
void LevelController::BlockSet() {
  RemovePrevBlock();
  SetCurrentBlock();
}

void LevelController::RemovePrevBlock() {
  if (SpawnController) {
    SpawnController->MonstersDestroy();
    SpawnController->GoldDestroy();
  }
  if (LevelBlock* previous = PreviousBlock.Get()) {
    // Boss and unlockable blocks are instantiated afresh for each use, so they are destroyed.
    // Others are reset and switched off: standard ones wait in the pool for reuse, and rescue
    // blocks stay until ResetWorld destroys them.
    if (PreviousBlock == BossBlock || PreviousBlock == _unlockaleBlockInstance) {
      if (PreviousBlock == _unlockaleBlockInstance) _unlockaleBlockInstance = {};
      Destroy(previous->GetGameObject());
    } else {
      previous->ReturnToDefault();
      previous->GetGameObject().SetActive(false);
    }
  }
  // With no current block the old reference is kept, so ExitBlock still has something to offer if
  // the block survives.
  if (CurrentBlock) PreviousBlock = CurrentBlock;
}

// During an advance this is the block the hero has just passed, since RemovePrevBlock has already
// moved it into PreviousBlock. The Summerland start block is the fallback when nothing lies
// behind.
LevelBlock* LevelController::ExitBlock() const {
  if (PreviousBlock) return PreviousBlock.Get();
  return _summerlandStartBlock.Get();
}

// The branches are a priority list: Volcano's own sequence, then a due unlockable block, a due
// boss, a rescue block, and last a standard one. If an unlockable and a boss are both due, the
// unlockable comes first and the boss flag stays raised for a later advance.
void LevelController::SetCurrentBlock() {
  const WorldName world = CurrentWorldName().Value();
  const WorldData* data = CurrentWorldData();
  if (!data) return;
  const bool bossWorld = world == WorldName::Summerland || world == WorldName::Tropics || world == WorldName::Ghostland;
  bool rescue = false;
  if (world == WorldName::Volcano) {
    // WorldTeleport zeroes the counter on arrival, so the first two blocks after the initial one
    // count 1 and 2 and use phase 0; from the third on, phase 1 is used.
    SetNextStandartBlock(++_volcanoLengthCounter > 2 ? 1 : 0);
  } else if (world == WorldName::Summerland && _isUnlockableTime && !_unlockaleBlockInstance &&
             !_unlockableBlocks.empty()) {
    SetUnlockableBlock();
    rescue = true;  // not populated: it enables before it is moved
  } else if (_isBossTime && bossWorld && !data->BossLevelBlockReferences().empty()) {
    SetBossBlock();
  } else if (world == WorldName::Summerland && SetFollowerSaveBlock()) {
    rescue = true;
  } else if (world == WorldName::Summerland) {
    // The phase is capped at the last border index: with 5 borders, phase 3 stays 3 and phase 7
    // becomes 4. With no borders the cap is 0, never -1, which SetNextStandartBlock would read as
    // a request to work the phase out from points.
    const int borders = static_cast<int>(data->PhaseBorders().size());
    SetNextStandartBlock(std::min(GameController::Phase().Value(), std::max(borders - 1, 0)));
  } else {
    SetNextStandartBlock(-1);
  }
  // A boss or standard block whose template could not be had leaves CurrentBlock empty, and there
  // is nothing to place or populate.
  if (!CurrentBlock) return;
  // When no new block could be chosen, CurrentBlock is still the block just passed. The inequality
  // stops it from being moved to its own exit.
  if (LevelBlock* exit = ExitBlock(); exit && exit != CurrentBlock.Get()) PlaceCurrentBlock(*exit);
  // A recycled block is still switched off here, so it is moved first and comes on in its final
  // place. Monsters and gold follow once it is active.
  CurrentBlock->GetGameObject().SetActive(true);
  if (SpawnController && !rescue) {
    SpawnController->MonstersSet(-1);
    SpawnController->GoldSet();
  }
}

void LevelController::PlaceCurrentBlock(LevelBlock& previous) {
  // Without an exit point the new block stays where it was created or last stood.
  if (!previous.ExitPoint) return;
  CurrentBlock->GetTransform().SetPosition(previous.ExitPoint->GetTransform().Position());
}

// Needs world data with a non-empty boss list, which SetCurrentBlock checks beforehand: on an
// empty list `size() - 1` would wrap around.
void LevelController::SetBossBlock() {
  const auto& bosses = CurrentWorldData()->BossLevelBlockReferences();
  // Bosses come in list order and the last one repeats: with 3 references, counts 0, 1, 2, 3 give
  // indices 0, 1, 2, 2.
  const size_t index = std::min(static_cast<size_t>(_spawnedBossesCount), bosses.size() - 1);
  LevelBlock* exit = ExitBlock();
  std::optional<glm::vec3> at;
  if (exit && exit->ExitPoint) at = exit->ExitPoint->GetTransform().Position();
  LevelBlock* block = Instantiate(bosses[index], at);
  BossBlock = block;
  CurrentBlock = block;
  _isBossTime = false;
  ++_spawnedBossesCount;
}

// The new tower level's own block first, after that one of the first blocks up to eight levels beyond it.
void LevelController::SetUnlockableBlock() {
  // With level 3 and 20 blocks, a newly reached level gives index 3, while later picks draw from 0
  // up to min(11, 20), the upper end excluded, so 0 to 10. The clamp covers levels beyond the list
  // and needs at least one block, which SetCurrentBlock has checked.
  const int level = GameData::Tower::CurrentLevel().Value().Decoded();
  const int count = static_cast<int>(_unlockableBlocks.size());
  int index = level;
  if (!_isNewUnlockableTime) index = Random::Range(0, std::min(level + 8, count));
  index = std::clamp(index, 0, count - 1);
  // No position is given: SetCurrentBlock moves the block to the exit afterwards.
  LevelBlock* block = Instantiate(_unlockableBlocks[static_cast<size_t>(index)]);
  // On failure both flags stay raised, so the next advance in Summerland tries again.
  if (!block) return;
  _unlockaleBlockInstance = block;
  CurrentBlock = block;
  _isUnlockableTime = false;
  _isNewUnlockableTime = false;
}

void LevelController::DestroyUnlockable() {
  if (LevelBlock* unlockable = _unlockaleBlockInstance.Get()) Destroy(unlockable->GetGameObject());
  _unlockaleBlockInstance = {};
}

bool LevelController::SetFollowerSaveBlock() {
  // RemovePrevBlock has already run, so PreviousBlock is the block just passed. A rescue can thus
  // follow only directly behind a boss block.
  if (!PreviousBlock || PreviousBlock != BossBlock) return false;
  const int phase = GameController::Phase().Value();
  const FollowersData::DictionaryElement* entry = FollowersData::GetElement([phase](const auto& element) {
    return element.Value().Phase() == phase && !GameData::Followers::GetIsFollowerAvailable(element.Key());
  });
  // A save distance of -1 rules a follower out, as does a missing rescue block. The false result
  // sends SetCurrentBlock on to a standard block.
  if (!entry || entry->Value().FollowerSaveDistance() == -1 || !entry->Value().RescueBlock()) return false;
  std::optional<glm::vec3> at;
  if (PreviousBlock->ExitPoint) at = PreviousBlock->ExitPoint->GetTransform().Position();
  LevelBlock& block = korvath::Instantiate(*entry->Value().RescueBlock(), at);
  // A passed rescue block is merely switched off, so its reference must be kept here before it is
  // overwritten; ResetWorld needs it to destroy the block.
  if (_followerSaveBlock) _earlierFollowerSaveBlocks.push_back(_followerSaveBlock);
  _followerSaveBlock = &block;
  CurrentBlock = &block;
  return true;
}

void LevelController::SetNextStandartBlock(int phase) {
  const WorldName world = CurrentWorldName().Value();
  const WorldData& data = *CurrentWorldData();
  // A phase of -1 means to derive it from the score: the last border the points strictly exceed
  // wins. With borders 0, 50 and 120, 60 points give phase 1, while exactly 50 still give phase 0.
  if (phase == -1) {
    const auto& borders = data.PhaseBorders();
    for (size_t j = 0; j < borders.size(); ++j)
      if (GameController::Points > borders[j]) phase = static_cast<int>(j);
  }
  // The current id goes along so that the block just used is not drawn again. The pool holds one
  // instance per id, so a repeat would be the very block the hero is still standing on.
  const std::vector<int> ids = data.GetPhaseLevelBlockIds(phase, _currentBlockId);
  if (ids.empty()) {
    Log::Error("Failed to retrieve phase level block ids");
    return;
  }
  _currentBlockId = ids[static_cast<size_t>(Random::Range(0, static_cast<int>(ids.size())))];
  // The lookup creates an empty entry for an id not used before. References into a std::map stay
  // valid as other entries are added, so `pooled` can be filled in below.
  Ref<LevelBlock>& pooled = _levelBlocks[world][_currentBlockId];
  if (!pooled) {
    LevelBlock* exit = ExitBlock();
    std::optional<glm::vec3> at;
    if (exit && exit->ExitPoint) at = exit->ExitPoint->GetTransform().Position();
    pooled = Instantiate(data.LevelBlockReferences()[static_cast<size_t>(_currentBlockId)], at);
  }
  CurrentBlock = pooled;
}

// Null when the template cannot be had or carries no LevelBlock. The free function is called by
// its qualified name because the member overloads hide it.
LevelBlock* LevelController::Instantiate(const LevelBlockReference& reference, std::optional<glm::vec3> position) {
  const GameObject* blockTemplate = Templates::Get(reference.Path());
  if (!blockTemplate) return nullptr;
  return korvath::Instantiate(*blockTemplate, position).GetComponent<LevelBlock>();
}

BackgroundObject* LevelController::Instantiate(const BackgroundObjectReference& reference,
                                               std::optional<glm::vec3> position) {
  const GameObject* objectTemplate = Templates::Get(reference.Path());
  if (!objectTemplate) return nullptr;
  return korvath::Instantiate(*objectTemplate, position).GetComponent<BackgroundObject>();
}

LevelBlock& LevelController::InstantiateSummerlandBlock(const LevelBlock& block, std::optional<glm::vec3> position) {
  return korvath::Instantiate(block, position);
}

void LevelController::CreateBackgroundObject(std::optional<glm::vec3> position) {
  const WorldData* data = CurrentWorldData();
  if (!data || data->BackgroundObjectReferences().empty()) return;
  // The default place is relative to this controller, which Awake parents to the camera rig, so
  // new scenery appears relative to the view. An explicit position is used unchanged, without the
  // Summerland height shift.
  if (!position) {
    glm::vec3 at = GetTransform().Position() + data->BackgroundObjectsOffset();
    if (CurrentWorldName().Value() == WorldName::Summerland) at.y += static_cast<float>(Random::Range(-5, 5));
    // At sea the height has to follow the water, so the offset is taken from the sea instance
    // instead of the view.
    if (CurrentWorldName().Value() == WorldName::Tropics && _seaInst)
      at = _seaInst->GetTransform().Position() + data->BackgroundObjectsOffset();
    position = at;
  }
  const auto& references = data->BackgroundObjectReferences();
  const auto& reference = references[static_cast<size_t>(Random::Range(0, static_cast<int>(references.size())))];
  if (BackgroundObject* made = Instantiate(reference, position)) _backgroundObjects.emplace_back(made);
}

void LevelController::DestroyBackgroundObjects() {
  for (const Ref<BackgroundObject>& object : _backgroundObjects)
    if (object) Destroy(object->GetGameObject());
  _backgroundObjects.clear();
}

// Raises flags for the next advance and lays nothing itself. Phases 2, 4 and 6 call for an
// unlockable block, in Summerland only; phases 3, 5, 7 and anything above call for a boss in the
// three worlds SetCurrentBlock allows one in.
void LevelController::PhaseOnChanged(int phase) {
  if (phase <= 1) return;
  const WorldName world = CurrentWorldName().Value();
  if (phase == 2 || phase == 4 || phase == 6) {  // even phases are the tower's
    if (world == WorldName::Summerland) _isUnlockableTime = true;
    return;
  }
  if (world == WorldName::Summerland || world == WorldName::Tropics || world == WorldName::Ghostland)
    _isBossTime = true;
}

// ResetWorld does not clear this flag, so a level gained before a reset still gets its own block
// first when the next unlockable is due.
void LevelController::CurrentLevelOnChanged(SecureInt32) { _isNewUnlockableTime = true; }

void LevelController::GameControllerOnReset() {
  ResetWorld();
  WorldArt::Heading(std::nullopt);
  CurrentWorldName().SetValue(WorldName::Summerland);
  // A round that ended away from home comes back to Summerland's weather too.
  if (_windTrails) _windTrails->SetActive(true);
  // Must follow the change to Summerland above: ClearLevelBlocks spares the current world's pool,
  // and would otherwise keep the world being left and destroy Summerland's.
  ClearLevelBlocks();
  if (_moonInst) Destroy(*_moonInst);
  _moonInst = {};
  if (_seaInst) Destroy(*_seaInst);
  _seaInst = {};
  if (_ghostvilleBatsParticles) _ghostvilleBatsParticles->SetActive(false);
  // ResetWorld passes over the start block, and an advance may have switched it off, so it is
  // brought back here.
  if (_summerlandStartBlock) {
    _summerlandStartBlock->GetGameObject().SetActive(true);
    _summerlandStartBlock->ReturnToDefault();
  }
  if (!GameController::Instance().IsTutorial) {
    _currentBlockId = -1;
    _spawnedBossesCount = 0;
    CurrentBlock = _summerlandStartBlock;
  }
}

// Shared by a round's reset and by PrepareWorld. CurrentBlock is not replaced here; the callers
// choose the new one.
void LevelController::ResetWorld() {
  for (const Ref<GameObject>& object : GameObjectsToDestroy)
    if (object) Destroy(*object);
  GameObjectsToDestroy.clear();
  if (SpawnController) {
    SpawnController->MonstersReset();
    SpawnController->GoldFullDestroy();
  }
  for (LevelBlock* block : {CurrentBlock.Get(), PreviousBlock.Get()}) {
    if (!block || block == _summerlandStartBlock.Get()) continue;
    // Pooled blocks are switched off but not destroyed, so they can be used again if their world's
    // pool is kept.
    block->ReturnToDefault();
    block->GetGameObject().SetActive(false);
  }
  _isUnlockableTime = false;
  DestroyUnlockable();
  // In the tutorial the reset stops here: a due boss, the boss and rescue blocks, far scenery,
  // clouds and PreviousBlock are left as they are.
  if (GameController::Instance().IsTutorial) return;
  _isBossTime = false;
  if (BossBlock) Destroy(BossBlock->GetGameObject());
  // Every rescue block of the round goes, not only the last: those passed before it would pile up otherwise.
  for (const Ref<LevelBlock>& earlier : _earlierFollowerSaveBlocks)
    if (earlier) Destroy(earlier->GetGameObject());
  _earlierFollowerSaveBlocks.clear();
  if (_followerSaveBlock) Destroy(_followerSaveBlock->GetGameObject());
  _followerSaveBlock = {};
  DestroyBackgroundObjects();
  for (const Ref<Cloud>& cloud : _clouds)
    if (cloud) cloud->ResetCloud();
  // Emptied so that the next advance does not retire a block of the old road; it takes the new
  // CurrentBlock as the one behind.
  PreviousBlock = {};
}

// Destroys the pooled blocks of every world but the current one, so CurrentWorldName must already
// hold the world to keep.
void LevelController::ClearLevelBlocks() {
  const WorldName current = CurrentWorldName().Value();
  for (auto& [world, pool] : _levelBlocks) {
    if (world == current) continue;
    for (auto& [id, block] : pool)
      if (block) Destroy(block->GetGameObject());
    pool.clear();
  }
}

void LevelController::TeleportationBegining(WorldName worldName) {
  if (GameController::Instance().isGameOver) return;
  GameController::isGameStarted = false;
  WorldArt::Heading(worldName);  // its art goes up while the hero fades out
  // The controller may be destroyed before the timers fire, so the callbacks hold a Ref and test
  // it instead of capturing `this`.
  Ref<LevelController> self(this);
  CoroutinesHolder& routines = CoroutinesHolder::Instance();
  routines.AfterSeconds(kTeleportDelay, [self, worldName] {
    if (self) self->WorldTeleport(worldName);
  });
  routines.AfterSeconds(kHeroFadeDelay, [self] {
    if (self) self->HeroDeactivation();
  });
}

void LevelController::HeroDeactivation() {
  CharacterController* hero = GameController::PlayerCharacter();
  if (!hero) return;
  if (ParticlesManager* particles = ParticlesManager::Instance())
    particles->WhiteParticles(hero->GetTransform().Position(), kFadeParticles);
  hero->GetGameObject().SetActive(false);
  hero->PlayFlash();
  GameController::isGameStarted = false;
}

void LevelController::HeroActivation() {
  CharacterController* hero = GameController::PlayerCharacter();
  if (!hero) return;
  hero->GetGameObject().SetActive(true);
  hero->PlayFlash();
  GameController::isGameStarted = true;
}

// Expects the destination's data and a hero. Without either it returns after the old road has been
// reset, with the current world's name unchanged.
void LevelController::PrepareWorld(WorldName targetWorldName) {
  GameController::isGameStarted = false;
  ResetWorld();
  GameController::isGameStarted = true;
  const WorldData* data = DataOf(targetWorldName);
  CharacterController* hero = GameController::PlayerCharacter();
  if (!data || !hero) return;
  // The transform stored by SetRigidBody is preferred; until that has been called the hero's own
  // is read.
  const float heroX = _characterTransform ? _characterTransform->Position().x : hero->GetTransform().Position().x;
  LevelBlock* block = Instantiate(data->InitialLevelBlockReference(), glm::vec3(heroX, kWorldHeight, 0));
  if (!block) return;
  CurrentBlock = block;
  block->GetGameObject().SetActive(true);
  // Filed in the pool so that ClearLevelBlocks removes this block along with the world's other
  // ones once another world is current.
  _levelBlocks[targetWorldName][InitialLevelBlocksId] = block;
  const glm::vec3 at = block->GetTransform().Position();
  hero->GetTransform().SetPosition({at.x, at.y, hero->GetTransform().Position().z});
  // Set before ClearLevelBlocks below, which would otherwise destroy the block just laid.
  CurrentWorldName().SetValue(targetWorldName);
  // Its trees were taken while the old world was still current.
  if (TreeHolder* trees = block->GetComponent<TreeHolder>()) trees->Redress();
  // A trip to Volcano keeps Summerland's pool for the way home. Returning to Summerland then
  // clears the cave's blocks.
  if (targetWorldName != WorldName::Volcano) ClearLevelBlocks();
  hero->GetGameObject().SetActive(false);
}

void LevelController::MakePortalEffect(const Ref<GameObject>& effectTemplate, glm::vec3 position) {
  if (!effectTemplate) return;
  // The effect needs no owner: its destruction is scheduled as soon as it is made.
  Destroy(korvath::Instantiate(*effectTemplate, position), kPortalEffectLife);
}

void LevelController::WorldTeleport(WorldName destination) {
  // Tested again because the round may have ended during the delay since TeleportationBegining.
  if (GameController::Instance().isGameOver) return;
  CharacterController* hero = GameController::PlayerCharacter();
  Ref<LevelController> self(this);
  const auto activateLater = [self] {
    CoroutinesHolder::Instance().AfterSeconds(kHeroShowDelay, [self] {
      if (self) self->HeroActivation();
    });
  };
  switch (destination) {
    case WorldName::Volcano: {
      if (_windTrails) _windTrails->SetActive(false);
      // Has to be read before PrepareWorld, whose ResetWorld clears the flag. With a count of 1
      // the skipped boss raises it to 2, so the next boss met is index 2.
      if (_isBossTime) ++_spawnedBossesCount;  // the boss that was due is not met in the cave
      PrepareWorld(WorldName::Volcano);
      _volcanoLengthCounter = 0;
      if (CurrentBlock)
        MakePortalEffect(_portalFromSummerlandPref, CurrentBlock->GetTransform().Position() + glm::vec3(0, -1, 1));
      if (hero) hero->StopShooting = true;
      // PrepareWorld leaves the game marked as started, so it is stopped again until
      // HeroActivation runs.
      GameController::isGameStarted = false;
      activateLater();
      break;
    }
    case WorldName::Summerland: {
      if (_windTrails) _windTrails->SetActive(true);
      PrepareWorld(WorldName::Summerland);
      // The homecoming block goes when it falls behind, and no unlockable block comes before it has.
      _unlockaleBlockInstance = CurrentBlock;
      if (hero && CurrentBlock) {
        const glm::vec3 origin = CurrentBlock->GetTransform().Position();
        const glm::vec3 spot = CurrentBlock->SpotPoint ? CurrentBlock->SpotPoint->GetTransform().Position() : origin;
        const glm::vec3 at = hero->GetTransform().Position();
        // The hero arrives 3 units short of the spot point, or of the block's origin if it has
        // none: a spot at x 40 puts him at 37, with the portal effect at the same x.
        hero->GetTransform().SetPosition({spot.x - 3, spot.y, at.z});
        MakePortalEffect(_portalFromVolcanoPref, {spot.x - 3, origin.y, origin.z + 1});
        hero->GetGameObject().SetActive(false);
        hero->StopShooting = false;
      }
      GameController::isGameStarted = false;
      activateLater();
      // Coming home is what completes Volcano, so the event names the world left, not the
      // destination.
      ExtentionMethods::SafeInvoke(WorldComplete, WorldName::Volcano);
      break;
    }
    case WorldName::Ghostland: {
      PrepareWorld(WorldName::Ghostland);
      if (hero) hero->AdventuresTeleportation();
      if (MusicScript* music = MusicScript::Instance.Get()) music->GhostvilleStart();
      if (_ghostvilleBatsParticles) _ghostvilleBatsParticles->SetActive(true);
      break;
    }
    case WorldName::Tropics: {
      PrepareWorld(WorldName::Tropics);
      // Kept after PrepareWorld, whose ResetWorld calls ResetCloud on these same clouds.
      HideClouds();
      // Relies on PrepareWorld having set both the current block and the current world, since the
      // sea is laid under the one and the ships come from the other's data.
      MakeSea();
      if (hero) hero->AdventuresTeleportation();
      if (MusicScript* music = MusicScript::Instance.Get()) music->TropicsStart();
      break;
    }
    case WorldName::Downhill: {
      PrepareWorld(WorldName::Downhill);
      HideClouds();
      if (hero) hero->AdventuresTeleportation();
      if (MusicScript* music = MusicScript::Instance.Get()) music->DownhillStart();
      if (hero) GiveSnowTrail(*hero);
      if (UIController* ui = UIController::Instance()) ui->EnableEnergyBar();
      break;
    }
    default:
      PrepareWorld(destination);
      if (hero) hero->AdventuresTeleportation();
      break;
  }
  if (_cameraMover) _cameraMover->WorldTeleport(destination);
  if (destination == WorldName::Ghostland) MakeMoon();
  WorldArt::Heading(std::nullopt);  // there: the world played keeps its art
}

// The moon rides with the view, as far scenery does; it is parented once the rig stands in the new world.
void LevelController::MakeMoon() {
  if (!_moonPref || !CurrentBlock) return;
  GameObject& moon = korvath::Instantiate(*_moonPref, CurrentBlock->GetTransform().Position() + glm::vec3(3, 6, 0));
  moon.GetTransform().SetParent(&GetTransform(), true);
  glm::vec3 local = moon.GetTransform().LocalPosition();
  // Only the local depth is overwritten, so the moon keeps the x and y it got from the block while
  // its depth is measured from this controller.
  local.z = kMoonDepth;
  moon.GetTransform().SetLocalPosition(local);
  _moonInst = &moon;
}

void LevelController::HideClouds() {
  for (const Ref<Cloud>& cloud : _clouds)
    if (cloud) cloud->GetGameObject().SetActive(false);
}

// The powder the hero throws up as he slides: it rides under him and runs while he is on the snow.
void LevelController::GiveSnowTrail(CharacterController& hero) {
  if (!_snowTrail) return;
  Transform& at = hero.GetTransform();
  GameObject& trail = korvath::Instantiate(_snowTrail->GetGameObject(), at.Position(), &at);
  trail.GetTransform().SetLocalPosition({-0.3f, 0, 0.1f});
  hero.SnowTrail = trail.GetComponent<ParticleSystem>();
  // Kept stopped until something starts it; the hero holds the reference for that.
  if (hero.SnowTrail) hero.SnowTrail->Stop();
  if (auto* sprites = hero.GetComponent<DayNightSpritesController>()) sprites->SeekNewChilds();
}

// The sea keeps the view's x by itself; the first ships are set out on it at once, the rest come with the score.
void LevelController::MakeSea() {
  if (!_seaPref || !CurrentBlock) return;
  // With the first block at (10, 100, 0) the sea lies at (10, 98, 60), and the ships at x 15 and
  // 30, depth 62, at 98 plus the data's height offset.
  glm::vec3 at = CurrentBlock->GetTransform().Position() + kSeaOffset;
  at.z = kSeaDepth;
  GameObject& sea = korvath::Instantiate(*_seaPref, at);
  _seaInst = &sea;
  const WorldData* data = CurrentWorldData();
  const float height = data ? data->BackgroundObjectsOffset().y : 0;
  for (glm::vec3 offset : kFirstShipsAt) {
    offset.y = height;
    CreateBackgroundObject(at + offset);
  }
}

// Without a camera rig the forwarded numbers read 0, the flags read false and the requests do
// nothing.
float LevelController::CurSpeed() const { return _cameraMover ? _cameraMover->CurSpeed : 0; }
float LevelController::DistDelta() const { return _cameraMover ? _cameraMover->DistDelta : 0; }
void LevelController::SetDistDelta(float distDelta) {
  if (_cameraMover) _cameraMover->DistDelta = distDelta;
}
void LevelController::SetIsGameOver(bool isGameOver) {
  if (_cameraMover) _cameraMover->_isGameOver = isGameOver;
}
bool LevelController::Zooming() const { return _cameraMover && _cameraMover->_zooming; }
bool LevelController::ZoomingOut() const { return _cameraMover && _cameraMover->_zoomingOut; }
void LevelController::GameStart() {
  if (_cameraMover) _cameraMover->GameStart();
}
void LevelController::HeightCorrect() {
  if (_cameraMover) _cameraMover->HeightCorrect();
}
void LevelController::StopVertCorrect() {
  if (_cameraMover) _cameraMover->StopVertCorrect();
}
void LevelController::ReturnToBegin() {
  if (_cameraMover) _cameraMover->ReturnToBegin();
}
void LevelController::ZoomToHero() {
  if (_cameraMover) _cameraMover->ZoomToHero();
}
void LevelController::ZoomOutHero() {
  if (_cameraMover) _cameraMover->ZoomOutHero();
}
void LevelController::FalligDef() {
  if (_cameraMover) _cameraMover->FalligDef();
}
void LevelController::SetRigidBody() {
  if (_cameraMover) _cameraMover->SetRigidBody();
  // Also stores the hero's transform, which PrepareWorld uses to decide the x at which a new
  // world's first block is laid.
  if (CharacterController* hero = GameController::PlayerCharacter()) _characterTransform = &hero->GetTransform();
}

}  // namespace korvath
