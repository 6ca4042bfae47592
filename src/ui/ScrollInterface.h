#pragma once
#include "arsenal/spells/SpellsData.h"
#include "level/WorldName.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/support/Color.h"

namespace korvath {

class Animator;
class CanvasImage;
class GameObject;
class Slider;

/// The in-round spell display: the active spell's icon over a dark disc with its energy gauge, a flash when a
/// spell is taken and a beacon while it can be cast. Shown from a round's start (the tower's spell) or a scroll
/// pickup until the round ends, the hero loses his spells or the road goes downhill.
class ScrollInterface final : public Component {
 public:
  void SetSpellIcon(const SpellsData::DictionaryElement& spellData);
  void UpdateEnergy(int curEnergy, int maxEnergy, bool isReady);
  void Hide();
  bool IsShown() const;

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnDestroy() override;
  void GameControllerOnRoundStarted();
  void CurrentWorldNameOnChanged(WorldName world);

  Ref<CanvasImage> _scrollImage;
  Ref<CanvasImage> _flashImage;
  Ref<Slider> _energySlider;
  Ref<CanvasImage> _darkBackground;
  Color _notReadyColor{0.45f, 0.45f, 0.55f, 1};
  Color _readyColor{1, 1, 1, 1};
  bool _isReady = false;
  Ref<Animator> _flashAnimator;
  Ref<GameObject> _beacon;
  bool _subscribed = false;
};

}  // namespace korvath
