/*
 * Builds a controller from its XML element and resolves the names in it to indices. Load reads
 * parameters, then states, then transitions, whatever their order in the element, because
 * transitions refer to the other two by index. The first fault stops the reading with a line and a
 * reason. Animator later uses the stored indices directly, so the checks made here keep them
 * within the lists.
 */
#include "platform/animation/AnimatorController.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/content/Assets.h"
#include "platform/support/Numbers.h"

namespace korvath {
namespace {

// Leaves `out` as it was when the text is not a whole number.
bool Integer(const pugi::xml_attribute& attribute, int& out) {
  int64_t value = 0;
  if (!Numbers::ParseInt(attribute.value(), value)) return false;
  out = static_cast<int>(value);
  return true;
}

}  // namespace

// Compares names exactly and returns -1 for none, which Load also uses to detect duplicates.
int AnimatorController::StateIndex(std::string_view name) const {
  for (size_t i = 0; i < _states.size(); ++i)
    if (_states[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::ParameterIndex(std::string_view name) const {
  for (size_t i = 0; i < _parameters.size(); ++i)
    if (_parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

// Appends to the members and does not undo this on failure, so after false the object may be half
// filled. It expects a fresh object: reading the same element again would fail on names declared
// twice.
bool AnimatorController::Load(const pugi::xml_node& node, const AnimationClip::LineOf& lineOf, std::string& error) {
  auto fail = [&](const pugi::xml_node& at, std::string_view reason) {
    error = fmt::format("{}: {}", lineOf(at), reason);
    return false;
  };
  for (pugi::xml_node item : node.children("parameter")) {
    Parameter parameter;
    parameter.name = item.attribute("name").value();
    std::string_view type = item.attribute("type").value();
    if (parameter.name.empty()) return fail(item, "a parameter needs a name");
    if (ParameterIndex(parameter.name) >= 0)
      return fail(item, fmt::format("parameter '{}' is declared twice", parameter.name));
    if (type == "trigger")
      parameter.type = ParameterType::Trigger;
    else if (type == "bool")
      parameter.type = ParameterType::Bool, parameter.defaultValue = item.attribute("default").as_bool() ? 1 : 0;
    else if (type == "int") {
      parameter.type = ParameterType::Int;
      // Without a default attribute the value stays 0.
      if (item.attribute("default") && !Integer(item.attribute("default"), parameter.defaultValue))
        return fail(item, "an int parameter's default must be a whole number");
    } else {
      return fail(item, fmt::format("unknown parameter type '{}' (trigger, bool or int)", type));
    }
    _parameters.push_back(std::move(parameter));
  }
  for (pugi::xml_node item : node.children("state")) {
    State state;
    state.name = item.attribute("name").value();
    if (state.name.empty() || StateIndex(state.name) >= 0)
      return fail(
          item, state.name.empty() ? "a state needs a name" : fmt::format("state '{}' is declared twice", state.name));
    // The clip is optional, but one that is named must load, or the whole controller is refused
    // with the reason from Assets::Find.
    if (pugi::xml_attribute clip = item.attribute("clip")) {
      std::string why;
      auto* found = static_cast<AnimationClip*>(Assets::Find(typeid(AnimationClip), clip.value(), &why));
      if (!found) return fail(item, why);
      state.clip = found;
    }
    double speed = 1;
    if (item.attribute("speed") && !Numbers::ParseDouble(item.attribute("speed").value(), speed))
      return fail(item, "speed must be a number");
    state.speed = static_cast<float>(speed);
    // Taken before the push, so the size is this state's own index: with two states read, the
    // third gets 2. If several are marked, the last one counts; if none is, the first state is the
    // default.
    if (item.attribute("default").as_bool()) _defaultState = static_cast<int>(_states.size());
    _states.push_back(std::move(state));
  }
  // DefaultState() would otherwise be 0 with no state at that index.
  if (_states.empty()) return fail(node, "a controller needs at least one state");

  // Adds the conditions of one element to the transition. It runs for the transition itself and
  // for each `when` child, so all of them end up in one list and must hold together.
  auto readConditions = [&](const pugi::xml_node& at, Transition& transition) -> bool {
    // Finds the parameter named by the attribute and requires the matching type, so a trigger
    // condition cannot point at a bool.
    auto parameter = [&](const char* attribute, ParameterType type, int& index) {
      index = ParameterIndex(at.attribute(attribute).value());
      if (index >= 0 && _parameters[static_cast<size_t>(index)].type == type) return true;
      return fail(at, fmt::format("no {} parameter '{}'", attribute, at.attribute(attribute).value()));
    };
    if (at.attribute("trigger")) {
      Condition condition{Condition::Kind::Trigger};
      if (!parameter("trigger", ParameterType::Trigger, condition.parameter)) return false;
      transition.conditions.push_back(condition);
    }
    if (at.attribute("bool")) {
      Condition condition{Condition::Kind::Bool};
      if (!parameter("bool", ParameterType::Bool, condition.parameter)) return false;
      // Without a value attribute the test is for true. The 1 or 0 matches what SetBool stores.
      condition.value = at.attribute("value").as_bool(true) ? 1 : 0;
      transition.conditions.push_back(condition);
    }
    if (at.attribute("int")) {
      Condition condition;
      if (!parameter("int", ParameterType::Int, condition.parameter)) return false;
      static constexpr std::pair<const char*, Condition::Kind> kTests[] = {{"equals", Condition::Kind::IntEquals},
                                                                           {"notEquals", Condition::Kind::IntNotEquals},
                                                                           {"greater", Condition::Kind::IntGreater},
                                                                           {"less", Condition::Kind::IntLess}};
      bool found = false;
      // One element gives one int condition. A range such as greater 0 and less 5 needs a `when`
      // child for its second half.
      for (const auto& [name, kind] : kTests) {
        if (!at.attribute(name)) continue;
        if (!Integer(at.attribute(name), condition.value))
          return fail(at, fmt::format("'{}' needs a whole number", name));
        condition.kind = kind;
        found = true;
      }
      if (!found) return fail(at, "an int condition needs equals, notEquals, greater or less");
      transition.conditions.push_back(condition);
    }
    // Needs no parameter, so the index stays -1, which Animator::Holds allows for.
    if (at.attribute("end").as_bool()) transition.conditions.push_back({Condition::Kind::End});
    return true;
  };
  // Order in the file is priority: Animator takes the first transition that holds, and the stable
  // partition at the end keeps this order among those from "*" and among the rest.
  for (pugi::xml_node item : node.children("transition")) {
    Transition transition;
    std::string_view from = item.attribute("from").value(), to = item.attribute("to").value();
    transition.from = from == "*" ? -1 : StateIndex(from);
    transition.to = StateIndex(to);
    // -1 stands both for any state and for a name not found, so the text is checked as well;
    // otherwise a misspelt name would leave from every state.
    if (from != "*" && transition.from < 0) return fail(item, fmt::format("unknown animator state '{}'", from));
    if (transition.to < 0) return fail(item, fmt::format("unknown animator state '{}'", to));
    if (!readConditions(item, transition)) return false;
    for (pugi::xml_node when : item.children("when"))
      if (!readConditions(when, transition)) return false;
    // Animator::Holds is true for an empty list, so such a transition would be taken as soon as it
    // was tried.
    if (transition.conditions.empty()) return fail(item, "a transition needs a condition");
    _transitions.push_back(std::move(transition));
  }
  // Transitions from any state are tried first.
  std::stable_partition(_transitions.begin(), _transitions.end(), [](const Transition& t) { return t.from < 0; });
  return true;
}

}  // namespace korvath
