/*
 * Builds the handler that counts a given objective. `Create` looks up a builder by the objective's
 * type; the builder checks the number of parameters and turns them into constructor arguments. For
 * `Destroy` the parameters are positions in an enum's sorted member list, not enum values, so the
 * `To...` functions translate them first. Whatever does not fit gives a null pointer, which the
 * caller has to expect.
 */
#include "progression/objectives/ObjectiveHandlersFactory.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "progression/objectives/ObjectiveCompleteComboHandler.h"
#include "progression/objectives/ObjectiveCompleteWorldHandler.h"
#include "progression/objectives/ObjectiveDashHandler.h"
#include "progression/objectives/ObjectiveData.h"
#include "progression/objectives/ObjectiveDestroyHandler.h"
#include "progression/objectives/ObjectiveFindHandler.h"

namespace korvath {

namespace {

using Parameters = std::vector<int32_t>;
using Builder = std::function<std::unique_ptr<IObjectiveHandler>(const Parameters&)>;

/// The enum's members in ascending order of their value, compared as unsigned numbers.
template <class E>
std::vector<E> MembersByValue() {
  std::vector<E> members;
  for (const auto& [name, member] : EnumNames<E>::values) members.push_back(member);
  // As unsigned numbers, negative values sort last: -1 counts as 4294967295. The sort is stable,
  // so members of equal value keep their order in the names table.
  std::stable_sort(members.begin(), members.end(),
                   [](E a, E b) { return static_cast<uint32_t>(a) < static_cast<uint32_t>(b); });
  return members;
}

// Takes a position, not a value: for `ObjectiveWorldName`, 3 gives `Tropics` (value 4), 6 gives
// `Any` and 7 gives nothing. Adding a member between others therefore shifts the meaning of every
// later position in existing objective data.
template <class E>
std::optional<E> MemberAt(int enumIndex) {
  // Sorted once for each enum type, on its first use.
  static const std::vector<E> members = MembersByValue<E>();
  if (enumIndex < 0 || static_cast<size_t>(enumIndex) >= members.size()) return std::nullopt;
  return members[static_cast<size_t>(enumIndex)];
}

// Wraps a builder so that it runs only with exactly `count` parameters; the builders below can
// thus index `p` without checks of their own.
Builder Counted(size_t count, Builder builder) {
  return [count, builder = std::move(builder)](const Parameters& parameters) -> std::unique_ptr<IObjectiveHandler> {
    if (parameters.size() != count) return nullptr;
    return builder(parameters);
  };
}

const std::map<ObjectiveType, Builder>& Functors() {
  // Allocated once and never deleted, so the table stays usable while other statics are being
  // destroyed at exit.
  static const auto* _functors = new std::map<ObjectiveType, Builder>{
      {ObjectiveType::CompleteCombo, Counted(1,
                                             [](const Parameters& p) -> std::unique_ptr<IObjectiveHandler> {
                                               return std::make_unique<ObjectiveCompleteComboHandler>(p[0]);
                                             })},
      {ObjectiveType::CompleteWorld, Counted(1,
                                             [](const Parameters& p) -> std::unique_ptr<IObjectiveHandler> {
                                               // Unlike the `Destroy` parameters, this number is
                                               // the world's own enum value, and it is not checked
                                               // against the members.
                                               return std::make_unique<ObjectiveCompleteWorldHandler>(
                                                   static_cast<WorldName>(p[0]));
                                             })},
      {ObjectiveType::Destroy, Counted(3,
                                       [](const Parameters& p) -> std::unique_ptr<IObjectiveHandler> {
                                         const auto kind = ObjectiveHandlersFactory::ToDestroyableObjectType(p[0]);
                                         const auto death = ObjectiveHandlersFactory::ToDeathType(p[1]);
                                         const auto world = ObjectiveHandlersFactory::ToObjectiveWorldName(p[2]);
                                         // One position out of range rejects the whole objective:
                                         // {0, 0, 7} gives null, since the worlds end at position
                                         // 6.
                                         if (!kind || !death || !world) return nullptr;
                                         return std::make_unique<ObjectiveDestroyHandler>(*kind, *death, *world);
                                       })},
      {ObjectiveType::FindChest, Counted(0,
                                         [](const Parameters&) -> std::unique_ptr<IObjectiveHandler> {
                                           return std::make_unique<ObjectiveFindHandler>();
                                         })},
      {ObjectiveType::Dash, Counted(0,
                                    [](const Parameters&) -> std::unique_ptr<IObjectiveHandler> {
                                      return std::make_unique<ObjectiveDashHandler>();
                                    })},
  };
  return *_functors;
}

}  // namespace

// Null means that the type has no builder, the parameter count is wrong or a position names no
// member. Otherwise the caller owns the new handler, which counts nothing until it is activated.
std::unique_ptr<IObjectiveHandler> ObjectiveHandlersFactory::Create(const ObjectiveData& objectiveData) {
  const auto found = Functors().find(objectiveData.ObjectiveType());
  if (found == Functors().end()) return nullptr;
  return found->second(objectiveData.Parameters());
}

// These three are public wrappers, as `MemberAt` is visible only in this source; a negative or too
// large position gives an empty optional.
std::optional<DestroyableObjectType> ObjectiveHandlersFactory::ToDestroyableObjectType(int enumIndex) {
  return MemberAt<DestroyableObjectType>(enumIndex);
}
std::optional<DeathType> ObjectiveHandlersFactory::ToDeathType(int enumIndex) { return MemberAt<DeathType>(enumIndex); }
std::optional<ObjectiveWorldName> ObjectiveHandlersFactory::ToObjectiveWorldName(int enumIndex) {
  return MemberAt<ObjectiveWorldName>(enumIndex);
}

}  // namespace korvath
