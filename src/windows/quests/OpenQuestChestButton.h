#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "ui/ButtonComponent.h"

namespace korvath {

class Animator;
class GameObject;

/// The button on a chest of the quest reward window: it opens its chest, or in its video look asks for the video
/// that opens it.
class OpenQuestChestButton final : public ButtonComponent {
 public:
  void Show() override;
  /// True: the plain opening, shown. False: the video look, visibility unchanged.
  void ShowState(bool isDefaultState);

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClick(ButtonComponent& button);
  void AdManagerOnAdFinished(std::string tag);

  Ref<GameObject> _adIcon;
  Ref<GameObject> _openText;
  Ref<korvath::Animator> _chestAnimator;
  bool _isDefaultState = true;
};

}  // namespace korvath
