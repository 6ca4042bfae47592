/*
 * Runs a MusicScript over bare audio sources and checks how their volumes move. Calls such as
 * GameStart, DistUpdate and GameOver set where the tracks should go, and the frames that follow
 * glide the volumes there at 0.3 a second, so each wait is sized to the distance. The second case
 * turns the music setting off and on, which takes effect at UpdateState. The audio device is
 * opened before the sources are made and closed after the scene is gone.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/data/GameDataSettings.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/scene/SceneFixture.h"
#include "platform/storage/Preferences.h"
#include "round/MusicScript.h"

namespace korvath {
namespace {

class MusicScriptTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    ASSERT_TRUE(AudioDevice::OpenLoopback(22050));
    ContentErrors faults;
    GameObject* made = Templates::Define("test/music", R"(<object name="Music">
  <MusicScript _backgroundTrack="./Running" _melodicTrack="./Melody" _tropicsTrack="./Tropics" _ghostvilleTrack=""
               _downhillTrack="" _backMaxVol="0.6" _melodicMaxVol="0.5" _melodicStartPoints="60"/>
  <object name="Running"><AudioSource _volume="0" _loop="true"/></object>
  <object name="Melody"><AudioSource _volume="0.5" _loop="true"/></object>
  <object name="Tropics"><AudioSource _clip="music/tropics" _volume="0" _loop="true" _playOnAwake="false"/></object>
</object>)",
                                         faults);
    ASSERT_NE(made, nullptr);
    GameObject& music = Instantiate(*made);
    running = music.GetTransform().Find("Running")->GetGameObject().GetComponent<AudioSource>();
    melody = music.GetTransform().Find("Melody")->GetGameObject().GetComponent<AudioSource>();
    Frames(1);
  }
  void TearDown() override {
    Templates::Clear();
    SceneTest::TearDown();
    AudioDevice::Close();
  }
  AudioSource* running = nullptr;
  AudioSource* melody = nullptr;
};

TEST_F(MusicScriptTest, TheTracksGlideTowardsTheRoundsTargets) {
  MusicScript& music = *MusicScript::Instance;
  music.GameStart();
  Frames(60);
  // The melody falls at the same pace: from its authored 0.5 to 0.2 in this second, then to 0 in
  // the next two.
  EXPECT_NEAR(running->Volume(), 0.3f, 0.01f) << "0.3 a second";
  EXPECT_NEAR(melody->Volume(), 0.2f, 0.01f);
  Frames(120);
  EXPECT_NEAR(running->Volume(), 0.6f, 0.01f);
  EXPECT_NEAR(melody->Volume(), 0, 0.01f);

  music.DistUpdate(60);  // not past the start points: nothing
  Frames(60);
  EXPECT_NEAR(melody->Volume(), 0, 0.01f);
  // Ten calls, for 61 to 70, each worth 0.02 of volume. The glide to 0.2 takes 40 frames, so 120
  // leave it settled.
  for (int point = 61; point < 71; ++point) music.DistUpdate(point);
  Frames(120);
  EXPECT_NEAR(melody->Volume(), 0.2f, 0.01f) << "ten points past the start swell the melody by 0.2";

  music.GameOver();
  // The running track needs 120 frames to fall from 0.6. The melody ends at 0.8 of its
  // _melodicMaxVol of 0.5, which is 0.4.
  Frames(180);
  EXPECT_NEAR(running->Volume(), 0, 0.01f);
  EXPECT_NEAR(melody->Volume(), 0.4f, 0.01f) << "0.8 of full";
}

TEST_F(MusicScriptTest, TheMusicSwitchSilencesAndStartsTheWorldsOwnTrack) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "korvath-music-switch";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(Preferences::Open(folder.string()));
  MusicScript& music = *MusicScript::Instance;
  AudioSource* tropics = MusicScript::Instance->GetGameObject()
                             .GetTransform()
                             .Find("Tropics")
                             ->GetGameObject()
                             .GetComponent<AudioSource>();
  GameData::Settings::SetIsMusicTurnedOff(true);
  music.UpdateState();
  // The world is entered while music is off, and the script has to remember it: the later
  // UpdateState starts this track without a second TropicsStart.
  music.TropicsStart();
  EXPECT_FALSE(tropics->IsPlaying()) << "entered with music off";
  GameData::Settings::SetIsMusicTurnedOff(false);
  music.UpdateState();
  EXPECT_TRUE(tropics->IsPlaying()) << "the switch starts the world's track";
  Frames(120);
  EXPECT_NEAR(tropics->Volume(), 0.6f, 0.02f);
  GameData::Settings::SetIsMusicTurnedOff(true);
  music.UpdateState();
  // No frame has run since the switch, so the volume is cut at once and does not glide down.
  EXPECT_EQ(tropics->Volume(), 0) << "and silences it";
  EXPECT_EQ(running->Volume(), 0);
  // Closed before its folder is deleted, since some systems refuse to remove files that are still
  // open.
  Preferences::Close();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace korvath
