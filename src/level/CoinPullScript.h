#pragma once
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class CoinScript;

/// The two pools of thrown coins, small and big, so that chests and monsters throw many coins without making
/// new objects. Idle coins are inactive children of the pool.
class CoinPullScript final : public Component {
 public:
  static CoinPullScript* Instance() { return _instance.Get(); }

  void SmallCoinSpawn(int count, glm::vec3 position);
  void BigCoinSpawn(int count, glm::vec3 position, float lifetime, int value);
  void ReturnSmallCoin(CoinScript& coin);
  void ReturnBigCoin(CoinScript& coin);
  size_t SmallCoinsIdle() const { return _smallCoinsList.size(); }

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void AddCoinsToPull(int count, std::vector<Ref<CoinScript>>& list, const Ref<CoinScript>& coinTemplate);
  void Spawn(int count, glm::vec3 position, std::vector<Ref<CoinScript>>& list, const Ref<CoinScript>& coinTemplate,
             std::optional<int> value);

  static inline Ref<CoinPullScript> _instance;
  Ref<CoinScript> _smallCoinPref;
  Ref<CoinScript> _bigCoinPref;
  std::vector<Ref<CoinScript>> _smallCoinsList;
  std::vector<Ref<CoinScript>> _bigCoinsList;
};

}  // namespace korvath
