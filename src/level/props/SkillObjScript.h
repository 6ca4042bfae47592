#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace korvath {

struct Collision2D;

/// A floating token on the road that the hero bursts by running into it.
class SkillObjScript final : public Component {
 public:
  /// What the token stands for; only its look tells the player.
  std::string Skill;

  void Describe(Fields& fields) override;

 private:
  void OnCollisionEnter2D(const Collision2D& collision) override;
};

}  // namespace korvath
