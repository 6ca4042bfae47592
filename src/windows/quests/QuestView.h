#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "platform/content/TextKey.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routines.h"
#include "platform/support/AnimationCurve.h"
#include "platform/text/TextStyle.h"
#include "ui/FillableButton.h"

namespace korvath {

class GameObject;
class Label;
class QuestModel;
class TextLocalizator;

/// One row of the quests window, for one daily-quest slot. A quest shows its title, a bar and the count done of
/// the count required; an empty slot shows the countdown to its next quest while its bar fills. The extra button
/// skips a running quest for crowns, opens the reward of a completed one, and fetches a quest for an empty slot at
/// once, for crowns or, when a video is ready, for watching it.
///
/// After a round the bar climbs from where the player last saw it, and the count climbs with it; once the bar
/// has arrived the count is the quest's own, never one short from rounding.
class QuestView final : public FillableButton {
 public:
  /// The row's quest; null for an empty slot (also once the slot's quest is gone).
  QuestModel* Model() const;
  int Index() const { return _index; }
  void SetIndex(int index) { _index = index; }

  void Initialize() override;
  /// The reward window's callback: the quest is finished and the slot starts its wait.
  void FinishQuest();

  /// One crown per started tenth of the quest still to do.
  static int SkipPrice(int required, int counter);
  /// One crown per started 20 minutes of waiting.
  static int RenewPrice(double secondsLeft);
  /// The count the row shows for a bar at `progress`.
  static int ShownCount(int required, int counter, float progress);

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnAdditionalButtonClick() override;
  void IsFilledOnChanged(bool flag) override;
  void ProgressOnChanged(float value) override;

 private:
  void SetModel(QuestModel* model);
  void UpdateView();
  void UpdateQuest(QuestModel& model);
  void UpdateEmptySlot();
  void ChangeDisplayedData();
  void ShowExtraButton();
  void SetCaption(const std::string& key);
  /// The caption as authored, right-aligned before the price or the video's icon; alone, over the whole button
  /// and centred.
  void PlaceCaption();
  void SetInformation(const std::string& key, std::array<int, 3> values);
  float TargetProgress(const QuestModel& model) const;
  void AdManagerOnAdFinished(std::string tag);

  Ref<TextLocalizator> _titleLabel;
  TextKey _nextQuestIn;
  Ref<TextLocalizator> _informationLabel;
  TextKey _timerFormat;
  TextKey _progressFormat;
  AnimationCurve _fillCurve;
  Ref<Label> _renewPrice;
  Ref<TextLocalizator> _crownsTitle;
  TextKey _nowLocalizationKey;
  TextKey _skipLocalizationKey;
  TextKey _getLocalizationKey;
  Ref<GameObject> _adIcon;

  float _initialProgress = 0;
  double _progressUpdatedTimestamp = 0;
  const QuestModel* _model = nullptr;  // compared with the manager's slots before use, never followed unchecked
  int _index = 0;
  std::string _caption;
  struct CaptionPlace {
    glm::vec2 anchorMax{1, 1}, anchoredPosition{0, 0}, sizeDelta{0, 0};
    TextAlignment alignment = TextAlignment::Center;
  };
  std::optional<CaptionPlace> _authoredCaption;
  std::optional<bool> _captionAlone;
  std::string _information;
  RoutineHandle _flashHandle;
};

}  // namespace korvath
