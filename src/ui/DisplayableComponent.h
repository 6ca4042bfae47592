#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routines.h"

namespace korvath {

class Animator;

/// The base of every interface piece that appears and disappears: showing activates the object and plays
/// "Appearance" on its animator; hiding plays "Disappearance" and deactivates the object once that has run.
/// Showing a piece that is disappearing keeps it; hiding one that is already disappearing does not restart it.
class DisplayableComponent : public Component {
 public:
  virtual void Show();
  virtual void Hide(bool immediate);
  korvath::Animator* Animator() const { return _showHideAnimator.Get(); }
  /// Shown or disappearing.
  bool IsHidePending() const { return _hideButtonHandle.Running(); }

  void Describe(Fields& fields) override;

 protected:
  Ref<korvath::Animator> _showHideAnimator;
  RoutineHandle _hideButtonHandle;
};

}  // namespace korvath
