#pragma once
#include "platform/scene/Component.h"

namespace korvath {

/// Fades a whole branch of the interface (its alpha multiplies every graphic below it) and can take it out of
/// hit-testing; an alpha of 0 draws nothing below it.
class CanvasGroup final : public Component {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }
  /// Whether the graphics below it take hits.
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
  /// Whether the controls below it answer; they are still hit (and block) when not.
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }

  void Describe(Fields& fields) override;

 private:
  float _alpha = 1;
  bool _blocksRaycasts = true;
  bool _interactable = true;
};

}  // namespace korvath
