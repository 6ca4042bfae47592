#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class BlackCloudScript;
class BlessEffectScript;
class CharacterController;
class Crown;
class PiggyCoinEffectScript;
class RomantikHeartScript;
class TowerGuardScript;
struct WorldColorParameters;

/// The helmet's companions: makes each one its hero template names, beside him, when he starts, tints them for
/// the world, and removes them with him.
class EffectController final : public Component {
 public:
  void AdjustColor(const WorldColorParameters& colorParameters);

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnDestroy() override;

  Ref<CharacterController> Player;
  Ref<BlackCloudScript> BlackCloud;
  Ref<korvath::Crown> Crown;
  Ref<RomantikHeartScript> Heart;
  Ref<BlessEffectScript> Bless;
  Ref<TowerGuardScript> TowerGuard;
  Ref<PiggyCoinEffectScript> PiggyCoin;
  Ref<BlackCloudScript> _newBlackCloud;
  Ref<korvath::Crown> _newCrowm;
  Ref<BlessEffectScript> _newBless;
  Ref<RomantikHeartScript> _newHeart;
  Ref<TowerGuardScript> _newTowerGuard;
  Ref<PiggyCoinEffectScript> _newPiggyCoin;
};

}  // namespace korvath
