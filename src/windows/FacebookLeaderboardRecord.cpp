/*
 * Adds to a leaderboard row an optional name object that can be given a TextLocalizator on
 * request.
 */
#include "windows/FacebookLeaderboardRecord.h"

#include "core/texts/TextLocalizator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(FacebookLeaderboardRecord);

void FacebookLeaderboardRecord::Describe(Fields& fields) {
  LeaderboardRecord::Describe(fields);
  fields("_nicknameLocalizationTarget", _nicknameLocalizationTarget).Optional();
}

void FacebookLeaderboardRecord::ApplyTranslation() {
  // A TextLocalizator already present is kept, so repeated calls do not stack a second one;
  // without a target nothing happens.
  if (_nicknameLocalizationTarget && !_nicknameLocalizationTarget->GetComponent<TextLocalizator>())
    _nicknameLocalizationTarget->AddComponent<TextLocalizator>();
}

}  // namespace korvath
