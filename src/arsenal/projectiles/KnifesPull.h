#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class ThrowingKnifeShellScript;

/// A fixed pool of prepared knife shells, built once under the pool's object and handed out in turn: the 51st
/// shell asked for is the first one again. The knives weapon itself builds fresh shells for every throw.
class KnifesPull final : public Component {
 public:
  static constexpr int kPoolSize = 50;

  std::vector<Ref<ThrowingKnifeShellScript>> Knifes;
  static inline std::vector<Ref<ThrowingKnifeShellScript>> KnifesStatic;

  /// Moves the next prepared shell to `position` and switches it on; `count` is not used.
  static void KnifeSpawn(int count, glm::vec3 position);

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  Ref<ThrowingKnifeShellScript> _knife;
  static inline int _curKnifeNum = 0;
  int _curKnifeNumDinamic = 0;
};

}  // namespace korvath
