/*
 * Keeps one row's values and its widgets in step. Position and score are stored as numbers and
 * written to their labels by the setters, while the nickname and picture live only in the widgets
 * and are read back from them. Initialize goes the other way for the score, from label to number.
 */
#include "windows/LeaderboardRecord.h"

#include <charconv>

#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(LeaderboardRecord);

void LeaderboardRecord::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_background", _background);
  fields("_positionLabel", _positionLabel);
  fields("_nicknameLabel", _nicknameLabel);
  fields("_scoresLabel", _scoresLabel);
  fields("_avatarImage", _avatarImage);
}

void LeaderboardRecord::SetPosition(int position) {
  _position = position;
  _positionLabel->SetText(std::to_string(position));
}

void LeaderboardRecord::SetDisplayedPosition(const std::string& text) { _positionLabel->SetText(text); }

void LeaderboardRecord::SetScore(int score) {
  _score = score;
  _scoresLabel->SetText(std::to_string(score));
}

std::string LeaderboardRecord::Nickname() const { return _nicknameLabel->Text(); }
void LeaderboardRecord::SetNickname(std::string nickname) { _nicknameLabel->SetText(std::move(nickname)); }

Sprite* LeaderboardRecord::Icon() const { return _avatarImage->GetSprite(); }
void LeaderboardRecord::SetIcon(Sprite* sprite) { _avatarImage->SetSprite(sprite); }

// The whole label must be a plain integer: "1250" gives 1250, while "1 250" stops at the space and
// gives 0. Empty text and numbers too large for an int give 0 as well. The label itself is not
// rewritten.
void LeaderboardRecord::Initialize() {
  const std::string text = _scoresLabel->Text();
  int score = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
  _score = error == std::errc() && end == text.data() + text.size() ? score : 0;
}

void LeaderboardRecord::SetIsUserRecord(bool value) {
  _isUserRecord = value;
  _background->SetActive(value);
}

}  // namespace korvath
