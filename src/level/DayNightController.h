#pragma once
#include <array>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/vec2.hpp>

#include "core/MonoSingleton.h"
#include "level/WorldName.h"
#include "platform/graphics/MinMaxGradient.h"
#include "platform/scene/Ref.h"
#include "platform/support/AnimationCurve.h"
#include "platform/support/Color.h"

namespace korvath {

class Material;
class ParticleSystem;
class SkyRenderer;
class MeshRenderer;
class SpriteRenderer;
class TrailRenderer;

/// One part of a world's day (dawn, day, dusk, night ...): the colours reached at its end and how fast.
class DayPartDescription {
 public:
  const Color& SkyColor() const { return _skyColor; }
  const Color& SkyBottomColor() const { return _skyBottomColor; }
  const Color& SpritesColor() const { return _spritesColor; }
  const AnimationCurve& TrailEffectCurve() const { return _trailEffectCurve; }
  const AnimationCurve& ParticlesEffectCurve() const { return _particlesEffectCurve; }
  const AnimationCurve& ColorEffectCurve() const { return _colorEffectCurve; }
  const AnimationCurve& GradientOffset() const { return _gradientOffset; }
  float Length() const { return _length; }
  void Describe(Fields& fields);

 private:
  Color _skyColor{1, 1, 1, 1};
  Color _skyBottomColor{1, 1, 1, 1};
  Color _spritesColor{1, 1, 1, 1};
  AnimationCurve _trailEffectCurve;
  AnimationCurve _particlesEffectCurve;
  AnimationCurve _colorEffectCurve;
  AnimationCurve _gradientOffset;
  float _length = 30;
};

/// A world's day: its parts in cycle order and how the stars drift.
class DayData final : public Component {
 public:
  const glm::vec2& StarsSpeed() const { return _starsSpeed; }
  const std::vector<DayPartDescription>& DayPartDescriptions() const { return _dayPartDescriptions; }
  void Describe(Fields& fields) override;

 private:
  glm::vec2 _starsSpeed{0, 0};
  std::vector<DayPartDescription> _dayPartDescriptions;
};

/// Runs the endless day of the current world in game time: colours the sky, tints every registered sprite, mesh,
/// particle system and trail towards the part's colour, and fades stars, clouds and night balloons in and out.
/// Objects take part through a `DayNightSpritesController`; one tagged "IgnoreDayCycle" is left out.
class DayNightController final : public MonoSingleton<DayNightController> {
 public:
  static void AddTintableSpriteRenderers(const std::vector<SpriteRenderer*>& renderers);
  static void RemoveTintableSpriteRenderers(const std::vector<SpriteRenderer*>& renderers);
  /// Meshes (the ground's fill and strips) take the sprites' tint.
  static void AddTintableMeshRenderers(const std::vector<MeshRenderer*>& renderers);
  static void RemoveTintableMeshRenderers(const std::vector<MeshRenderer*>& renderers);
  static void AddTintableParticleSystems(const std::vector<ParticleSystem*>& systems);
  static void RemoveTintableParticleSystems(const std::vector<ParticleSystem*>& systems);
  static void AddTrailRenderers(const std::vector<TrailRenderer*>& trails);
  static void RemoveTrailRenderers(const std::vector<TrailRenderer*>& trails);
  static void AddNightBaloonsSpriteRenderers(const std::vector<SpriteRenderer*>& renderers);
  static void RemoveNightBaloonsSpriteRenderers(const std::vector<SpriteRenderer*>& renderers);

  const DayData& WorldData() const;
  const std::vector<DayPartDescription>& DayPartDescriptions() const { return WorldData().DayPartDescriptions(); }
  const DayPartDescription& CurrentDayPart() const { return DayPartDescriptions()[_currentDayPartIndex]; }
  int CurrentDayPartIndex() const { return _currentDayPartIndex; }
  const Color& CurrentSpritesColor() const { return _currentSpritesColor; }

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SetupNextDayPart();
  void CurrentWorldNameOnChanged(WorldName world);
  void TintSprites(const Color& tint);
  void TintParticles(const Color& tint, float factor);
  void TintTrails(const Color& tint, float factor);
  void FadeStarsCloudsAndBalloons(float t);
  static MinMaxGradient GetLerpedMinMaxGradient(const MinMaxGradient& base, const Color& tint, float factor);

  Ref<SkyRenderer> _skyBackground;
  Color _starsColor{1, 1, 1, 1};
  AnimationCurve _starsAppearanceAlpha, _starsDisappearanceAlpha;
  AnimationCurve _cloudsAppearanceAlpha, _cloudsDisappearanceAlpha;
  AnimationCurve _nightBaloonsAppearanceAlpha, _nightBaloonsDisappearanceAlpha;
  std::vector<Ref<DayData>> _daysData;

  Material* _skyMaterial = nullptr;  // owned by _skyBackground, read only while it is live
  float _elapsedTime = 0;
  Color _previousSkyColor, _previousSkyBottomColor, _previousSpritesColor;
  Color _currentSkyColor, _currentSkyBottomColor, _currentSpritesColor;
  int _baseColorId = 0, _targetColorId = 0, _starsColorId = 0, _starsSpeedId = 0, _gradientOffsetId = 0;
  int _currentDayPartIndex = 0;
  bool _worldHooked = false;

  std::unordered_map<const SpriteRenderer*, Ref<SpriteRenderer>> _nightBaloons;
  std::unordered_map<const SpriteRenderer*, Ref<SpriteRenderer>> _tintableSpriteRenderers;
  std::unordered_map<const MeshRenderer*, Ref<MeshRenderer>> _tintableMeshRenderers;
  std::unordered_map<const ParticleSystem*, std::pair<Ref<ParticleSystem>, MinMaxGradient>> _tintableParticleSystems;
  std::unordered_map<const TrailRenderer*, std::pair<Ref<TrailRenderer>, Color>> _tintableTrailRenderers;
};

}  // namespace korvath
