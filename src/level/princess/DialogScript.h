#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class TextMeshLocalizator;

/// A speech bubble in the world, for the captive princess's calls and the orcs' taunts: it follows the mouth it
/// was made at and goes after two seconds. Its maker gives it the text key right after making it.
class DialogScript final : public Component {
 public:
  static constexpr float kLifetime = 2;

  /// The transform the bubble follows, set by its maker.
  Ref<Transform> Prnt;

  TextMeshLocalizator* TextLocalizator() const { return _textLocalizator.Get(); }

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  Ref<TextMeshLocalizator> _textLocalizator;
};

}  // namespace korvath
