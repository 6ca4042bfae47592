#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class CanvasGroup;
class CanvasImage;
class GameObject;
class Graphic;
class SpriteRenderer;
class Transform;

/// Plays a controller's states on its object and the parts below it, in the world or on the interface (where a
/// part's colour is its element's, its alpha its canvas group's when it has one, and its sprite its image's).
///
/// Each frame, after the updates, the state's clip advances by the frame's time (game time, or real time when
/// `unscaledTime`, so it runs on at time scale 0) times `speed` and the state's own speed, the transitions are tried,
/// and the clip's tracks are applied. `Play` of the running state changes nothing unless asked to restart; enabling the
/// animator again starts over in the default state with the parameters at their defaults. An unknown state or
/// parameter name is an error line and changes nothing.
class Animator final : public Component {
 public:
  Animator();
  ~Animator() override;

  AnimatorController* Controller() const { return _controller.Get(); }
  void SetController(AnimatorController* controller);

  void Play(std::string_view state, bool restart = false);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  /// The running state's name (empty without a controller).
  const std::string& CurrentStateName() const;
  bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
  /// Seconds into the running state, and that as a fraction of its clip (past 1 once a clip has ended).
  float StateTime() const { return _stateTime; }
  float NormalizedTime() const;
  /// How long the running state's clip takes at the present speeds, in seconds.
  float CurrentStateLength() const;

  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  bool UnscaledTime() const { return _unscaledTime; }
  void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

  /// Moves the animation on by `seconds` of its own time (the frame does this itself).
  void Advance(float seconds);

  void Describe(Fields& fields) override;

 private:
  struct Binding {
    const AnimationClip::Track* track;
    Ref<Transform> transform;
    Ref<SpriteRenderer> renderer;
    Ref<Graphic> graphic;  // an interface element's, when the part has no sprite renderer
    Ref<CanvasImage> image;
    Ref<CanvasGroup> group;
  };

  void OnEnable() override;
  void SetTriggerByMessage(const std::string& name);
  void Restart();
  void Enter(int state);
  bool Holds(const AnimatorController::Transition& transition) const;
  void Apply();
  int Parameter(std::string_view name, AnimatorController::ParameterType type) const;
  const AnimationClip* Clip() const;

  Ref<AnimatorController> _controller;
  float _speed = 1;
  bool _unscaledTime = false;

  int _state = -1;
  float _stateTime = 0;
  std::vector<int> _values;  // one per parameter; triggers are 0 or 1
  std::vector<Binding> _bindings;
  int _registryIndex = -1;
};

}  // namespace korvath
