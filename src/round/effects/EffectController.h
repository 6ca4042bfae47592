#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class BlackCloudScript;
class CharacterController;
class Crown;
class PiggyCoinEffectScript;
class RomantikHeartScript;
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
  Ref<PiggyCoinEffectScript> PiggyCoin;
  // TODO(helmets): the light ray (BlessEffectScript) and the tower guard with its arrows.
  Ref<BlackCloudScript> _newBlackCloud;
  Ref<korvath::Crown> _newCrowm;
  Ref<RomantikHeartScript> _newHeart;
  Ref<PiggyCoinEffectScript> _newPiggyCoin;
};

}  // namespace korvath
