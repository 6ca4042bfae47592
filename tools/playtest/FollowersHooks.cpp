// The companions' part of the playtest. `print state` adds `followers` (the companions standing in the scene),
// `follower` (the one running with the hero, `-` without), `followerGap` (how far it is behind the hero, in
// units), `followerKills` (monsters a companion or its shot has killed since the game started), `followerSelected` (the
// chosen companion), `followersAvailable` (the companions the player has, comma-separated) and `captive` (1 while a
// crying princess is in the scene). `reach N` puts the running round at N points as though the hero had run
// there, so that the road goes on from that score. `rescue` plays as the careful player, point by point, until a
// companion is rescued (it fails when none is within 100 points). `companion TYPE` gives the player that companion, as after its rescue, and takes it along. `tutorial-end SECONDS` plays the first launch's tutorial round as the careful player until it is over (it fails when it is not within that time), so that what follows it can be seen. `intro-seen`, before the game boots, is a player who has seen
// today's follower intro: the next is due a day later.
#include <cstdlib>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "GameProcess.h"
#include "PlaytestHooks.h"
#include "RoundProbe.h"
#include "Script.h"
#include "arsenal/followers/AirBaloon.h"
#include "arsenal/followers/Follower.h"
#include "arsenal/followers/FollowersManager.h"
#include "arsenal/followers/HeroFollowerProjectile.h"
#include "core/EnumText.h"
#include "core/data/GameDataFollowers.h"
#include "enemies/Monster.h"
#include "level/princess/GirlScript.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Preferences.h"
#include "platform/time/DeviceClock.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "ui/ScoreScript.h"

namespace korvath {
namespace {

int followerKills = 0;

void MonsterOnDied(Monster&, GameObject* source, DeathType type) {
  if (!source) return;
  if (source->GetComponent<Follower>() || source->GetComponent<HeroFollowerProjectile>()) ++followerKills;
  // The balloon's bombs are armed by its hero, so their blasts come in his name.
  const bool balloonOut = [] {
    for (const AirBaloon* balloon : GameObject::FindObjectsOfType<AirBaloon>())
      if (balloon->IsFollowing()) return true;
    return false;
  }();
  if (type == DeathType::Bomb && balloonOut && source->GetComponent<CharacterController>()) ++followerKills;
}

void PrintFollowers(PlaytestHooks::StateLines& lines) {
  static const bool hooked = [] {
    Monster::Died.Add(&MonsterOnDied);
    return true;
  }();
  (void)hooked;
  const auto followers = GameObject::FindObjectsOfType<Follower>(true);
  lines.emplace_back("followers", std::to_string(followers.size()));
  const Follower* moving = nullptr;
  for (const Follower* follower : followers)
    if (follower->IsFollowing()) moving = follower;
  lines.emplace_back("follower", moving ? std::string(EnumText(moving->FollowerType())) : "-");
  const CharacterController* hero = GameController::PlayerCharacter();
  float gap = 0;
  if (moving && hero) gap = hero->GetTransform().Position().x - moving->GetTransform().Position().x;
  lines.emplace_back("followerGap", std::to_string(static_cast<int>(gap)));
  lines.emplace_back("followerKills", std::to_string(followerKills));
  const auto selected = GameData::Followers::SelectedFollowerType().Value();
  lines.emplace_back("followerSelected", selected ? std::string(EnumText(*selected)) : "-");
  std::string available;
  for (FollowerType type : GameData::Followers::FollowerTypes())
    if (GameData::Followers::GetIsFollowerAvailable(type))
      available += (available.empty() ? "" : ",") + std::string(EnumText(type));
  lines.emplace_back("followersAvailable", available.empty() ? "-" : available);
  bool captive = false;
  for (const GirlScript* girl : GameObject::FindObjectsOfType<GirlScript>())
    if (girl->IsCrying()) captive = true;
  lines.emplace_back("captive", captive ? "1" : "0");
}

bool Reach(const ScriptLine& line, std::string& failure) {
  CharacterController* hero = GameController::PlayerCharacter();
  if (line.words.size() != 2 || !GameController::isGameStarted || !hero) {
    failure = "reach takes a whole number, in a running round";
    return false;
  }
  const int points = std::stoi(line.words[1]);
  GameController::Points = points;
  if (ScoreScript* score = ScoreScript::Instance()) score->Score = points;
  // One point for every 4 units run: the next point comes with the hero's next stretch of road.
  hero->StartX = hero->GetTransform().Position().x - 4.0f * static_cast<float>(points);
  hero->Dist = hero->GetTransform().Position().x - hero->StartX;
  return true;
}

int AvailableCount() {
  int count = 0;
  for (FollowerType type : GameData::Followers::FollowerTypes())
    if (GameData::Followers::GetIsFollowerAvailable(type)) ++count;
  return count;
}

bool Rescue(const ScriptLine& /*line*/, std::string& failure) {
  const int before = AvailableCount();
  const int last = GameController::Points.Decoded() + 100;
  while (AvailableCount() == before) {
    const int points = GameController::Points.Decoded();
    if (points >= last) {
      failure = "no companion was rescued within 100 points";
      return false;
    }
    if (!PlaytestHooks::GetAutoplay()(points + 1, failure)) return false;
    const GameController* round = GameObject::FindObjectOfType<GameController>();
    if (!GameController::isGameStarted || !round || round->isGameOver) {
      failure = "the round ended before a rescue";
      return false;
    }
  }
  return true;
}

// `companion TYPE`: the player has that companion, as after its rescue, and takes it along.
bool Companion(const ScriptLine& line, std::string& failure) {
  std::optional<FollowerType> type;
  for (FollowerType each : GameData::Followers::FollowerTypes())
    if (line.words.size() == 2 && EnumText(each) == line.words[1]) type = each;
  FollowersManager* manager = GameObject::FindObjectOfType<FollowersManager>();
  if (!type || !manager) {
    failure = "usage: companion Princess|Falcon|Elf|Fay|Wizard|AirBaloon, once the game has booted";
    return false;
  }
  GameData::Followers::SetWasFollowerSaved(*type, true);
  manager->CheckFollowers();
  GameData::Followers::SelectedFollowerType().SetValue(type);
  manager->ResetFollowers();
  return true;
}

bool TutorialEnd(const ScriptLine& line, std::string& failure) {
  const double seconds = line.words.size() == 2 ? std::atof(line.words[1].c_str()) : 0;
  if (seconds <= 0) {
    failure = "usage: tutorial-end SECONDS";
    return false;
  }
  GameProcess& game = GameProcess::Current();
  for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
    const GameController* round = GameObject::FindObjectOfType<GameController>();
    if (!round || !round->IsTutorial) return true;
    const CharacterController* hero = GameController::PlayerCharacter();
    const std::optional<glm::vec2> point = RoundProbe::FreePoint();
    if (hero && GameController::isGameStarted && point && RoundProbe::WantsDash(*hero)) game.Tap(*point);
    else game.RunFrames(1);
  }
  failure = "the tutorial round was not over within " + line.words[1] + " s";
  return false;
}

bool IntroSeen(const ScriptLine& line, std::string& failure) {
  if (line.words.size() != 1 || GameProcess::Current().Booted()) {
    failure = "intro-seen comes alone, before the game boots (after a restart, before any wait)";
    return false;
  }
  FollowersManager::SetNextIntroTime(DeviceClock::Now().AddDays(1));
  return Preferences::Commit();
}

[[maybe_unused]] const bool registered = [] {
  PlaytestHooks::AddStatePrinter(&PrintFollowers);
  PlaytestHooks::AddCommand("reach", &Reach);
  PlaytestHooks::AddCommand("rescue", &Rescue);
  PlaytestHooks::AddCommand("companion", &Companion);
  PlaytestHooks::AddCommand("tutorial-end", &TutorialEnd);
  PlaytestHooks::AddBootCommand("intro-seen", &IntroSeen);
  return true;
}();

}  // namespace
}  // namespace korvath
