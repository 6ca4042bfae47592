#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/content/TextKey.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/text/SystemLanguage.h"
#include "platform/text/TextFormat.h"

namespace korvath {

class Label;

/// Binds a label to a text key: shows the key's text in the current language, formatted with parameters when it
/// has some, and follows every language change. Screens change a label by giving it a new key or parameters, never
/// by writing text into it. Without an authored key the label's own text is the key. In Arabic the label is laid
/// out right to left and every formatted value that holds digits is reversed, so that 25 does not read as 52.
class TextLocalizator final : public Component {
 public:
  Label& TextComponent();
  void SetLocalizationKey(std::string newLocalizationKey);
  /// Kept for later keys too, until new parameters come.
  void SetParams(std::vector<FormatArg> args);

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void TrySetLocalizationKey();
  void LanguageOnChanged(SystemLanguage language);

  Ref<Label> _textComponent;
  TextKey _localizationKey;  // empty: the label's authored text
  std::optional<std::vector<FormatArg>> _params;
};

}  // namespace korvath
