/*
 * Keeps idle coins in two lists and throws them on request. Both spawn methods share Spawn, which
 * takes coins off the end of a list and clones more when too few are idle; CoinScript hands a
 * pooled coin back through the Return methods when its flight ends. A coin leaves its list before
 * it is thrown, so it is not picked again in mid-flight.
 */
#include "level/CoinPullScript.h"

#include "level/CoinScript.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(CoinPullScript);

namespace {
constexpr int kInitialCoins = 5;
}

void CoinPullScript::Describe(Fields& fields) {
  fields("_smallCoinPref", _smallCoinPref);
  fields("_bigCoinPref", _bigCoinPref);
}

void CoinPullScript::Start() {
  _instance = this;
  AddCoinsToPull(kInitialCoins, _smallCoinsList, _smallCoinPref);
  AddCoinsToPull(kInitialCoins, _bigCoinsList, _bigCoinPref);
}

void CoinPullScript::AddCoinsToPull(int count, std::vector<Ref<CoinScript>>& list,
                                    const Ref<CoinScript>& coinTemplate) {
  if (count <= 0 || !coinTemplate) return;
  const GameObject& source = coinTemplate->GetGameObject();
  for (int i = 0; i < count; ++i) {
    GameObject& made = Instantiate(source, source.GetTransform().Position(), &GetTransform());
    CoinScript* coin = made.GetComponent<CoinScript>();
    // Has to be set before the clone's Start runs, which would otherwise throw the coin at once.
    coin->IsInPool = true;
    list.emplace_back(coin);
  }
}

void CoinPullScript::Spawn(int count, glm::vec3 position, std::vector<Ref<CoinScript>>& list,
                           const Ref<CoinScript>& coinTemplate, std::optional<int> value) {
  if (count <= 0) return;
  // References to destroyed coins go first, so that the size below counts only coins that can be
  // thrown.
  std::erase_if(list, [](const Ref<CoinScript>& coin) { return !coin; });
  // Only the shortfall is made: 8 wanted with 5 idle adds 3.
  if (static_cast<int>(list.size()) < count) AddCoinsToPull(count - static_cast<int>(list.size()), list, coinTemplate);
  // The list can still run dry when the template is not set, as AddCoinsToPull then adds nothing.
  for (int i = 0; i < count && !list.empty(); ++i) {
    CoinScript& coin = *list.back();
    list.pop_back();
    coin.GetTransform().SetPosition(position);
    coin.GetGameObject().SetActive(true);
    coin.Shot();
    // Without a value the coin keeps its own price, which ReturnToStart has put back to 1 on a
    // reused coin.
    if (value) coin.CoinPrice = *value;
  }
}

void CoinPullScript::SmallCoinSpawn(int count, glm::vec3 position) {
  Spawn(count, position, _smallCoinsList, _smallCoinPref, std::nullopt);
}

// The lifetime the gift chest hands over is its own wish; the big coin keeps the one its template carries.
void CoinPullScript::BigCoinSpawn(int count, glm::vec3 position, float /*lifetime*/, int value) {
  Spawn(count, position, _bigCoinsList, _bigCoinPref, value);
}

// Duplicates are not looked for, so a coin must be returned once per throw, or it would be listed
// twice.
void CoinPullScript::ReturnSmallCoin(CoinScript& coin) { _smallCoinsList.emplace_back(&coin); }
void CoinPullScript::ReturnBigCoin(CoinScript& coin) { _bigCoinsList.emplace_back(&coin); }

}  // namespace korvath
