#pragma once
// A small round for the arsenal's tests: the authored default hero on flat ground, with the real templates of
// weapons, projectiles, spells and companions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Layers.h"
#include "core/StoreFixture.h"
#include "core/settings/GameSettings.h"
#include "desktop/RecordingStandIn.h"
#include "enemies/Monster.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"
#include "round/Frames.h"
#include "round/GameController.h"
#include "round/TestRound.h"

namespace korvath {

class SmallRound : public StoreFixture {
 protected:
  /// Boots the round on flat ground at y = -3 and starts it; the hero it placed.
  static CharacterController& Boot() { return BootFlatRound(); }
  static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  template <class T>
  static T& Made(const char* name) {
    ContentErrors faults;
    GameObject* original = Templates::Find(name, faults);
    EXPECT_NE(original, nullptr) << name;
    return *Instantiate(*original).GetComponent<T>();
  }
  /// A sturdy plain orc standing still at `x` on the ground, without the mouth its template gives it: it takes
  /// hits and stays, so what sticks in it can be seen.
  static Monster& MouthlessOrc(float x) {
    Monster& orc = Made<Monster>("enemies/plain");
    orc.GetTransform().SetPosition({x, -3, 0});
    orc.Mouth = nullptr;
    orc.HitPoints = 100;
    return orc;
  }
  /// The collected errors but those of the camera, which this small scene does not have (a blade shakes it).
  std::vector<std::string> Errors() const {
    std::vector<std::string> left;
    for (const std::string& line : errors)
      if (line.find("GameplayCamera") == std::string::npos) left.push_back(line);
    return left;
  }
};

}  // namespace korvath
