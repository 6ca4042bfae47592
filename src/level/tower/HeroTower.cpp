/*
 * Builds the tower as a chain of floor templates, each set on the `Connection` of the one below,
 * with Blocks[0] as the peak. BuildTower lays everything anew from the stored level, while
 * UpgradeTower adds one floor and moves the peak onto it. Both then refresh the day tint and put
 * the waiting hero at the start position. Waking also publishes the instance that Current returns.
 */
#include "level/tower/HeroTower.h"

#include <algorithm>

#include "core/CoroutinesHolder.h"
#include "core/data/GameDataTower.h"
#include "level/DayNightSpritesController.h"
#include "level/tower/TowerBlock.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "ui/UIController.h"

namespace korvath {

KORVATH_COMPONENT(HeroTower);

namespace {
const glm::vec3 kRiseFrom{0, 1.9f, -0.01f};  // a new floor starts this far under its place and rises
constexpr float kBackToMenu = 1;
}  // namespace

void HeroTower::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_zeroLevelCameraPosition", _zeroLevelCameraPosition);
  fields("Blocks", Blocks).NotEmpty();
  fields("TowerCode", TowerCode).NotEmpty();
}

void HeroTower::Awake() {
  _current = this;
  BuildTower();
}

Transform* HeroTower::CameraTargetTransform() const {
  if (!Tower.empty() && _towerPeak && _towerPeak->Connection) return &_towerPeak->Connection->GetTransform();
  return _zeroLevelCameraPosition ? &_zeroLevelCameraPosition->GetTransform() : nullptr;
}

TowerBlock* HeroTower::FloorDesign(int n) const {
  const int last = static_cast<int>(TowerCode.size()) - 1;
  // Both lookups are clamped: with 4 codes n = 9 reads entry 3, and with 5 blocks a code of 7
  // gives Blocks[4]. `std::max` keeps the upper bound from falling below the lower, which
  // `std::clamp` does not allow.
  const int code = TowerCode.at(static_cast<size_t>(std::clamp(n, 1, std::max(last, 1))));
  return Blocks.at(static_cast<size_t>(std::clamp(code, 0, static_cast<int>(Blocks.size()) - 1))).Get();
}

void HeroTower::BuildTower() {
  for (const Ref<TowerBlock>& piece : Tower)
    if (piece) piece->Destr();
  Tower.clear();
  // The peak gets no Destr call of its own, being a child of the top floor; here just the
  // reference is dropped.
  _towerPeak.Reset();
  const int level = GameData::Tower::CurrentLevel().Value().Decoded();
  glm::vec3 at = GetTransform().Position();
  for (int n = 1; n <= level; ++n) {
    TowerBlock* design = FloorDesign(n);
    // A missing design ends the tower early, and the peak goes onto the last floor made.
    if (!design) break;
    TowerBlock& floor = Instantiate(*design, at);
    floor.GetTransform().SetRotation(0);
    floor.GetTransform().SetParent(&GetTransform(), true);
    Tower.emplace_back(floor);
    // `at` climbs with the tower: it becomes the connection point of the floor just laid, or stays
    // where it was if that floor has none.
    at = floor.Connection ? floor.Connection->GetTransform().Position() : at;
  }
  if (!Tower.empty() && Blocks.front()) {
    TowerBlock& peak = Instantiate(*Blocks.front(), at);
    peak.GetTransform().SetRotation(0);
    Tower.back()->Connection ? peak.GetTransform().SetParent(&Tower.back()->Connection->GetTransform(), true)
                             : peak.GetTransform().SetParent(&Tower.back()->GetTransform(), true);
    _towerPeak = &peak;
  }
  if (_zeroLevelCameraPosition) _zeroLevelCameraPosition->SetActive(Tower.empty());
  Retint();
  PlaceHero();
}

void HeroTower::UpgradeTower() {
  const int built = static_cast<int>(Tower.size());
  TowerBlock* design = FloorDesign(built + 1);
  if (!design) return;
  // Must be worked out before the new floor joins `Tower`, while `back()` is still the old top
  // floor.
  const glm::vec3 place = built > 0 && Tower.back()->Connection ? Tower.back()->Connection->GetTransform().Position()
                                                                : GetTransform().Position();
  // With `place` at y = 10 the floor starts at 8.1, and its z is 0.01 greater than that of
  // `place`.
  TowerBlock& floor = Instantiate(*design, place - kRiseFrom);
  floor.GetTransform().SetRotation(0);
  // Growing from level 0 there is no peak yet, so it is made here; its position is provisional and
  // is set on the new floor below.
  if (!_towerPeak && Blocks.front()) {
    _towerPeak = &Instantiate(*Blocks.front(), GetTransform().Position());
    _towerPeak->GetTransform().SetRotation(0);
  }
  Tower.emplace_back(floor);
  if (_towerPeak) {
    Transform& holder = floor.Connection ? floor.Connection->GetTransform() : floor.GetTransform();
    _towerPeak->GetTransform().SetPosition(holder.Position());
    _towerPeak->GetTransform().SetParent(&holder, true);
  }
  floor.GetTransform().SetParent(&GetTransform(), true);
  if (auto* animator = floor.GetComponent<Animator>()) animator->Play("Rise", true);
  if (_zeroLevelCameraPosition) _zeroLevelCameraPosition->SetActive(false);
  Retint();
  GameController& round = GameController::Instance();
  round.SetIntroBlock(static_cast<int>(Tower.size()));
  // The reference guards PlaceHero alone: the menu intro and SetExclam still run if the tower is
  // gone by then.
  Ref<HeroTower> self(this);
  CoroutinesHolder::Instance().AfterSeconds(kBackToMenu, [self] {
    if (UIController* director = UIController::Instance()) director->StartScreenIntro();
    // The floor has risen by now: the hero goes up onto the roof with it.
    if (self) self->PlaceHero();
    GameController::Instance().SetExclam();
  });
  // Placed now and again after `kBackToMenu`, because PlaceHero reads the start position once per
  // call and does not follow the rising floor.
  PlaceHero();
}

void HeroTower::Retint() {
  if (Transform* parent = GetTransform().Parent())
    if (auto* tint = parent->GetGameObject().GetComponent<DayNightSpritesController>()) tint->SeekNewChilds();
}

void HeroTower::PlaceHero() const {
  CharacterController* hero = GameController::PlayerCharacter();
  // Only the waiting hero stands at the tower; one on the road (a copy of the start block laid again) stays.
  if (!hero || GameController::isGameStarted) return;
  const glm::vec3 at = GameController::Instance().GetHeroStartPosition();
  hero->GetTransform().SetPosition(at);
  // The body is moved along with the transform so that the two agree, and its velocity is cleared
  // so that earlier motion does not carry the hero off the spot.
  if (auto* body = hero->GetComponent<Rigidbody2D>()) {
    body->SetPosition({at.x, at.y});
    body->SetVelocity({0, 0});
  }
}

}  // namespace korvath
