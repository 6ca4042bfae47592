/*
 * Works out how many hearts there are from one stored time, the moment the supply is full again.
 * Revive and RestoreHearts only move that time; RequestHearts and BuyHearts turn it into a count
 * through HeartsUntil and keep it in CurHearts, which spending or restoring alone does not
 * refresh.
 */
#include "ui/HeartsPanel.h"

#include <cmath>

#include "core/PlayerPrefs.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/time/TrustedClock.h"

namespace korvath {

KORVATH_COMPONENT(HeartsPanel);

namespace {

constexpr const char* kRecoveryKey = "HeartRecovery";
constexpr int kUntouchedHearts = 5;

}  // namespace

void HeartsPanel::Describe(Fields& fields) {
  fields("_back", _back).Optional();
  fields("_heart", _heart).Optional();
  fields("_count", _count).Optional();
  fields("_timer", _timer).Optional();
  fields("_recoveryTime", _recoveryTime).Above(0);
  fields("_format", _format);
  fields("_maxHeart", _maxHeart).AtLeast(1);
  fields("_buyHeartsConfirmationDialog", _buyHeartsConfirmationDialog).Optional();
  fields("_plusHearts", _plusHearts).Optional();
}

void HeartsPanel::Awake() { _instance = this; }

// Every started period counts as a heart still missing: with 5 hearts and 600 seconds each, 601
// seconds to full gives ceil(1.002) = 2, so 3 hearts, while exactly 600 gives 4.
int HeartsPanel::HeartsUntil(double secondsToFull) const {
  // Worked out in single precision, as the stored supply has always been.
  const float periods = std::ceil(static_cast<float>(secondsToFull) / static_cast<float>(_recoveryTime));
  return static_cast<int>(static_cast<float>(_maxHeart) - periods);
}

int HeartsPanel::RequestHearts() {
  if (!PlayerPrefs::HasKey(kRecoveryKey)) {
    CurHearts = kUntouchedHearts;
    return CurHearts;
  }
  const DateTime full = PlayerPrefs::GetDateTime(kRecoveryKey, DateTime());
  const DateTime now = TrustedClock::Now();
  // A moment already past must not reach HeartsUntil: -1200 seconds would give 5 + 2 = 7 hearts.
  CurHearts = full < now ? _maxHeart : HeartsUntil(DateTime::TotalSeconds(full - now));
  return CurHearts;
}

void HeartsPanel::Revive() {
  const DateTime now = TrustedClock::Now();
  DateTime from = now;
  if (PlayerPrefs::HasKey(kRecoveryKey)) {
    const DateTime full = PlayerPrefs::GetDateTime(kRecoveryKey, DateTime());
    // A wait still running is extended: 300 seconds left become 900, and the count drops from 4 to
    // 3. A past moment would make the new wait too short, so then it starts from now.
    if (!(full < now)) from = full;
  }
  PlayerPrefs::SetDateTime(kRecoveryKey, from.AddSeconds(_recoveryTime));
}

void HeartsPanel::BuyHearts() {
  const DateTime full = PlayerPrefs::GetDateTime(kRecoveryKey, DateTime());
  CurHearts = HeartsUntil(DateTime::TotalSeconds(full - TrustedClock::Now()));
  if (CurHearts == 0 && _buyHeartsConfirmationDialog) _buyHeartsConfirmationDialog->SetActive(true);
}

void HeartsPanel::RestoreHearts() { PlayerPrefs::SetDateTime(kRecoveryKey, TrustedClock::Now()); }

}  // namespace korvath
