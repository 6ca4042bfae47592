// The companions' part of the playtest. `print state` adds `followers` (the companions standing in the scene),
// `follower` (the one running with the hero, `-` without), `followerGap` (how far it is behind the hero, in
// units), `followerWorstGap` (the farthest it was from him after any point of the last `keep-up`),
// `followerKills` (monsters a companion or its shot has killed since the game started), `followerSelected` (the
// chosen companion), `followersAvailable` (the companions the player has, comma-separated), `captive` (1 while
// a crying princess is in the scene), `princessAtHome` (1 while the waiting princess stands still on the
// tower's roof), `bigChests` and `bigChestsOpen` (the big gift chests in the scene, and the open ones),
// `rescueBlocks` (the rescue blocks in the scene, put away ones too).
// `reach N` puts the running round at N points as though the hero had run there, so that the road goes on from
// that score. `rescue` plays as the careful player, point by point, until a companion is rescued (it fails when
// none is within 100 points); `keep-up N` plays on to N points with a companion along. In both the hero cannot
// be hurt. `companion TYPE` gives the player that companion, as after its rescue, and takes it along;
// `princess-home`, before the first wait like `returning`, is a player who rescued the princess on an earlier
// day and has learnt the companions' window, taking nobody along.
// `tutorial-end SECONDS` plays the first launch's tutorial round as the careful player until it is over (it
// fails when it is not within that time), so that what follows it can be seen. `intro-seen`, before the game
// boots, is a player who has seen today's follower intro: the next is due a day later.
#include <algorithm>
#include <cmath>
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
#include "core/data/GameData.h"
#include "core/data/GameDataFollowers.h"
#include "enemies/Monster.h"
#include "level/GiftChest.h"
#include "level/LevelBlock.h"
#include "level/princess/GirlScript.h"
#include "level/tower/HeroTower.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Preferences.h"
#include "platform/time/DeviceClock.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "ui/ScoreScript.h"

namespace korvath {
namespace {

int followerKills = 0;
int worstGap = 0;  // the farthest the running companion was from the hero after a point of `keep-up`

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
  lines.emplace_back("followerWorstGap", std::to_string(worstGap));
  const auto selected = GameData::Followers::SelectedFollowerType().Value();
  lines.emplace_back("followerSelected", selected ? std::string(EnumText(*selected)) : "-");
  std::string available;
  for (FollowerType type : GameData::Followers::FollowerTypes())
    if (GameData::Followers::GetIsFollowerAvailable(type))
      available += (available.empty() ? "" : ",") + std::string(EnumText(type));
  lines.emplace_back("followersAvailable", available.empty() ? "-" : available);
  // The princess waiting at home stands still on the tower's roof, where the camera looks at its top.
  bool atHome = false;
  const HeroTower* tower = HeroTower::Current();
  const Transform* top = tower ? tower->CameraTargetTransform() : nullptr;
  for (const Follower* follower : followers) {
    const Rigidbody2D* body = follower->GetComponent<Rigidbody2D>();
    if (follower->FollowerType() != FollowerType::Princess || follower->IsFollowing() || !top || !body) continue;
    const glm::vec3 at = follower->GetTransform().Position();
    atHome = std::abs(at.y - top->Position().y) < 0.15f && std::abs(at.x - top->Position().x) < 1.5f &&
             std::abs(body->Velocity().y) < 0.01f;
  }
  lines.emplace_back("princessAtHome", atHome ? "1" : "0");
  bool captive = false;
  for (const GirlScript* girl : GameObject::FindObjectsOfType<GirlScript>())
    if (girl->IsCrying()) captive = true;
  lines.emplace_back("captive", captive ? "1" : "0");
  int chests = 0, open = 0;
  for (const GiftChest* chest : GameObject::FindObjectsOfType<GiftChest>()) {
    ++chests;
    if (chest->IsOpen) ++open;
  }
  int rescueBlocks = 0;
  for (const LevelBlock* block : GameObject::FindObjectsOfType<LevelBlock>(true))
    if (block->GetGameObject().Name().starts_with("rescue_")) ++rescueBlocks;
  lines.emplace_back("rescueBlocks", std::to_string(rescueBlocks));
  lines.emplace_back("bigChests", std::to_string(chests));
  lines.emplace_back("bigChestsOpen", std::to_string(open));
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

// For the length of a command the hero cannot be hurt: the careful player's blunders end no run, and a fall
// brings him back onto the road.
void Unhurt() {
  if (CharacterController* hero = GameController::PlayerCharacter()) hero->SetInvulnerability(3600);
}

bool Rescue(const ScriptLine& /*line*/, std::string& failure) {
  Unhurt();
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

const Follower* Running() {
  for (const Follower* follower : GameObject::FindObjectsOfType<Follower>())
    if (follower->IsFollowing()) return follower;
  return nullptr;
}

// `keep-up N`: the careful player plays on to N points, the hero unhurt, and after every point the companion's
// distance from him is measured.
bool KeepUp(const ScriptLine& line, std::string& failure) {
  CharacterController* hero = GameController::PlayerCharacter();
  const int last = line.words.size() == 2 ? std::atoi(line.words[1].c_str()) : 0;
  if (last <= 0 || !GameController::isGameStarted || !hero || !Running()) {
    failure = "keep-up takes a score, in a running round with a companion along";
    return false;
  }
  Unhurt();
  worstGap = 0;
  while (GameController::Points.Decoded() < last) {
    if (!PlaytestHooks::GetAutoplay()(GameController::Points.Decoded() + 1, failure)) return false;
    const Follower* follower = Running();
    hero = GameController::PlayerCharacter();
    if (!follower || !hero || !GameController::isGameStarted) {
      failure =
          "the companion or the round was gone at " + std::to_string(GameController::Points.Decoded()) + " points";
      return false;
    }
    const glm::vec3 gap = hero->GetTransform().Position() - follower->GetTransform().Position();
    worstGap = std::max(worstGap, static_cast<int>(std::ceil(std::hypot(gap.x, gap.y))));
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

// `princess-home`: the princess was rescued on an earlier day and the companions' window learnt; nobody is taken
// along.
bool PrincessHome(const ScriptLine& /*line*/, std::string& /*failure*/) {
  GameData::Followers::SetWasFollowerSaved(FollowerType::Princess, true);
  GameData::SetIsFollowersTutorialComplete(true);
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
    if (hero && GameController::isGameStarted && point && RoundProbe::WantsDash(*hero))
      game.Tap(*point);
    else
      game.RunFrames(1);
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
  PlaytestHooks::AddCommand("keep-up", &KeepUp);
  PlaytestHooks::AddCommand("princess-home", &PrincessHome);
  PlaytestHooks::AddCommand("tutorial-end", &TutorialEnd);
  PlaytestHooks::AddBootCommand("intro-seen", &IntroSeen);
  return true;
}();

}  // namespace
}  // namespace korvath
