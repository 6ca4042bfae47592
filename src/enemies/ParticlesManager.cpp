/*
 * Serves particle bursts from a fixed set of systems that share one emitter transform. Most
 * requests go through Emit, which switches the system on, moves the emitter and then emits. Shot
 * moves the emitter first and chooses the system by the hero's Id, while BloodCubes moves nothing
 * and so depends on where the last burst left the emitter. GameStart puts most systems to sleep,
 * and Activate wakes each one on its next use.
 */
#include "enemies/ParticlesManager.h"

#include <string_view>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(ParticlesManager);

namespace {
constexpr int kDragonBurst = 200;  // the dragon helmets always burn a big fire
constexpr int kBatsBurst = 15;
}  // namespace

void ParticlesManager::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_particlesTransform", _particlesTransform);
  fields("_particles", _particles);
  fields("_unicorParticles", _unicorParticles);
  fields("_dragonKillParticles", _dragonKillParticles);
  fields("_bloodCubesParticles", _bloodCubesParticles);
  fields("_yellowCubesParticles", _yellowCubesParticles);
  fields("_whiteCubesParticles", _whiteCubesParticles);
  fields("_bombSmokeParticles", _bombSmokeParticles);
  fields("_heartsParticles", _heartsParticles);
  fields("_princeParticles", _princeParticles);
  fields("_batsParticles", _batsParticles);
  fields("_steamParticles", _steamParticles);
  fields("_explosionParticles", _explosionParticles);
  fields("_bombExplosionParticles", _bombExplosionParticles);
  fields("_tntExplosionParticles", _tntExplosionParticles);
  fields("_whiteBlocksParticles", _whiteBlocksParticles);
  fields("_whiteParticles", _whiteParticles);
  fields("_coinParticles", _coinParticles);
  fields("_ghostCubeParticles", _ghostCubeParticles);
  fields("_ghostBlueCubeParticles", _ghostBlueCubeParticles);
  fields("_iceSplinters", _iceSplinters);
  fields("_iceSplintersCubes", _iceSplintersCubes);
  fields("_woodChips", _woodChips);
  fields("_grassParticles", _grassParticles);
}

void ParticlesManager::Start() { _instance = this; }

void ParticlesManager::OnDestroy() {
  // Clears the shared reference only if it still points here, so a manager that started later is
  // not lost when an older one is destroyed.
  if (_instance.Get() == this) _instance = nullptr;
}

// _particles, _whiteParticles and _ghostBlueCubeParticles are not in this list and keep whatever
// active state they have. Shot emits from _particles without calling Activate, so adding it here
// would mean waking it there as well.
void ParticlesManager::GameStart() {
  for (const Ref<ParticleSystem>* system :
       {&_unicorParticles,       &_dragonKillParticles,  &_bloodCubesParticles, &_yellowCubesParticles,
        &_whiteCubesParticles,   &_heartsParticles,      &_princeParticles,     &_batsParticles,
        &_bombSmokeParticles,    &_steamParticles,       &_explosionParticles,  &_bombExplosionParticles,
        &_tntExplosionParticles, &_whiteBlocksParticles, &_coinParticles,       &_ghostCubeParticles,
        &_iceSplinters,          &_iceSplintersCubes,    &_woodChips,           &_grassParticles})
    if (*system) (*system)->GetGameObject().SetActive(false);
}

void ParticlesManager::MoveEmitter(glm::vec3 pos) {
  // Depth is dropped: a burst asked for at (4, 2, 7) comes out at (4, 2, 0).
  if (_particlesTransform) _particlesTransform->SetPosition({pos.x, pos.y, 0});
}

void ParticlesManager::Activate(const Ref<ParticleSystem>& system) {
  if (system && !system->GetGameObject().ActiveSelf()) system->GetGameObject().SetActive(true);
}

void ParticlesManager::Emit(const Ref<ParticleSystem>& system, glm::vec3 pos, int count) {
  // A missing system ends the call before the emitter moves, so the position used by BloodCubes
  // stays as it was.
  if (!system) return;
  Activate(system);
  MoveEmitter(pos);
  system->Emit(count);
}

void ParticlesManager::Shot(glm::vec3 pos, int count) {
  MoveEmitter(pos);
  const CharacterController* hero = GameController::PlayerCharacter();
  // Without a hero the id is empty, matches no branch below and leads to the plain _particles
  // burst.
  const std::string_view id = hero ? std::string_view(hero->Id) : std::string_view();
  const Ref<ParticleSystem>* system = nullptr;
  if (id == "chicken_armor" || id == "eagle_armor")
    system = &_whiteCubesParticles;
  else if (id == "pac_armor")
    system = &_yellowCubesParticles;
  else if (id == "unicorn_armor")
    system = &_unicorParticles;
  else if (id == "red_dragon_armor" || id == "sun_knight" || id == "black_dragon") {
    system = &_dragonKillParticles;
    // The caller's count is replaced, not scaled: a request for 5 emits 200 here, and 15 for the
    // bats.
    count = kDragonBurst;
  } else if (id == "romantik_armor")
    system = &_heartsParticles;
  else if (id == "prince_armor")
    system = &_princeParticles;
  else if (id == "bat_armor") {
    system = &_batsParticles;
    count = kBatsBurst;
  } else if (id == "iron_armor")
    system = &_steamParticles;
  // A null pointer means that no helmet matched. A helmet whose system is not set gives a pointer
  // to an empty Ref instead, so nothing is emitted and there is no fall back to _particles.
  if (!system) {
    if (_particles) _particles->Emit(count);
    return;
  }
  Activate(*system);
  if (*system) (*system)->Emit(count);
}

// Has no position of its own, so a caller that wants the cubes at a hit must make the burst that
// moves the emitter, such as Shot, first.
void ParticlesManager::BloodCubes(int count) {
  if (!_bloodCubesParticles) return;
  Activate(_bloodCubesParticles);
  _bloodCubesParticles->Emit(count);
}

// Each of these wrappers also moves the shared emitter, so a BloodCubes call made after one of
// them comes out at that burst's position.
void ParticlesManager::WhiteParticles(glm::vec3 pos, int count) { Emit(_whiteParticles, pos, count); }
void ParticlesManager::BombExplosion(glm::vec3 pos, int count) { Emit(_bombExplosionParticles, pos, count); }
void ParticlesManager::BombSmoke(glm::vec3 pos, int count) { Emit(_bombSmokeParticles, pos, count); }
void ParticlesManager::ExplosionCubes(glm::vec3 pos, int count) { Emit(_explosionParticles, pos, count); }
void ParticlesManager::TntExplosion(glm::vec3 pos, int count) { Emit(_tntExplosionParticles, pos, count); }
void ParticlesManager::WhiteBlocks(glm::vec3 pos, int count) { Emit(_whiteBlocksParticles, pos, count); }
void ParticlesManager::GhostCubes(glm::vec3 pos, int count) { Emit(_ghostCubeParticles, pos, count); }
void ParticlesManager::GhostBlueCubes(glm::vec3 pos, int count) { Emit(_ghostBlueCubeParticles, pos, count); }
void ParticlesManager::CoinParticles(glm::vec3 pos, int count) { Emit(_coinParticles, pos, count); }
void ParticlesManager::GrassParticles(glm::vec3 pos, int count) { Emit(_grassParticles, pos, count); }
void ParticlesManager::IceSplinters(glm::vec3 pos, int count) { Emit(_iceSplinters, pos, count); }
void ParticlesManager::IceSplintersCubes(glm::vec3 pos, int count) { Emit(_iceSplintersCubes, pos, count); }
void ParticlesManager::WoodChips(glm::vec3 pos, int count) { Emit(_woodChips, pos, count); }

}  // namespace korvath
