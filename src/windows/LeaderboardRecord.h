#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class CanvasImage;
class GameObject;
class Label;
class Sprite;

/// One row of a leaderboard: the place, the helmet's picture, the name and the score; the player's own row shows
/// its highlight.
class LeaderboardRecord : public Component {
 public:
  int Position() const { return _position; }
  void SetPosition(int position);
  /// A text in the place's stead; the position itself is kept.
  void SetDisplayedPosition(const std::string& text);
  int Score() const { return _score; }
  void SetScore(int score);
  std::string Nickname() const;
  void SetNickname(std::string nickname);
  virtual Sprite* Icon() const;
  virtual void SetIcon(Sprite* sprite);
  CanvasImage* AvatarImage() const { return _avatarImage.Get(); }
  bool IsUserRecord() const { return _isUserRecord; }
  void SetIsUserRecord(bool value);
  /// Takes the score from what its label says.
  void Initialize();

  void Describe(Fields& fields) override;

 private:
  Ref<GameObject> _background;
  Ref<Label> _positionLabel, _nicknameLabel, _scoresLabel;
  Ref<CanvasImage> _avatarImage;
  bool _isUserRecord = false;
  int _position = -1;
  int _score = 0;
};

}  // namespace korvath
