/*
 * Manages one reusable stretch of level: its exit points, bridges, random decorations and an
 * optional gift chest. Start records the home position and subscribes to revivals; OnEnable and
 * OnDisable dress and strip the block on each visit. BlockSet has LevelController drop the
 * previous block and set the current one, and ReturnToDefault makes the block ready for that
 * again, undoing the exit swap and resetting the bridges.
 */
#include "level/LevelBlock.h"

#include "arsenal/followers/FollowerType.h"
#include "core/data/GameDataFollowers.h"
#include "level/BridgeScript.h"
#include "level/DayNightSpritesController.h"
#include "level/GiftChest.h"
#include "level/GoldSpawnPoint.h"
#include "level/LevelController.h"
#include "level/MonsterSpawnPoint.h"
#include "level/volcano/LavaBridgeScript.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Random.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(LevelBlock);
KORVATH_COMPONENT(MonsterSpawnPoint);
KORVATH_COMPONENT(GoldSpawnPoint);

void LevelBlock::Describe(Fields& fields) {
  fields("SpawnPointList", SpawnPointList);
  fields("ExitPoint", ExitPoint);
  fields("ExitPoint2", ExitPoint2).Optional();
  fields("SpotPoint", SpotPoint).Optional();
  fields("GoldSpawnPointList", GoldSpawnPointList);
  fields("GoldSpawPrbability", GoldSpawPrbability).Range(0, 1);
  fields("_startPoint", _startPoint).Optional();
  fields("CheckPoint", CheckPoint);
  fields("_thirdPlanSpwanPoints", _thirdPlanSpwanPoints);
  fields("_thirdPlanSpawnObjects", _thirdPlanSpawnObjects);
  fields("RevivePoint", RevivePoint).Optional();
  fields("Bridge", Bridge).Optional();
  fields("_bridge_2", _bridge_2).Optional();
  fields("_bridge_3", _bridge_3).Optional();
  fields("_lavaBridge_1", _lavaBridge_1).Optional();
  fields("_isPrincessSavingBlock", _isPrincessSavingBlock);
  fields("_bigChestSpawnPoint", _bigChestSpawnPoint).Optional();
  fields("_bigChestPref", _bigChestPref).Optional();
  fields.Message("BlockSet", &LevelBlock::BlockSet);
  fields.Message("SwitchExitPoints", &LevelBlock::SwitchExitPoints);
}

void LevelBlock::Start() {
  _blockDefPos = GetTransform().Position();
  _started = true;
  // The princess's first rescue comes with a big gift chest.
  if (_isPrincessSavingBlock && _bigChestPref && _bigChestSpawnPoint &&
      !GameData::Followers::GetWasFollowerSaved(FollowerType::Princess)) {
    Transform& point = _bigChestSpawnPoint->GetTransform();
    _bigChest = &Instantiate(*_bigChestPref, point.Position(), &point);
  }
  if (!GetComponent<DayNightSpritesController>()) GetGameObject().AddComponent<DayNightSpritesController>();
  CharacterController::Revived.Add(this, &LevelBlock::CharacterControllerOnRevived);
}

// _bigChest is filled only when Start spawned a chest, so on other blocks this does nothing;
// GiftChest::Open ignores a repeat by itself.
void LevelBlock::OpenBigChest() {
  if (GiftChest* chest = _bigChest.Get()) chest->Open();
}

void LevelBlock::OnDestroy() {
  // A block destroyed before its Start never subscribed, so it has nothing to remove.
  if (_started) CharacterController::Revived.Remove(this, &LevelBlock::CharacterControllerOnRevived);
}

void LevelBlock::CharacterControllerOnRevived(CharacterController&) { ResetBridges(); }

void LevelBlock::ResetBridges() {
  for (const Ref<BridgeScript>& bridge : {Bridge, _bridge_2, _bridge_3})
    if (bridge) bridge->Reset();
  if (LavaBridgeScript* bridge = _lavaBridge_1.Get()) bridge->Reset();
}

void LevelBlock::ClearDecorations() {
  for (const Ref<GameObject>& decoration : _decorations)
    if (decoration) Destroy(*decoration);
  _decorations.clear();
}

// A recycled block dresses itself afresh on each visit; the decorations of the last one go with it, or they
// would pile up from round to round.
void LevelBlock::OnDisable() { ClearDecorations(); }

void LevelBlock::OnEnable() {
  // Only bridges already falling are reset here; a revival or ReturnToDefault resets them all.
  for (const Ref<BridgeScript>& bridge : {Bridge, _bridge_2, _bridge_3})
    if (bridge && bridge->IsFalling) bridge->Reset();
  if (LavaBridgeScript* bridge = _lavaBridge_1.Get(); bridge && bridge->IsFalling) bridge->Reset();
  ClearDecorations();
  // An empty list has to stop here, as the pick below would index into it.
  if (_thirdPlanSpawnObjects.empty()) return;
  for (const Ref<GameObject>& point : _thirdPlanSpwanPoints) {
    if (!point) continue;
    const int pick = Random::Range(0, static_cast<int>(_thirdPlanSpawnObjects.size()));
    // Each point picks on its own, so one template may appear at several points; an empty slot in
    // the list leaves its point bare.
    const Ref<GameObject>& decorationTemplate = _thirdPlanSpawnObjects[static_cast<size_t>(pick)];
    if (!decorationTemplate) continue;
    _decorations.emplace_back(&Instantiate(*decorationTemplate, point->GetTransform().Position()));
  }
}

void LevelBlock::ReturnToDefault() {
  // The home position isn't known until Start has run, so a block that hasn't started stays where
  // it is.
  if (_started) GetTransform().SetPosition(_blockDefPos);
  _isTriggered = false;
  ResetBridges();
  // The flag tells whether the pair is out of its first order: A, B switched to B, A goes back to
  // A, B, while an unswitched pair is left alone.
  if (_isExitPointsSwitched) {
    std::swap(ExitPoint, ExitPoint2);
    _isExitPointsSwitched = false;
  }
}

void LevelBlock::BlockSet() {
  // Repeated calls do nothing until ReturnToDefault, so one visit can't make LevelController
  // remove a previous block twice.
  if (_isTriggered) return;
  LevelController::Instance().RemovePrevBlock();
  LevelController::Instance().SetCurrentBlock();
  _isTriggered = true;
}

void LevelBlock::SwitchExitPoints() {
  // Before BlockSet has run, calls toggle freely and two cancel out. After it, a swapped pair
  // stays fixed until ReturnToDefault, while an unswapped one can still be swapped once.
  if (_isTriggered && _isExitPointsSwitched) return;
  std::swap(ExitPoint, ExitPoint2);
  _isExitPointsSwitched = !_isExitPointsSwitched;
}

}  // namespace korvath
