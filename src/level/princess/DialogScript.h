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

  TextMeshLocalizator* TextLocalizator() const { return _textLocalizator.Get(); }
  void SetPrnt(Transform* parent);

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  Ref<Transform> _prnt;
  Ref<TextMeshLocalizator> _textLocalizator;
};

}  // namespace korvath
