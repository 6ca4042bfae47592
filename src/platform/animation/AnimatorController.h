#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/content/Asset.h"
#include "platform/scene/Ref.h"

namespace korvath {

/// The states of an animator and the ways between them, read from content:
///
///     <controller name="hero_default">
///       <parameter name="Hop" type="trigger"/>  <parameter name="Dead" type="bool"/>
///       <parameter name="Weapon" type="int" default="0"/>
///       <state name="Idle" clip="hero_default/idle" default="true"/>
///       <state name="Hop" clip="hero_default/hop" speed="1.5"/>
///       <transition from="Idle" to="Hop" trigger="Hop"/>
///       <transition from="Hop" to="Idle" end="true"/>
///       <transition from="*" to="Die" bool="Dead" value="true"/>
///       <transition from="Idle" to="Armed" int="Weapon" greater="0"/>
///     </controller>
///
/// A transition holds when all its conditions do (more may follow as `<when .../>` children): a trigger is set
/// (and is used up), a bool has its value, an int `equals`, `notEquals`, is `greater` or `less`, or the state's
/// clip has played to its end. Transitions from "*" leave any state and are tried first.
class AnimatorController final : public Asset {
 public:
  enum class ParameterType { Trigger, Bool, Int };
  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    int defaultValue = 0;
  };
  struct Condition {
    enum class Kind { Trigger, Bool, IntEquals, IntNotEquals, IntGreater, IntLess, End };
    Kind kind = Kind::End;
    int parameter = -1;
    int value = 0;
  };
  struct State {
    std::string name;
    Ref<AnimationClip> clip;  // may be empty: a state that holds the pose
    float speed = 1;
  };
  struct Transition {
    int from = -1;  // -1: any state
    int to = 0;
    std::vector<Condition> conditions;
  };

  bool Load(const pugi::xml_node& node, const AnimationClip::LineOf& lineOf, std::string& error);

  const std::vector<Parameter>& Parameters() const { return _parameters; }
  const std::vector<State>& States() const { return _states; }
  const std::vector<Transition>& Transitions() const { return _transitions; }
  int DefaultState() const { return _defaultState; }
  int StateIndex(std::string_view name) const;
  int ParameterIndex(std::string_view name) const;

 private:
  std::vector<Parameter> _parameters;
  std::vector<State> _states;
  std::vector<Transition> _transitions;
  int _defaultState = 0;
};

}  // namespace korvath
