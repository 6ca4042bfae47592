#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class ParticleSystem;

/// The one scene-wide owner of the shared particle systems. Callers ask for a burst of some size at a position:
/// it moves its one shared emitter transform there and emits, so nothing is made while playing. The hit burst
/// (`Shot`) picks its system by the hero's helmet: blood, white or yellow cubes, sparkles, fire, hearts, bats or
/// steam. All systems sit under the emitter transform and simulate in world space.
class ParticlesManager final : public Component {
 public:
  /// The started manager; empty until it has started.
  static ParticlesManager* Instance() { return _instance.Get(); }

  /// A round starts: the occasional systems switch off until their next use.
  void GameStart();
  /// The helmet-dependent hit burst; reached through `BloodManagerScript::BloodSpawn`.
  void Shot(glm::vec3 pos, int count);
  /// Blood cubes where the emitter already is.
  void BloodCubes(int count);

  void WhiteParticles(glm::vec3 pos, int count);
  void BombExplosion(glm::vec3 pos, int count);
  void BombSmoke(glm::vec3 pos, int count);
  void ExplosionCubes(glm::vec3 pos, int count);
  void TntExplosion(glm::vec3 pos, int count);
  void WhiteBlocks(glm::vec3 pos, int count);
  void GhostCubes(glm::vec3 pos, int count);
  void GhostBlueCubes(glm::vec3 pos, int count);
  void CoinParticles(glm::vec3 pos, int count);
  void GrassParticles(glm::vec3 pos, int count);
  void IceSplinters(glm::vec3 pos, int count);
  void IceSplintersCubes(glm::vec3 pos, int count);
  void WoodChips(glm::vec3 pos, int count);

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnDestroy() override;
  void Emit(const Ref<ParticleSystem>& system, glm::vec3 pos, int count);
  void MoveEmitter(glm::vec3 pos);
  static void Activate(const Ref<ParticleSystem>& system);

  static inline Ref<ParticlesManager> _instance;

  Ref<Transform> _particlesTransform;
  Ref<ParticleSystem> _particles;
  Ref<ParticleSystem> _unicorParticles;
  Ref<ParticleSystem> _dragonKillParticles;
  Ref<ParticleSystem> _bloodCubesParticles;
  Ref<ParticleSystem> _yellowCubesParticles;
  Ref<ParticleSystem> _whiteCubesParticles;
  Ref<ParticleSystem> _bombSmokeParticles;
  Ref<ParticleSystem> _heartsParticles;
  Ref<ParticleSystem> _princeParticles;
  Ref<ParticleSystem> _batsParticles;
  Ref<ParticleSystem> _steamParticles;
  Ref<ParticleSystem> _explosionParticles;
  Ref<ParticleSystem> _bombExplosionParticles;
  Ref<ParticleSystem> _tntExplosionParticles;
  Ref<ParticleSystem> _whiteBlocksParticles;
  Ref<ParticleSystem> _whiteParticles;
  Ref<ParticleSystem> _coinParticles;
  Ref<ParticleSystem> _ghostCubeParticles;
  Ref<ParticleSystem> _ghostBlueCubeParticles;
  Ref<ParticleSystem> _iceSplinters;
  Ref<ParticleSystem> _iceSplintersCubes;
  Ref<ParticleSystem> _woodChips;
  Ref<ParticleSystem> _grassParticles;
};

}  // namespace korvath
