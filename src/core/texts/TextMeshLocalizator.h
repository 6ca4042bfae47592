#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/text/SystemLanguage.h"

namespace korvath {

class WorldText;

/// Binds a text drawn in the world (a speech bubble) to a text key: it shows the key's text in the current
/// language and follows every language change. The authored text is the key until another is given.
class TextMeshLocalizator final : public Component {
 public:
  void SetLocalizationKey(std::string newLocalizationKey);
  const std::string& LocalizationKey() const { return _localizationKey; }

 private:
  void Awake() override;
  void OnDestroy() override;
  void LanguageOnChanged(SystemLanguage language);

  Ref<WorldText> _textComponent;
  std::string _localizationKey;
};

}  // namespace korvath
