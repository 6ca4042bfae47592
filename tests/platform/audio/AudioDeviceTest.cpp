/*
 * Plays sounds into memory instead of a sound card: the fixture opens the device in loopback,
 * decodes a short tone and uploads it as a buffer, and the tests pull the mix through Render and
 * judge it by its loudest sample. Rendering is what moves playback on, so a call of Peak both
 * measures the sounds and uses them up. Pause and volume belong to the listener and act on the
 * whole mix. The last test does without the fixture and works on a closed device.
 */
#include "platform/audio/AudioDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/OggDecoder.h"

namespace korvath {
namespace {

const std::string kTone = std::string(KORVATH_SOURCE_DIR) + "/tests/platform/audio/data/tone.ogg";

// The loudest sample of the next `seconds` of the mix. The mixer ramps a change of gain or state over its
// next block, so `Settled` first lets that block pass.
int Peak(float seconds) {
  // The frame count is cut to a whole number before it is doubled for the two interleaved
  // channels: 0.05 seconds at 22050 gives 1102 frames, so 2204 samples.
  std::vector<int16_t> mix(static_cast<size_t>(seconds * AudioDevice::LoopbackRate()) * 2);
  AudioDevice::Render(mix.data(), static_cast<int>(mix.size() / 2));
  int peak = 0;
  for (int16_t sample : mix) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return peak;
}
void Settle() { Peak(0.05f); }
constexpr int kSilence = 2;  // rounding and dither

class AudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(AudioDevice::OpenLoopback(22050));
    PcmSound tone;
    std::string error;
    ASSERT_TRUE(OggDecoder::Decode(kTone, tone, &error)) << error;
    EXPECT_EQ(tone.channels, 1);
    EXPECT_NEAR(tone.Length(), 0.25f, 0.01f);
    _buffer = AudioDevice::CreateBuffer(tone);
    ASSERT_NE(_buffer, 0u);
  }
  // The listener's settings are static and would carry over, leaving the next test with a silent
  // or quieter mix.
  void TearDown() override {
    AudioListener::SetPaused(false);
    AudioListener::SetVolume(1);
    AudioDevice::Close();
  }
  unsigned _buffer = 0;
};

TEST_F(AudioDeviceTest, APlayedSoundIsHeardUntilItEnds) {
  EXPECT_LE(Peak(0.05f), kSilence);
  AudioDevice::PlayOneShot(_buffer, 1, 1, {});
  EXPECT_GT(Peak(0.1f), 8000) << "the tone is at half of full scale";
  Peak(0.3f);
  AudioDevice::Update();
  EXPECT_EQ(AudioDevice::OneShotsPlaying(), 0);
  EXPECT_LE(Peak(0.05f), kSilence);
}

TEST_F(AudioDeviceTest, TheListenerHoldsEverySoundWhilePausedAndSetsTheVolume) {
  AudioDevice::PlayOneShot(_buffer, 1, 1, {});
  Peak(0.1f);
  AudioListener::SetPaused(true);
  Settle();
  // Longer than what is left of the quarter second tone, so a sound that ran on unheard would be
  // over by the count below.
  EXPECT_LE(Peak(0.5f), kSilence);
  AudioDevice::Update();
  EXPECT_EQ(AudioDevice::OneShotsPlaying(), 1) << "a held sound is not finished";
  AudioListener::SetPaused(false);
  EXPECT_GT(Peak(0.1f), 8000) << "it goes on where it was";

  Peak(0.3f);
  AudioDevice::PlayOneShot(_buffer, 1, 1, {});
  Settle();
  int full = Peak(0.05f);
  AudioListener::SetVolume(0.25f);
  Settle();
  // With a full peak of 16000 this accepts 4000, give or take 1600. The four short renders since
  // the sound began add up to 0.2 seconds, so the 0.25 second tone is still sounding here.
  EXPECT_NEAR(Peak(0.05f), full / 4, full / 10);
  AudioListener::SetVolume(0);
  Peak(0.3f);
  AudioDevice::PlayOneShot(_buffer, 1, 1, {});
  EXPECT_LE(Peak(0.2f), kSilence);
}

TEST_F(AudioDeviceTest, SoundsStartedWhilePausedWaitAtTheirStart) {
  AudioListener::SetPaused(true);
  AudioDevice::PlayOneShot(_buffer, 1, 1, {});
  EXPECT_LE(Peak(0.5f), kSilence);
  AudioListener::SetPaused(false);
  EXPECT_GT(Peak(0.2f), 8000);
}

TEST(AudioDeviceClosedTest, WithoutADeviceEverythingIsQuiet) {
  AudioDevice::Close();
  PcmSound tone;
  ASSERT_TRUE(OggDecoder::Decode(kTone, tone, nullptr));
  EXPECT_EQ(AudioDevice::CreateBuffer(tone), 0u);
  AudioDevice::PlayOneShot(0, 1, 1, {});
  EXPECT_FALSE(AudioDevice::Audible());
  std::string error;
  // A file that exists but holds no sound, so the refusal comes from its content and not from a
  // missing path.
  EXPECT_FALSE(OggDecoder::Decode(std::string(KORVATH_SOURCE_DIR) + "/CMakeLists.txt", tone, &error));
  EXPECT_NE(error.find("not a readable Ogg Vorbis"), std::string::npos) << error;
}

}  // namespace
}  // namespace korvath
