/*
 * Shows one quest slot as a fillable row, either with a quest's progress or, when the slot is
 * empty, with the countdown to the next quest. Each update asks Model() which of the two applies
 * and refreshes the fill, caption, price and ad icon to match. The extra button collects a
 * finished quest, skips an unfinished one for crowns, or renews an empty slot for crowns or a
 * video. Changes of the slot's quest go through ChangeDisplayedData, which reads the slot again
 * and enables the row.
 */
#include "windows/quests/QuestView.h"

#include <array>
#include <cmath>

#include "core/CoroutinesHolder.h"
#include "core/Money.h"
#include "core/data/GameDataQuests.h"
#include "core/data/GameDataResources.h"
#include "core/texts/TextLocalizator.h"
#include "online/ads/AdManager.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/time/TrustedClock.h"
#include "progression/quests/QuestData.h"
#include "progression/quests/QuestModel.h"
#include "progression/quests/QuestsManager.h"

namespace korvath {

KORVATH_COMPONENT(QuestView);

namespace {
constexpr std::string_view kDiscardQuestTag = "discardQuest";
constexpr float kFlashCompletion = 0.5f;

// Null for an index outside the list, which callers treat as an empty slot.
QuestModel* SlotModel(int index) {
  const auto& models = QuestsManager::QuestsModels();
  return index >= 0 && index < static_cast<int>(models.size()) ? models[static_cast<size_t>(index)].get() : nullptr;
}
}  // namespace

void QuestView::Describe(Fields& fields) {
  FillableButton::Describe(fields);
  fields("_titleLabel", _titleLabel);
  fields("_nextQuestIn", _nextQuestIn);
  fields("_informationLabel", _informationLabel);
  fields("_timerFormat", _timerFormat);
  fields("_progressFormat", _progressFormat);
  fields("_fillCurve", _fillCurve);
  fields("_renewPrice", _renewPrice);
  fields("_crownsTitle", _crownsTitle);
  fields("_nowLocalizationKey", _nowLocalizationKey);
  fields("_skipLocalizationKey", _skipLocalizationKey);
  fields("_getLocalizationKey", _getLocalizationKey);
  fields("_adIcon", _adIcon);
}

// One crown for each started tenth still to do: 1 of 4 done leaves 0.75, so 7.5 rounds up to 8. A
// quest at its required count costs 0.
int QuestView::SkipPrice(int required, int counter) {
  if (required <= 0) return 0;
  const float left = static_cast<float>(required - counter) / static_cast<float>(required);
  return static_cast<int>(std::ceil(left / 0.1f));
}

// One crown for each started 20 minutes: 3000 seconds are 50 minutes, 2.5 rounds up to 3.
int QuestView::RenewPrice(double secondsLeft) {
  const float minutes = static_cast<float>(secondsLeft / 60.0);
  return static_cast<int>(std::ceil(minutes / 20.0f));
}

// Turns the moving fill into a count: for 7 of 10, a fill of 0.35 shows 3. Once the fill reaches
// its target the real counter is returned, so float rounding cannot leave it one short.
int QuestView::ShownCount(int required, int counter, float progress) {
  const float target = required > 0 ? static_cast<float>(counter) / static_cast<float>(required) : 1.0f;
  if (progress >= target) return counter;
  return static_cast<int>(std::floor(static_cast<float>(required) * progress));
}

// The stored pointer is compared with the current list and not followed, so a quest that has left
// the list yields null instead of a dangling pointer.
QuestModel* QuestView::Model() const {
  if (!_model) return nullptr;
  for (const auto& model : QuestsManager::QuestsModels())
    if (model.get() == _model) return model.get();
  return nullptr;
}

float QuestView::TargetProgress(const QuestModel& model) const {
  const int required = model.Description()->RequiredCounterValue();
  return required > 0 ? static_cast<float>(model.Counter().Decoded()) / static_cast<float>(required) : 1.0f;
}

void QuestView::SetModel(QuestModel* model) {
  // A quest without a description has no title or required count to show, so the slot counts as
  // empty.
  if (model && !model->Description()) model = nullptr;
  // Set before the progress changes, because ProgressOnChanged reads the quest through Model().
  _model = model;
  if (model) {
    if (_titleLabel) _titleLabel->SetLocalizationKey(model->Description()->Title().key);
    const float progress = TargetProgress(*model);
    Progress().SetValue(progress);
    // Start and target are equal here, so a newly set quest appears at its progress without a fill
    // animation.
    _initialProgress = progress;
  } else {
    Progress().SetValue(0);
    if (_titleLabel) _titleLabel->SetLocalizationKey(_nextQuestIn.key);
  }
  ShowExtraButton();
}

void QuestView::ShowExtraButton() {
  if (Button* extra = AdditionalButton()) extra->GetGameObject().SetActive(IsInteractable());
}

// The count and the countdown share the label; three values suit either format, so that neither change of key
// nor change of values meets a format that asks for more.
void QuestView::SetInformation(const std::string& key, std::array<int, 3> values) {
  if (!_informationLabel) return;
  _informationLabel->SetParams({values[0], values[1], values[2]});
  if (_information != key) _informationLabel->SetLocalizationKey(key);
  _information = key;
}

void QuestView::SetCaption(const std::string& key) {
  if (_caption == key || !_crownsTitle) return;
  _caption = key;
  _crownsTitle->SetLocalizationKey(key);
}

void QuestView::PlaceCaption() {
  if (!_crownsTitle) return;
  // The caption is alone when neither the price nor the ad icon is active, so callers settle those
  // two first.
  const bool alone = !(_renewPrice && _renewPrice->GetGameObject().ActiveSelf()) && !(_adIcon && _adIcon->ActiveSelf());
  if (_captionAlone == alone) return;
  _captionAlone = alone;
  RectTransform* rect = _crownsTitle->GetGameObject().GetComponent<RectTransform>();
  Label& label = _crownsTitle->TextComponent();
  if (!rect) return;
  // Taken once, before the first move, so later switches start from the authored layout and not
  // from an altered one.
  if (!_authoredCaption)
    _authoredCaption =
        CaptionPlace{rect->AnchorMax(), rect->AnchoredPosition(), rect->SizeDelta(), label.Style().alignment};
  CaptionPlace place = *_authoredCaption;
  if (alone) {
    // As far from the right edge as the authored caption is from the left.
    const float left = place.anchoredPosition.x - place.sizeDelta.x * rect->Pivot().x;
    place = {
        {1, place.anchorMax.y}, {0, place.anchoredPosition.y}, {-2 * left, place.sizeDelta.y}, TextAlignment::Center};
  }
  rect->SetAnchorMax(place.anchorMax);
  rect->SetAnchoredPosition(place.anchoredPosition);
  rect->SetSizeDelta(place.sizeDelta);
  TextStyle style = label.Style();
  style.alignment = place.alignment;
  label.SetStyle(style);
}

// Adopts the slot's quest if none is held, then rewinds the fill to its starting progress and
// restarts the curve's clock.
void QuestView::UpdateView() {
  QuestModel* model = Model();
  if (!model) {
    SetModel(SlotModel(_index));
    model = Model();
  }
  if (!model) return;
  Progress().SetValue(_initialProgress);
  _progressUpdatedTimestamp = Time::Now();
}

void QuestView::Initialize() {
  FillableButton::Initialize();
  UpdateView();
}

void QuestView::OnEnable() {
  AdManager::AdFinished.Add(this, &QuestView::AdManagerOnAdFinished);
  UpdateView();
  FillableButton::OnEnable();
  ShowExtraButton();
  QuestModel* model = Model();
  // UpdateView has rewound the fill by now, so the trigger fires only if an updated quest has
  // progress left to animate.
  if (model && model->IsUpdated() && Progress().Value() < TargetProgress(*model) && ButtonAnimator())
    ButtonAnimator()->SetTrigger("Updated");
}

void QuestView::OnDisable() {
  AdManager::AdFinished.Remove(this, &QuestView::AdManagerOnAdFinished);
  FillableButton::OnDisable();
  // Settles the fill at its target, so the next enabling animates just what was gained meanwhile:
  // leaving at 0.3 and returning at 0.5 fills from 0.3.
  if (QuestModel* model = Model()) {
    const float progress = TargetProgress(*model);
    Progress().SetValue(progress);
    _initialProgress = progress;
  }
}

void QuestView::Update() {
  if (QuestModel* model = Model()) {
    UpdateQuest(*model);
  } else {
    _model = nullptr;
    UpdateEmptySlot();
  }
}

void QuestView::UpdateQuest(QuestModel& model) {
  const float target = TargetProgress(model);
  if (Progress().Value() < target) {
    const float way = _fillCurve.Evaluate(static_cast<float>(Time::Now() - _progressUpdatedTimestamp));
    Progress().SetValue(_initialProgress + (target - _initialProgress) * way);
    // Reached once per fill, since the outer test fails when the target is met.
    if (target <= Progress().Value() && ButtonAnimator()) ButtonAnimator()->SetTrigger("Idle");
  }
  if (model.IsComplete()) {
    SetCaption(_getLocalizationKey.key);
    if (_renewPrice) _renewPrice->GetGameObject().SetActive(false);
  } else {
    SetCaption(_skipLocalizationKey.key);
    if (_renewPrice) {
      _renewPrice->SetText(Money::ToString(
          SkipPrice(model.Description()->RequiredCounterValue(), model.Counter().Decoded()), ResourceType::Crowns));
      _renewPrice->GetGameObject().SetActive(true);
    }
  }
  if (_adIcon) _adIcon->SetActive(false);
  PlaceCaption();
}

void QuestView::UpdateEmptySlot() {
  const bool videoReady = AdManager::Instance().IsRewardedVideoAdReady();
  const double left = DateTime::TotalSeconds(GameData::Quests::GetNextQuestDateTime(_index) - TrustedClock::Now());
  // 5025 seconds split into 1, 23 and 45.
  const auto whole = static_cast<int64_t>(left);
  SetInformation(_timerFormat.key, {static_cast<int>(whole / 3600 % 24), static_cast<int>(whole / 60 % 60),
                                    static_cast<int>(whole % 60)});
  if (_renewPrice) {
    _renewPrice->SetText(Money::ToString(RenewPrice(left), ResourceType::Crowns));
    // Price and ad icon exclude each other, and OnAdditionalButtonClick reads a hidden price as
    // the video offer.
    _renewPrice->GetGameObject().SetActive(!videoReady);
  }
  if (_adIcon) _adIcon->SetActive(videoReady);
  if (left < 0) {
    SetEnabled(false);
    ChangeDisplayedData();
  }
  SetCaption(_nowLocalizationKey.key);
  PlaceCaption();
  const float wait = QuestsManager::SecondsBetweenQuests();
  // With a wait of 3600 seconds and 900 left, the fill is 0.75; without a wait it is full.
  Progress().SetValue(wait > 0 ? 1.0f - static_cast<float>(left / wait) : 1.0f);
}

void QuestView::ProgressOnChanged(float value) {
  FillableButton::ProgressOnChanged(value);
  QuestModel* model = Model();
  // An empty slot's fill also changes, but the label then belongs to the countdown.
  if (!model) return;
  const int required = model->Description()->RequiredCounterValue();
  SetInformation(_progressFormat.key, {ShownCount(required, model->Counter().Decoded(), value), required, 0});
}

void QuestView::IsFilledOnChanged(bool flag) {
  // Read before the base call and put back after it, so filling up does not alter whether the row
  // can be pressed.
  const bool interactable = IsInteractable();
  FillableButton::IsFilledOnChanged(flag);
  SetIsInteractable(interactable);
  ShowExtraButton();
}

void QuestView::OnAdditionalButtonClick() {
  QuestModel* model = Model();
  if (model && model->IsComplete()) {
    OnButtonClick();
    return;
  }
  ObservableSecureInt32& crowns = GameData::Resources::Crowns();
  if (model) {
    const int price = SkipPrice(model->Description()->RequiredCounterValue(), model->Counter().Decoded());
    if (!GameData::Resources::HasEnoughResource(ResourceType::Crowns, price)) return;
    crowns.SetValue(SecureInt32(crowns.Value().Decoded() - price));
    model->PurchaseQuest();
    return;
  }
  if (_renewPrice && !_renewPrice->GetGameObject().ActiveSelf()) {
    // The callback is empty because the renewal happens in AdManagerOnAdFinished, which knows the
    // slot by the index in the tag, such as discardQuest2.
    AdManager::Instance().ShowRewardedAd(std::string(kDiscardQuestTag) + std::to_string(_index), {});
    return;
  }
  const double left = DateTime::TotalSeconds(GameData::Quests::GetNextQuestDateTime(_index) - TrustedClock::Now());
  const int price = RenewPrice(left);
  if (!GameData::Resources::HasEnoughResource(ResourceType::Crowns, price)) return;
  // Discarding comes before paying, so a refused discard costs no crowns.
  if (!QuestsManager::Discard(_index)) return;
  crowns.SetValue(SecureInt32(crowns.Value().Decoded() - price));
  SetEnabled(false);
  ChangeDisplayedData();
}

void QuestView::AdManagerOnAdFinished(std::string tag) {
  // Ignores other slots' videos, and its own if the slot has gained a quest in the meantime.
  if (tag != std::string(kDiscardQuestTag) + std::to_string(_index) || Model()) return;
  if (!QuestsManager::Discard(_index)) return;
  SetEnabled(false);
  ChangeDisplayedData();
}

void QuestView::FinishQuest() {
  QuestsManager::FinilizeQuest(_index);
  // The finished quest is let go before the change, so the row reads its slot afresh.
  _model = nullptr;
  ChangeDisplayedData();
}

// The row flashes; halfway through it shows the slot's quest as it stands then, and runs again.
void QuestView::ChangeDisplayedData() {
  Ref<QuestView> self(this);
  auto show = [self] {
    if (!self) return;
    self->SetModel(SlotModel(self->_index));
    self->SetEnabled(true);
  };
  korvath::Animator* animator = ButtonAnimator();
  // With no animation to wait for, the new quest is shown at once.
  if (!animator || !GetGameObject().ActiveInHierarchy()) {
    show();
    return;
  }
  animator->SetTrigger("Flash");
  // Drops an earlier flash still waiting, so only the latest one shows the slot.
  CoroutinesHolder::Stop(_flashHandle);
  _flashHandle = CoroutinesHolder::AfterNewAnimationComplete(*animator, kFlashCompletion, show);
}

}  // namespace korvath
