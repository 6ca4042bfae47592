/*
 * Names the objective kinds and the destroy targets, and maps each to its text name through an
 * `EnumNames` specialization. The name tables stand apart from the enums, so a new member needs an
 * entry in both places.
 */
#pragma once
#include <cstdint>
#include <utility>

#include "core/EnumText.h"

namespace korvath {

/// What an objective counts.
enum class ObjectiveType : int32_t {
  CompleteCombo = 0,
  CompleteWorld = 1,
  Destroy = 2,
  FindChest = 3,
  Unused = 4,
  Dash = 5,
};

/// What a destroy objective counts, as bit flags; `Orc` is every kind of monster.
enum class DestroyableObjectType : int32_t {
  // Positions in ascending order of value, which `ObjectiveHandlersFactory` takes as parameters,
  // differ from these values: position 3 is `Boss`, whose value is 4. A member inserted between
  // two others shifts the positions after it.
  Undefined = 0,
  TnT = 1,
  BigOrc = 2,
  Boss = 4,
  Bridge = 8,
  VolcanoStoneBlock = 16,
  ShieldOrc = 32,
  ArmedOrc = 64,
  HairyOrc = 128,
  HelmetOrc = 256,
  // 2 + 32 + 64 + 128 + 256 = 482, the five orc flags together; `Boss` (4) is not among them.
  Orc = 482,
};

template <>
struct EnumNames<ObjectiveType> {
  static constexpr std::pair<const char*, ObjectiveType> values[] = {
      {"CompleteCombo", ObjectiveType::CompleteCombo},
      {"CompleteWorld", ObjectiveType::CompleteWorld},
      {"Destroy", ObjectiveType::Destroy},
      {"FindChest", ObjectiveType::FindChest},
      {"Unused", ObjectiveType::Unused},
      {"Dash", ObjectiveType::Dash},
  };
};

template <>
struct EnumNames<DestroyableObjectType> {
  static constexpr std::pair<const char*, DestroyableObjectType> values[] = {
      {"Undefined", DestroyableObjectType::Undefined},
      {"TnT", DestroyableObjectType::TnT},
      {"BigOrc", DestroyableObjectType::BigOrc},
      {"Boss", DestroyableObjectType::Boss},
      {"Bridge", DestroyableObjectType::Bridge},
      {"VolcanoStoneBlock", DestroyableObjectType::VolcanoStoneBlock},
      {"ShieldOrc", DestroyableObjectType::ShieldOrc},
      {"ArmedOrc", DestroyableObjectType::ArmedOrc},
      {"HairyOrc", DestroyableObjectType::HairyOrc},
      {"HelmetOrc", DestroyableObjectType::HelmetOrc},
      {"Orc", DestroyableObjectType::Orc},
  };
};

}  // namespace korvath
