/*
 * Keeps the scene's followers in step with the stored availability, and keeps the times that drive
 * intros and the princess's theft. Purchase and Saving both mark a follower as saved and arm the
 * steal timer when it is the princess; only Purchase rebuilds the scene at once through
 * ResetFollowers, while Saving sets the next intro time. That time is stored as text and read
 * against the device clock, whereas the steal time comes from the trusted clock.
 */
#include "arsenal/followers/FollowersManager.h"

#include <cstdio>

#include <fmt/format.h>

#include "arsenal/followers/Follower.h"
#include "arsenal/followers/FollowersData.h"
#include "core/PlayerPrefs.h"
#include "core/data/GameDataFollowers.h"
#include "core/data/GameDataResources.h"
#include "online/notifications/IPushNotifier.h"
#include "online/notifications/PushNotifications.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/TrustedClock.h"

namespace korvath {

KORVATH_COMPONENT(FollowersManager);

namespace {
constexpr const char* kIntroTimeKey = "NextIntroTime";
constexpr const char* kStolenKey = "Princess stolen";
// Whose absence makes an intro due; the balloon is not among them.
constexpr FollowerType kIntroOrder[] = {FollowerType::Princess, FollowerType::Fay, FollowerType::Falcon,
                                        FollowerType::Wizard, FollowerType::Elf};
}  // namespace

void FollowersManager::Describe(Fields& fields) {
  MonoSingleton::Describe(fields);
  // The timeout starts at 0 in code, so the content has to supply a positive one.
  fields("PrincessStealTimeout", PrincessStealTimeout).Above(0);
}

std::string FollowersManager::IntroTimeText(DateTime time) {
  // Fixed widths pad with zeros, so minute 7 is written as 07; ParseIntroTime reads the same order
  // back.
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.Month(), time.Day(), time.Year(), time.Hour(),
                     time.Minute(), time.Second());
}

std::optional<DateTime> FollowersManager::ParseIntroTime(const std::string& text) {
  int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
  char tail = 0;
  // The extra character at the end catches trailing text: exactly six values means a complete time
  // with nothing after it, seven means leftovers, and fewer means a broken or short text.
  if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d%c", &month, &day, &year, &hour, &minute, &second, &tail) != 6)
    return std::nullopt;
  // The fields are checked before the date is built, so a month of 13 or an hour of 24 gives no
  // value, which IsIntroTime treats as due.
  if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1 || year > 9999 || hour < 0 || hour > 23 ||
      minute < 0 || minute > 59 || second < 0 || second > 59)
    return std::nullopt;
  return DateTime::FromDate(year, month, day, hour, minute, second);
}

void FollowersManager::SetNextIntroTime(DateTime deviceTime) {
  PlayerPrefs::SetString(kIntroTimeKey, IntroTimeText(deviceTime));
}

bool FollowersManager::IsIntroTime() {
  if (!PlayerPrefs::HasKey(kIntroTimeKey)) return true;
  const std::optional<DateTime> due = ParseIntroTime(PlayerPrefs::GetString(kIntroTimeKey, ""));
  if (!due) return true;
  // The stored text has no kind; dates compare by their clock readings alone.
  return *due <= DeviceClock::Now();
}

void FollowersManager::ArmStealTimer() {
  // Each call counts the full timeout from now and replaces the stored steal time. The notice gets
  // the same delay, so the two have to be set together.
  GameData::Followers::SetPrincessNextStealTime(TrustedClock::Now().AddSeconds(PrincessStealTimeout));
  PushNotifications::Instance().RegisterNotification(PushNotificationId::PrincessStolenNotification, kStolenKey,
                                                     PrincessStealTimeout, 0);
}

// Asking has a side effect: while the princess is available, each call puts her theft off by the
// full timeout, whatever the answer is.
bool FollowersManager::CheckFollowers() {
  if (GameData::Followers::GetIsFollowerAvailable(FollowerType::Princess)) ArmStealTimer();
  // One missing follower is enough to leave the decision to the intro time, so the order of the
  // list does not affect the result. With all five available no intro is due.
  for (FollowerType type : kIntroOrder)
    if (!GameData::Followers::GetIsFollowerAvailable(type)) return IsIntroTime();
  return false;
}

// Goes through the catalogue entry by entry: the old follower of that type is removed first, then
// a new one is built if the type is available. A type that is no longer available therefore just
// disappears.
void FollowersManager::ResetFollowers() {
  for (const FollowersData::DictionaryElement& element : FollowersData::Elements()) {
    for (auto it = _followers.begin(); it != _followers.end(); ++it) {
      if (!*it || (*it)->FollowerType() != element.Key()) continue;
      Destroy((*it)->GetGameObject());
      _followers.erase(it);
      // Erasing invalidates the iterator, so the loop must end here; one follower of the type is
      // removed per entry.
      break;
    }
    // References whose follower is already gone are dropped, so the list handed out by Followers
    // does not gather empty ones.
    std::erase_if(_followers, [](const Ref<Follower>& follower) { return !follower; });
    if (!GameData::Followers::GetIsFollowerAvailable(element.Key())) continue;
    const Follower* original = element.Value().Follower();
    if (!original) continue;
    Follower& made = Instantiate(*original);
    // The new object is placed at its kind's start before it joins the list; kinds that start
    // beside the hero need him to exist by now.
    made.ResetPosition();
    _followers.emplace_back(&made);
  }
}

bool FollowersManager::Purchase(const FollowersData::DictionaryElement& element) {
  const int price = element.Value().Price();
  // The price is tested before anything is written, so a refusal leaves all data alone. A price
  // equal to the stars passes: 50 stars at price 50 leave 0.
  if (price > static_cast<int32_t>(GameData::Resources::Stars())) return false;
  GameData::Followers::SetTestDriveFollowerType({});
  GameData::Resources::Stars().SetValue(static_cast<int32_t>(GameData::Resources::Stars()) - price);
  GameData::Followers::SetWasFollowerSaved(element.Key(), true);
  if (element.Key() == FollowerType::Princess) ArmStealTimer();
  // The rebuild comes last because it reads the availability that the lines above have changed.
  ResetFollowers();
  return true;
}

void FollowersManager::Saving(int phase) {
  const FollowersData::DictionaryElement* element =
      FollowersData::GetElement([phase](const auto& entry) { return entry.Value().Phase() == phase; });
  // An unknown phase is logged and changes nothing. If several entries share a phase, the first in
  // the catalogue is the one rescued.
  if (!element) {
    Log::Error("Unable to find follower data for phase: {}", phase);
    return;
  }
  GameData::Followers::SetWasFollowerSaved(element->Key(), true);
  if (element->Key() == FollowerType::Princess) ArmStealTimer();
  // The comparison in IsIntroTime includes equality, so the time set here counts as due at once
  // unless the device clock is turned back.
  SetNextIntroTime(DeviceClock::Now());
}

}  // namespace korvath
