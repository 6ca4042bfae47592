/*
 * Carries the sky, sprites, particles, trails, stars, balloons and clouds through the parts of a
 * repeating day. Update measures the progress t through the current part, mixes from the colours
 * kept by SetupNextDayPart towards those of the part at _currentDayPartIndex, and hands the tint
 * to the painting methods. Other objects join and leave the painted lists through the static Add
 * and Remove methods. A world change picks up that world's day data and aims the blend anew.
 * Without a sky background Start and Update return at once, though the lists still fill.
 */
#include "level/DayNightController.h"

#include "level/Cloud.h"
#include "level/LevelController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SkyRenderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TrailRenderer.h"
#include "platform/support/Log.h"
#include "platform/time/Time.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(DayData);
KORVATH_COMPONENT(DayNightController);

namespace {

Color WithAlpha(Color color, float alpha) {
  color.a = alpha;
  return color;
}

// Pulls each colour key towards the tint by the same factor. The keys are a copy, so the base
// gradient is untouched, and the alpha keys pass through so that fades keep their shape.
Gradient LerpGradient(const Gradient& base, const Color& tint, float factor) {
  std::vector<Gradient::ColorKey> keys = base.ColorKeys();
  for (Gradient::ColorKey& key : keys) key.color = Color::Lerp(key.color, tint, factor);
  return Gradient(std::move(keys), base.AlphaKeys());
}

}  // namespace

void DayPartDescription::Describe(Fields& fields) {
  fields("_skyColor", _skyColor);
  fields("_skyBottomColor", _skyBottomColor);
  fields("_spritesColor", _spritesColor);
  fields("_trailEffectCurve", _trailEffectCurve);
  fields("_particlesEffectCurve", _particlesEffectCurve);
  fields("_colorEffectCurve", _colorEffectCurve);
  fields("_gradientOffset", _gradientOffset);
  // Update divides by the length, so it has to be above zero.
  fields("_length", _length).Above(0);
}

void DayData::Describe(Fields& fields) {
  fields("_starsSpeed", _starsSpeed);
  // Start reads the front part and the index wraps by the number of parts, so a day needs at least
  // one.
  fields("_dayPartDescriptions", _dayPartDescriptions).NotEmpty();
}

void DayNightController::Describe(Fields& fields) {
  fields("_skyBackground", _skyBackground);
  fields("_starsColor", _starsColor);
  fields("_starsAppearanceAlpha", _starsAppearanceAlpha);
  fields("_starsDisappearanceAlpha", _starsDisappearanceAlpha);
  fields("_cloudsAppearanceAlpha", _cloudsAppearanceAlpha);
  fields("_cloudsDisappearanceAlpha", _cloudsDisappearanceAlpha);
  fields("_nightBaloonsAppearanceAlpha", _nightBaloonsAppearanceAlpha);
  fields("_nightBaloonsDisappearanceAlpha", _nightBaloonsDisappearanceAlpha);
  fields("_daysData", _daysData).NotEmpty();
}

// Tries the world's own entry, then Summerland's, then entry 0 when the table is too short to
// reach Summerland.
const DayData& DayNightController::WorldData() const {
  const auto index = static_cast<size_t>(LevelController::CurrentWorldName().Value());
  // A world without a day of its own borrows Summerland's, so a partial table still draws.
  if (index < _daysData.size() && _daysData[index]) return *_daysData[index];
  const auto summerland = static_cast<size_t>(WorldName::Summerland);
  return *_daysData.at(summerland < _daysData.size() ? summerland : 0);
}

void DayNightController::Start() {
  // A controller made on demand outside the road (a test's small scene) has no sky: it only keeps the lists.
  if (!_skyBackground) return;
  _skyMaterial = &_skyBackground->GetMaterial();
  // The ids are looked up once here, so Update does not have to search by name in every frame.
  _baseColorId = Material::PropertyId("_BaseColor");
  _targetColorId = Material::PropertyId("_TargetColor");
  _starsColorId = Material::PropertyId("_StarsColor");
  _starsSpeedId = Material::PropertyId("_StarsSpeed");
  _gradientOffsetId = Material::PropertyId("_GradientOffset");
  const DayPartDescription& first = DayPartDescriptions().front();
  _currentSkyColor = first.SkyColor();
  _currentSkyBottomColor = first.SkyBottomColor();
  _currentSpritesColor = first.SpritesColor();
  SetupNextDayPart();
  // The day opens a quarter of the way into its part: a length of 40 starts at 10. This has to
  // follow SetupNextDayPart, which changes what CurrentDayPart returns.
  _elapsedTime = CurrentDayPart().Length() * 0.25f;
  LevelController::CurrentWorldName().Changed.Add(this, &DayNightController::CurrentWorldNameOnChanged);
  _worldHooked = true;
}

void DayNightController::OnDestroy() {
  MonoSingleton::OnDestroy();
  // Start returns before subscribing when there is no sky, so the handler is removed only if it
  // was added.
  if (_worldHooked)
    LevelController::CurrentWorldName().Changed.Remove(this, &DayNightController::CurrentWorldNameOnChanged);
}

// The part just finished supplies the colours to mix from, and the index moves on to the part to
// mix towards. It wraps at the end: with 4 parts, 3 is followed by 0.
void DayNightController::SetupNextDayPart() {
  const DayPartDescription& part = CurrentDayPart();
  _previousSkyColor = part.SkyColor();
  _previousSkyBottomColor = part.SkyBottomColor();
  _previousSpritesColor = part.SpritesColor();
  _currentDayPartIndex = (_currentDayPartIndex + 1) % static_cast<int>(DayPartDescriptions().size());
}

void DayNightController::CurrentWorldNameOnChanged(WorldName) {
  if (!_skyBackground) return;
  // FadeStarsCloudsAndBalloons leaves the stars alone in the middle parts, so stars lit in the old
  // world would stay lit without this.
  _skyMaterial->SetColor(_starsColorId, WithAlpha(_starsColor, 0));
  const glm::vec2 speed = WorldData().StarsSpeed();
  _skyMaterial->SetVector(_starsSpeedId, {speed.x, speed.y, 0, 0});
  const int count = static_cast<int>(DayPartDescriptions().size());
  // Steps back one part so that SetupNextDayPart reads the starting colours from the new world and
  // returns to the same index: of 4 parts, 0 becomes 3 and then 0 again. Adding count keeps the
  // remainder from going negative. An index too large for the new world is brought into range as
  // well: 5 with 4 parts becomes 0 and then 1.
  _currentDayPartIndex = (_currentDayPartIndex - 1 + count) % count;
  SetupNextDayPart();
}

void DayNightController::Update() {
  if (!_skyBackground) return;
  _elapsedTime += Time::DeltaTime();
  float t = _elapsedTime / CurrentDayPart().Length();
  if (t > 1) {
    // Subtracting keeps the overshoot: 10.5 seconds in a part of 10 leaves 0.5 for the next. It
    // must happen before SetupNextDayPart, after which CurrentDayPart has another length.
    _elapsedTime -= CurrentDayPart().Length();
    SetupNextDayPart();
    t -= 1;
  }
  // Fetched after the possible switch, so that the curves and colours belong to the part now
  // running.
  const DayPartDescription& part = CurrentDayPart();
  const float c = part.ColorEffectCurve().Evaluate(t);
  // Mixes from the fixed starting colour and not from the last result, so the curve alone decides:
  // 0 gives the previous part's colour and 1 gives this part's.
  _currentSkyColor = Color::Lerp(_previousSkyColor, part.SkyColor(), c);
  _currentSkyBottomColor = Color::Lerp(_previousSkyBottomColor, part.SkyBottomColor(), c);
  _currentSpritesColor = Color::Lerp(_previousSpritesColor, part.SpritesColor(), c);
  // In Volcano the listed objects take one fixed colour, while the sky itself still follows the
  // day.
  const Color tint = LevelController::CurrentWorldName().Value() == WorldName::Volcano
                         ? GameController::VolcanoColorStatic
                         : _currentSpritesColor;
  _skyMaterial->SetColor(_targetColorId, _currentSkyColor);
  _skyMaterial->SetColor(_baseColorId, _currentSkyBottomColor);
  _skyMaterial->SetFloat(_gradientOffsetId, part.GradientOffset().Evaluate(t));
  TintSprites(tint);
  TintParticles(tint, part.ParticlesEffectCurve().Evaluate(t));
  TintTrails(tint, part.TrailEffectCurve().Evaluate(t));
  FadeStarsCloudsAndBalloons(t);
}

void DayNightController::TintSprites(const Color& tint) {
  const auto paint = [&tint](auto& renderers) {
    for (auto& [key, renderer] : renderers) {
      auto* painted = renderer.Get();
      if (!painted) continue;
      const float alpha = painted->GetColor().a;
      // A renderer that is partly transparent keeps its own alpha, so tinting does not undo a
      // fade; an opaque one takes the tint whole, alpha included.
      painted->SetColor(alpha < 1 ? WithAlpha(tint, alpha) : tint);
    }
  };
  paint(_tintableSpriteRenderers);
  paint(_tintableMeshRenderers);
}

void DayNightController::TintParticles(const Color& tint, float factor) {
  for (auto& [key, entry] : _tintableParticleSystems) {
    ParticleSystem* system = entry.first.Get();
    if (!system) continue;
    // Starts from the colour stored at registration. Mixing from the system's present colour would
    // creep closer to the tint with each frame, even at a constant factor.
    const MinMaxGradient lerped = GetLerpedMinMaxGradient(entry.second, tint, factor);
    // The same test as in AddTintableParticleSystems, so the tint goes back to the property its
    // base was read from.
    if (system->ColorOverLifetimeEnabled())
      system->SetColorOverLifetime(lerped);
    else
      system->SetStartColor(lerped);
  }
}

void DayNightController::TintTrails(const Color& tint, float factor) {
  for (auto& [key, entry] : _tintableTrailRenderers) {
    TrailRenderer* trail = entry.first.Get();
    if (!trail) continue;
    const Color color = Color::Lerp(entry.second, tint, factor);
    // The trail gets one colour from end to end, while its alpha keys are kept so that it fades
    // out as before.
    trail->SetColorGradient(Gradient({{color, 0}, {color, 1}}, trail->ColorGradient().AlphaKeys()));
  }
}

// Chooses the alphas by the part being mixed towards. Of six parts, 0 and 5 fade the stars and
// balloons with no clouds, 1 and 4 fade the clouds, and 2 and 3 keep full clouds and no balloons.
// The tests run in order: with three parts index 1 is also n - 2, and the clouds then follow the
// appearance curve. Ghostland comes before all of these and ignores the hour.
void DayNightController::FadeStarsCloudsAndBalloons(float t) {
  const int n = static_cast<int>(DayPartDescriptions().size());
  const int i = _currentDayPartIndex;
  float clouds = 1, balloons = 0;
  // Left empty when the part says nothing about stars; the material then keeps the star colour it
  // last got.
  std::optional<float> stars;
  if (LevelController::CurrentWorldName().Value() == WorldName::Ghostland) {
    stars = 1;
    balloons = 1;
  } else if (i == 1) {
    clouds = _cloudsAppearanceAlpha.Evaluate(t);
  } else if (i == 0) {
    stars = _starsDisappearanceAlpha.Evaluate(t);
    clouds = 0;
    balloons = _nightBaloonsDisappearanceAlpha.Evaluate(t);
  } else if (i == n - 2) {
    clouds = _cloudsDisappearanceAlpha.Evaluate(t);
  } else if (i == n - 1) {
    stars = _starsAppearanceAlpha.Evaluate(t);
    clouds = 0;
    balloons = _nightBaloonsAppearanceAlpha.Evaluate(t);
  }
  if (stars) _skyMaterial->SetColor(_starsColorId, WithAlpha(_starsColor, *stars));
  for (auto& [key, renderer] : _nightBaloons)
    if (SpriteRenderer* sprite = renderer.Get()) sprite->SetColor(WithAlpha(sprite->GetColor(), balloons));
  for (const Ref<Cloud>& cloud : LevelController::Instance().Clouds())
    if (cloud) cloud->SetAlpha(clouds);
}

// Works on a copy, so the stored base survives for the next frame, and mixes the fields that
// belong to the gradient's mode. An unexpected mode is logged and gives a default gradient instead
// of the base.
MinMaxGradient DayNightController::GetLerpedMinMaxGradient(const MinMaxGradient& base, const Color& tint,
                                                           float factor) {
  MinMaxGradient result = base;
  switch (base.mode) {
    case MinMaxGradient::Mode::Color:
      result.colorMax = Color::Lerp(base.colorMax, tint, factor);
      // A single colour has no range, so both ends are kept equal.
      result.colorMin = result.colorMax;
      break;
    case MinMaxGradient::Mode::Gradient: result.gradientMax = LerpGradient(base.gradientMax, tint, factor); break;
    case MinMaxGradient::Mode::TwoGradients:
      result.gradientMin = LerpGradient(base.gradientMin, tint, factor);
      result.gradientMax = LerpGradient(base.gradientMax, tint, factor);
      break;
    case MinMaxGradient::Mode::TwoColors:
    case MinMaxGradient::Mode::RandomColor:
      result.colorMin = Color::Lerp(base.colorMin, tint, factor);
      result.colorMax = Color::Lerp(base.colorMax, tint, factor);
      break;
    default: Log::Error("Unexpected color mode: {}", static_cast<int>(base.mode)); return {};
  }
  return result;
}

void DayNightController::AddTintableSpriteRenderers(const std::vector<SpriteRenderer*>& renderers) {
  auto& set = Instance()._tintableSpriteRenderers;
  // The address is the key, so adding a renderer twice still leaves one entry.
  for (SpriteRenderer* renderer : renderers) set[renderer] = renderer;
}
void DayNightController::RemoveTintableSpriteRenderers(const std::vector<SpriteRenderer*>& renderers) {
  auto& set = Instance()._tintableSpriteRenderers;
  // Erasing a renderer that was never added does nothing.
  for (SpriteRenderer* renderer : renderers) set.erase(renderer);
}
void DayNightController::AddTintableMeshRenderers(const std::vector<MeshRenderer*>& renderers) {
  auto& set = Instance()._tintableMeshRenderers;
  for (MeshRenderer* renderer : renderers) set[renderer] = renderer;
}
void DayNightController::RemoveTintableMeshRenderers(const std::vector<MeshRenderer*>& renderers) {
  auto& set = Instance()._tintableMeshRenderers;
  for (MeshRenderer* renderer : renderers) set.erase(renderer);
}
void DayNightController::AddTintableParticleSystems(const std::vector<ParticleSystem*>& systems) {
  auto& map = Instance()._tintableParticleSystems;
  // The colour at this moment becomes the base for later tinting. Adding a system again replaces
  // that base with its present colour, which may already be tinted.
  for (ParticleSystem* system : systems)
    map[system] = {system, system->ColorOverLifetimeEnabled() ? system->ColorOverLifetime() : system->StartColor()};
}
void DayNightController::RemoveTintableParticleSystems(const std::vector<ParticleSystem*>& systems) {
  auto& map = Instance()._tintableParticleSystems;
  for (ParticleSystem* system : systems) map.erase(system);
}
void DayNightController::AddTrailRenderers(const std::vector<TrailRenderer*>& trails) {
  auto& map = Instance()._tintableTrailRenderers;
  for (TrailRenderer* trail : trails) {
    const auto& keys = trail->ColorGradient().ColorKeys();
    // The first colour key stands for the whole trail. A trail without colour keys is not listed
    // and so is not tinted.
    if (!keys.empty()) map[trail] = {trail, keys.front().color};
  }
}
void DayNightController::RemoveTrailRenderers(const std::vector<TrailRenderer*>& trails) {
  auto& map = Instance()._tintableTrailRenderers;
  for (TrailRenderer* trail : trails) map.erase(trail);
}
// This list drives only the alpha of its sprites; to follow the day's tint they must be in the
// tintable sprite list as well.
void DayNightController::AddNightBaloonsSpriteRenderers(const std::vector<SpriteRenderer*>& renderers) {
  auto& set = Instance()._nightBaloons;
  for (SpriteRenderer* renderer : renderers) set[renderer] = renderer;
}
void DayNightController::RemoveNightBaloonsSpriteRenderers(const std::vector<SpriteRenderer*>& renderers) {
  auto& set = Instance()._nightBaloons;
  for (SpriteRenderer* renderer : renderers) set.erase(renderer);
}

}  // namespace korvath
