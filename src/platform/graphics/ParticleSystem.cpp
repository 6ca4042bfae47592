/*
 * Simulates and draws particles from a fixed pool whose first _count entries are the living ones.
 * Awake sizes the pool, then OnEnable empties it and may start playing. Simulate turns time into
 * particles owed, lets Spawn fill free entries, and then ages, moves and removes the living. Draw
 * works out colour and size from each particle's age and changes no particle, so the outcome does
 * not depend on how often it is called.
 */
#include "platform/graphics/ParticleSystem.h"

#include <cmath>
#include <glm/mat3x3.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/SpriteAtlas.h"
#include "platform/scene/Transform.h"

namespace korvath {
namespace {

KORVATH_COMPONENT(ParticleSystem);

constexpr float kGravity = 9.81f;
constexpr float kDegrees = 3.14159265f / 180;

// Each system gets its own sequence, so drawing never disturbs the game's random numbers.
uint32_t NextSeed() {
  static uint32_t seeds = 0x9e3779b9u;
  seeds = seeds * 1664525u + 1013904223u;
  // Random only shifts and xors its state, so a seed of 0 would give 0 for ever; the set low bit
  // rules that out.
  return seeds | 1;
}

}  // namespace

// The index is handed over by reference: the registry rewrites it when another system leaves and
// this one moves to a new slot. The destructor needs the current value to remove the right entry.
ParticleSystem::ParticleSystem() : _seed(NextSeed()) { Graphics::Get().ParticleSystems().Add(*this, _registryIndex); }

ParticleSystem::~ParticleSystem() { Graphics::Get().ParticleSystems().Remove(_registryIndex); }

float ParticleSystem::Random() {
  _seed ^= _seed << 13;
  _seed ^= _seed >> 17;
  _seed ^= _seed << 5;
  // Keeps 24 bits, which a float holds exactly, so the result can be 0 but never reaches 1.
  return static_cast<float>(_seed & 0xffffff) / float(0x1000000);
}

void ParticleSystem::Awake() {
  _particles.resize(static_cast<size_t>(std::max(_maxParticles, 0)));
  _count = 0;
}

void ParticleSystem::SetMaxParticles(int count) {
  _maxParticles = std::max(count, 0);
  _particles.assign(static_cast<size_t>(_maxParticles), Particle{});
  _count = 0;
}

void ParticleSystem::OnEnable() {
  // Reactivation starts over, as a fresh object would.
  _count = 0;
  // Play returns at once while _playing is set, so it must be cleared first for the play time and
  // the debt to start from zero.
  _playing = false;
  if (_playOnAwake) Play();
}

void ParticleSystem::Play() {
  if (_playing) return;
  _playing = true;
  _playTime = 0;
  _emitDebt = 0;
}

void ParticleSystem::Stop(bool clear) {
  _playing = false;
  if (clear) Clear();
}

void ParticleSystem::Emit(int count) { Spawn(count); }

// Fills entries from _count upwards until the count or the pool runs out; particles that find no
// room are dropped, not owed for later.
void ParticleSystem::Spawn(int count) {
  if (count <= 0) return;
  glm::mat3 world = GetTransform().LocalToWorld();
  // The determinant is the factor by which areas grow, so its root is an average scale: 2 by 8
  // gives 4. The absolute value keeps mirrored objects working.
  float scale = std::sqrt(std::abs(glm::determinant(glm::mat2(world))));
  for (int i = 0; i < count && _count < _particles.size(); ++i) {
    Particle& particle = _particles[_count++];
    // The spread is centred on the direction: 90 with a spread of 30 gives angles from 75 to 105
    // degrees.
    float angle = (_direction + (Random() - 0.5f) * _spread) * kDegrees;
    glm::vec2 heading{std::cos(angle), std::sin(angle)};
    // The square root spreads births evenly over the disc. A random 0.25 gives half the radius,
    // and that inner circle holds a quarter of the area; without the root they would crowd at the
    // centre.
    float place = Random() * 6.2831853f, reach = _radius * std::sqrt(Random());
    glm::vec2 offset{std::cos(place) * reach, std::sin(place) * reach};
    particle.velocity = heading * Between(_speed);
    particle.position = offset;
    if (_worldSpace) {
      particle.position = glm::vec2(world * glm::vec3(offset, 1));
      // The third component is 0, so the velocity is rotated and scaled but not shifted by the
      // object's position.
      particle.velocity = glm::vec2(world * glm::vec3(particle.velocity, 0));
    }
    particle.age = 0;
    // Draw divides the age by the lifetime, so it must not be zero.
    particle.lifetime = std::max(Between(_lifetime), 1e-3f);
    particle.size = Between(_size) * (_worldSpace ? scale : 1);
    particle.rotation = Between(_rotation);
    particle.spin = Between(_spin);
    particle.random = Random();
  }
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds < 0) return;
  if (_playing) {
    float emitting = seconds;
    if (!_looping) {
      // Only the part of the step inside the duration emits: at 0.9 of 1 second, a step of 0.3
      // emits for 0.1 and then playing ends.
      emitting = std::min(seconds, std::max(_duration - _playTime, 0.0f));
      if (_playTime + seconds >= _duration) _playing = false;
    }
    _playTime += seconds;
    _emitDebt += _rate * emitting;
    // Only whole particles are born and the fraction is carried over: at 10 a second, steps of
    // 0.016 add 0.16 each, so the seventh reaches 1.12, spawns one and keeps 0.12.
    int due = static_cast<int>(_emitDebt);
    _emitDebt -= static_cast<float>(due);
    Spawn(due);
  }
  glm::vec2 fall{0, -kGravity * _gravity * seconds};
  // The index stays put after a removal, because the particle moved into that place has not been
  // stepped yet. Particles born in this call are stepped here too, by the full time.
  for (size_t i = 0; i < _count;) {
    Particle& particle = _particles[i];
    particle.age += seconds;
    if (particle.age >= particle.lifetime) {
      particle = _particles[--_count];  // the last living one takes its place
      continue;
    }
    particle.velocity += fall;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    ++i;
  }
}

bool ParticleSystem::WorldBounds(glm::vec2& min, glm::vec2& max) const {
  if (_count == 0) return false;
  glm::mat3 world = GetTransform().LocalToWorld();
  auto place = [&](const Particle& p) {
    return _worldSpace ? p.position : glm::vec2(world * glm::vec3(p.position, 1));
  };
  min = max = place(_particles[0]);
  float reach = 0;
  for (size_t i = 0; i < _count; ++i) {
    glm::vec2 at = place(_particles[i]);
    min = glm::min(min, at);
    max = glm::max(max, at);
    reach = std::max(reach, _particles[i].size);
  }
  // The box so far holds only the centres, so it grows on every side by the largest particle size.
  min -= glm::vec2(reach);
  max += glm::vec2(reach);
  return true;
}

void ParticleSystem::Draw(DrawList& list) {
  if (_count == 0) return;
  const Sprite* sprite = _sprite.Get();
  SDL_Texture* texture = nullptr;
  glm::vec2 quadMin{-0.5f, -0.5f}, quadMax{0.5f, 0.5f}, uvMin{0, 0}, uvMax{0, 0};
  if (sprite) {
    const Sprite::Raster& raster = sprite->GetRaster();
    if (raster.page < 0) return;
    texture = SpriteAtlas::Get().Texture(raster.page, Greyscale());
    // Dividing by the longer side makes a particle's size the length of that side and keeps the
    // proportions: a 2 by 1 sprite at size 1 spans 1 by 0.5.
    float extent = std::max(sprite->Size().x, sprite->Size().y);
    quadMin = raster.quadMin / extent;
    quadMax = raster.quadMax / extent;
    uvMin = raster.uvMin;
    uvMax = raster.uvMax;
  }
  glm::mat3 world = GetTransform().LocalToWorld();
  float z = Depth();
  for (size_t i = 0; i < _count; ++i) {
    const Particle& particle = _particles[i];
    float life = particle.age / particle.lifetime;
    Color color = _startColor.Evaluate(life, particle.random);
    if (_colorOverLifetimeEnabled) color = color * _colorOverLifetime.Evaluate(life, particle.random);
    if (color.a <= 0) continue;
    float size = particle.size * (_sizeOverLifetime.Empty() ? 1.0f : _sizeOverLifetime.Evaluate(life));
    glm::vec2 centre = _worldSpace ? particle.position : glm::vec2(world * glm::vec3(particle.position, 1));
    float angle = particle.rotation * kDegrees;
    // The up vector is the right vector turned by 90 degrees and both carry the size, so the
    // corners below are rotated and scaled in one step.
    glm::vec2 right = glm::vec2(std::cos(angle), std::sin(angle)) * size, up{-right.y, right.x};
    auto at = [&](glm::vec2 local) { return centre + right * local.x + up * local.y; };
    const glm::vec2 corners[4] = {at({quadMin.x, quadMax.y}), at(quadMax), at({quadMax.x, quadMin.y}), at(quadMin)};
    list.AddQuad(z, SortingOrder(), texture, corners, uvMin, uvMax, color);
  }
}

void ParticleSystem::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("maxParticles", _maxParticles).AtLeast(0);
  fields("playOnAwake", _playOnAwake);
  fields("looping", _looping);
  fields("duration", _duration).AtLeast(0);
  fields("rate", _rate).AtLeast(0);
  fields("lifetime", _lifetime);
  fields("speed", _speed);
  fields("size", _size);
  fields("rotation", _rotation);
  fields("spin", _spin);
  fields("direction", _direction);
  fields("spread", _spread).Range(0, 360);
  fields("radius", _radius).AtLeast(0);
  fields("gravity", _gravity);
  fields("startColor", _startColor);
  fields("colorOverLifetimeEnabled", _colorOverLifetimeEnabled);
  fields("colorOverLifetime", _colorOverLifetime);
  fields("sizeOverLifetime", _sizeOverLifetime);
  fields("worldSpace", _worldSpace);
  fields("unscaledTime", _unscaledTime);
  fields("sprite", _sprite).Optional();
}

}  // namespace korvath
