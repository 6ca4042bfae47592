#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;

/// Enrols its object's renderers, children included, in the day cycle's tint: sprites and meshes while it is enabled,
/// particle systems and trails for its lifetime. Owners that add children later call `SeekNewChilds`.
class DayNightSpritesController final : public Component {
 public:
  void SeekNewChilds();

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  std::vector<SpriteRenderer*> CollectSprites() const;
  std::vector<MeshRenderer*> CollectMeshes() const;
  std::vector<ParticleSystem*> CollectParticles() const;
  std::vector<TrailRenderer*> CollectTrails() const;

  std::vector<Ref<SpriteRenderer>> _sprites;
  std::vector<Ref<MeshRenderer>> _meshes;
  std::vector<Ref<ParticleSystem>> _particleSystems;
  std::vector<Ref<TrailRenderer>> _trailRenderers;
};

}  // namespace korvath
