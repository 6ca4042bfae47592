#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "platform/graphics/MinMaxGradient.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Ref.h"
#include "platform/support/AnimationCurve.h"

namespace korvath {

/// Sparks, dust, embers, splashes: particles born at the object, flying with a start velocity under gravity,
/// coloured and sized over their life, drawn as sprites (or plain squares without one).
///
/// A fixed pool of `maxParticles` is made once; emitting and dying move no memory. While playing it emits
/// `rate` particles a second (for `duration` seconds unless looping); `Emit(n)` adds a burst whether playing or
/// not. Ranges are written "min max". Velocity: `speed` along `direction` degrees (0 is +x, 90 up) within a
/// cone of `spread` degrees. Gravity is `gravity` times 9.81 downwards. World-space particles stay where they
/// were born when the object moves; local ones move with it.
class ParticleSystem final : public Renderer {
 public:
  ParticleSystem();
  ~ParticleSystem() override;

  void Play();
  /// Stops emitting; living particles play out unless `clear`.
  void Stop(bool clear = false);
  void Clear() { _count = 0; }
  void Emit(int count);
  bool IsPlaying() const { return _playing; }
  /// Playing, or particles still alive.
  bool IsAlive() const { return _playing || _count > 0; }
  int ParticleCount() const { return static_cast<int>(_count); }
  int MaxParticles() const { return _maxParticles; }
  /// Makes the pool again at that size; living particles are lost.
  void SetMaxParticles(int count);

  float Rate() const { return _rate; }
  void SetRate(float perSecond) { _rate = perSecond; }
  glm::vec2 Lifetime() const { return _lifetime; }
  void SetLifetime(glm::vec2 range) { _lifetime = range; }
  glm::vec2 Speed() const { return _speed; }
  void SetSpeed(glm::vec2 range) { _speed = range; }
  float Direction() const { return _direction; }
  void SetDirection(float degrees) { _direction = degrees; }
  float Gravity() const { return _gravity; }
  void SetGravity(float multiplier) { _gravity = multiplier; }
  const MinMaxGradient& StartColor() const { return _startColor; }
  void SetStartColor(const MinMaxGradient& color) { _startColor = color; }
  bool ColorOverLifetimeEnabled() const { return _colorOverLifetimeEnabled; }
  void SetColorOverLifetimeEnabled(bool enabled) { _colorOverLifetimeEnabled = enabled; }
  const MinMaxGradient& ColorOverLifetime() const { return _colorOverLifetime; }
  void SetColorOverLifetime(const MinMaxGradient& color) { _colorOverLifetime = color; }

  Sprite* GetSprite() const { return _sprite.Get(); }
  void SetSprite(Sprite* sprite) { _sprite = sprite; }
  bool UnscaledTime() const { return _unscaledTime; }
  /// Runs the simulation by `seconds` (the frame does this itself, after the late updates).
  void Simulate(float seconds);

  bool WorldBounds(glm::vec2& min, glm::vec2& max) const override;
  void Draw(DrawList& list) override;
  void Describe(Fields& fields) override;

 private:
  struct Particle {
    glm::vec2 position;  // world or local, by the simulation space
    glm::vec2 velocity;
    float age;
    float lifetime;
    float size;
    float rotation;
    float spin;
    float random;  // the particle's own pick for random colours
  };

  void Awake() override;
  void OnEnable() override;
  void Spawn(int count);
  float Random();
  float Between(glm::vec2 range) { return range.x + (range.y - range.x) * Random(); }

  std::vector<Particle> _particles;  // the pool; the first _count are alive
  size_t _count = 0;
  bool _playing = false;
  float _playTime = 0;
  float _emitDebt = 0;  // particles owed by the rate, carried between frames
  uint32_t _seed;
  int _registryIndex = -1;
  glm::vec2 _boundsMin{0, 0}, _boundsMax{0, 0};

  int _maxParticles = 64;
  bool _playOnAwake = true;
  bool _looping = true;
  float _duration = 1;
  float _rate = 10;
  glm::vec2 _lifetime{1, 1};
  glm::vec2 _speed{1, 1};
  glm::vec2 _size{0.2f, 0.2f};
  glm::vec2 _rotation{0, 0};
  glm::vec2 _spin{0, 0};  // degrees a second
  float _direction = 90;
  float _spread = 30;
  float _radius = 0;
  float _gravity = 0;
  MinMaxGradient _startColor;
  bool _colorOverLifetimeEnabled = false;
  MinMaxGradient _colorOverLifetime;
  AnimationCurve _sizeOverLifetime;  // empty: no change
  bool _worldSpace = true;
  bool _unscaledTime = false;
  Ref<Sprite> _sprite;
};

}  // namespace korvath
