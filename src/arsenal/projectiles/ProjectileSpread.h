#pragma once
#include <algorithm>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace korvath {

/// Fires one spread of thrown projectiles from `from`: projectile i of `row` is made level at `from` +
/// `offsets[i]`, pushed by `forces[i]` and credited to `source`; `afterEach` runs after each one. A row longer
/// than the spread it is given fires only the projectiles the spread covers.
template <class Projectile, class AfterEach>
void FireSpread(const std::vector<Ref<Projectile>>& row, const std::vector<glm::vec2>& forces,
                const std::vector<glm::vec3>& offsets, glm::vec3 from, GameObject& source, AfterEach afterEach) {
  const size_t count = std::min({row.size(), forces.size(), offsets.size()});
  for (size_t i = 0; i < count; ++i) {
    if (!row[i]) continue;
    Projectile& projectile = Instantiate(*row[i], from + offsets[i]);
    projectile.GetTransform().SetRotation(0);
    projectile.Shot(forces[i]);
    projectile.SetSource(&source);
    afterEach();
  }
}

}  // namespace korvath
