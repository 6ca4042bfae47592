/*
 * Checks sources and clips by ear: sources on scene objects play into a loopback device, and Peak
 * renders the mix and returns its loudest sample. Time passes for the sounds as the mix is
 * rendered, while AudioDevice::Update, which a test must call itself, takes back the voices of
 * finished sounds and tops up streams. Short clips are decoded whole, by a queue thread or by
 * their first use, and long music is streamed. The tests of names, content paths and OggStream
 * need no device and stay outside the fixture.
 */
#include "platform/audio/AudioSource.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/content/Assets.h"
#include "platform/content/Content.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace korvath {
namespace {

int Peak(float seconds) {
  std::vector<int16_t> mix(static_cast<size_t>(seconds * AudioDevice::LoopbackRate()) * 2);
  AudioDevice::Render(mix.data(), static_cast<int>(mix.size() / 2));
  int peak = 0;
  for (int16_t sample : mix) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return peak;
}
constexpr int kSilence = 2;

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(AudioDevice::OpenLoopback(22050));
    std::string error;
    _clip = AudioClip::FromFile(std::string(KORVATH_SOURCE_DIR) + "/tests/platform/audio/data/tone.ogg", error);
    ASSERT_TRUE(_clip) << error;
  }
  // Sources hold a bare pointer to the clip, so the objects go first, then the device; the clip
  // itself dies later, with the fixture. The roots are copied because destroying one changes the
  // scene that the list describes.
  void TearDown() override {
    for (GameObject* root : std::vector<GameObject*>(Scene::Roots())) Scene::DestroyNow(*root);
    AudioListener::SetPaused(false);
    AudioDevice::Close();
  }

  // The object is switched off while it is put together, so that the source is first enabled with
  // its clip and its play-on-awake flag already set. Added to an active object, it would be
  // enabled before it had a clip to play.
  AudioSource& MakeSource(bool playOnAwake) {
    GameObject& object = GameObject::Create("Speaker");
    object.SetActive(false);
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(_clip.get());
    source.SetPlayOnAwake(playOnAwake);
    object.SetActive(true);
    return source;
  }

  std::unique_ptr<AudioClip> _clip;
};

TEST_F(AudioSourceTest, PlaysOnEnableLoopsMutesAndStopsWhenDisabled) {
  AudioSource& source = MakeSource(true);
  source.SetLoop(true);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_GT(Peak(0.6f), 8000) << "heard";
  // The first 0.6 seconds would pass on the opening run of the clip alone. This window starts at
  // 0.6, inside the third run of a 0.25 second clip, and is loud only if the loop works.
  EXPECT_GT(Peak(0.1f), 8000) << "a looping clip goes on past its end";
  source.SetMute(true);
  Peak(0.1f);  // the mixer glides to the new gain over its next block
  EXPECT_LE(Peak(0.1f), kSilence);
  EXPECT_TRUE(source.IsPlaying()) << "muted, not stopped";
  source.SetMute(false);
  Peak(0.05f);
  EXPECT_GT(Peak(0.1f), 8000);
  source.GetGameObject().SetActive(false);
  Peak(0.05f);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_LE(Peak(0.1f), kSilence);
}

TEST_F(AudioSourceTest, VolumePitchAndOneShotsApplyAndThePausedListenerSilencesThem) {
  AudioSource& source = MakeSource(false);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_LE(Peak(0.05f), kSilence);
  source.SetVolume(0.5f);
  source.SetPitch(2);
  source.Play();
  // At pitch 2 the clip lasts about 0.125 seconds. Skipping 0.03 lets the gain settle, and the
  // measurement then ends at 0.08, while the clip still sounds.
  Peak(0.03f);
  int half = Peak(0.05f);
  EXPECT_GT(half, 3000);
  EXPECT_LT(half, 7000);
  Peak(0.2f);  // at twice the speed the quarter second clip is over
  EXPECT_FALSE(source.IsPlaying());

  source.PlayOneShot(*_clip);
  source.PlayOneShot(*_clip);
  EXPECT_GT(Peak(0.05f), 3000);
  AudioListener::SetPaused(true);
  Peak(0.05f);
  EXPECT_LE(Peak(0.3f), kSilence);
  AudioListener::SetPaused(false);
  // Stop comes before anything is rendered after the pause, so the one-shots get no chance to run
  // out by themselves. Only about 0.05 seconds of them had been heard, which leaves a rest that
  // would show up below if Stop missed them.
  source.Stop();
  Peak(0.05f);
  EXPECT_LE(Peak(0.1f), kSilence) << "stop ends the one-shots too";
}

TEST_F(AudioSourceTest, VoicesGoBackToTheDeviceWhenTheirSoundsEnd) {
  for (int round = 0; round < 3; ++round) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 100; ++i) sources.push_back(&MakeSource(true));
    EXPECT_TRUE(sources.front()->IsPlaying());
    EXPECT_TRUE(sources.back()->IsPlaying());
    EXPECT_EQ(AudioDevice::VoicesClaimed(), 100);
    Peak(0.3f);
    // Rendering past the end finishes the sounds, but the voices are counted as free only after
    // this update. Three rounds of a hundred sources show that returned voices can be claimed
    // again.
    AudioDevice::Update();
    EXPECT_EQ(AudioDevice::VoicesClaimed(), 0) << "round " << round;
    EXPECT_FALSE(sources.front()->IsPlaying());
    for (AudioSource* source : sources) Scene::DestroyNow(source->GetGameObject());
  }
  AudioSource& looping = MakeSource(false);
  looping.SetLoop(true);
  looping.Play();
  Peak(0.6f);
  AudioDevice::Update();
  EXPECT_TRUE(looping.IsPlaying()) << "a loop keeps its voice";
}

TEST(AudioClipTest, ContentNamesASoundByItsPathBelowAudio) {
  // The process number keeps test programs running at the same time out of each other's folder.
  auto root = std::filesystem::temp_directory_path() / fmt::format("korvath-audio-{}", getpid());
  std::filesystem::create_directories(root / "audio/sfx");
  std::filesystem::copy_file(std::string(KORVATH_SOURCE_DIR) + "/tests/platform/audio/data/tone.ogg",
                             root / "audio/sfx/tone.ogg");
  std::string savedRoot = Content::Root();
  Content::SetRoot(root.string());
  std::string error;
  // The name has neither the audio folder nor the extension: "sfx/tone" is found at
  // audio/sfx/tone.ogg below the content root.
  auto* clip = static_cast<AudioClip*>(Assets::Find(typeid(AudioClip), "sfx/tone", &error));
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->Name(), "sfx/tone");
  EXPECT_NEAR(clip->Length(), 0.25f, 0.01f);
  EXPECT_FALSE(Assets::Find(typeid(AudioClip), "sfx/missing", &error));
  EXPECT_NE(error.find("sfx/missing"), std::string::npos) << error;
  // The cache is emptied before the old root comes back, so no later lookup meets a clip from the
  // folder about to be deleted. The clip pointer must not be used from here on.
  Assets::Clear();
  Content::SetRoot(savedRoot);
  std::filesystem::remove_all(root);
}

// Clips queue for the one decoding thread; a first play that comes before the thread decodes its clip itself, and
// a clip dropped while queued is skipped.
TEST_F(AudioSourceTest, EveryQueuedClipIsHeardWhicheverPlaysFirst) {
  std::string error, path = std::string(KORVATH_SOURCE_DIR) + "/tests/platform/audio/data/tone.ogg";
  std::vector<std::unique_ptr<AudioClip>> clips;
  for (int i = 0; i < 40; ++i) {
    clips.push_back(AudioClip::FromFile(path, error));
    ASSERT_TRUE(clips.back()) << error;
    // Drops numbers 0, 3 and so on up to 39, which is 14 of the 40 clips. The check above has to
    // come first, since a dropped entry is null.
    if (i % 3 == 0) clips.back().reset();  // gone before the thread comes to it
  }
  // The thread is likely to reach the last clips late, so going backwards makes Buffer decode some
  // of them on the spot.
  for (auto clip = clips.rbegin(); clip != clips.rend(); ++clip) {  // the last queued first
    if (*clip) {
      EXPECT_NE((*clip)->Buffer(), 0u);
    }
  }
  // Number 38 is the last one kept, as 39 divides by three. It moves into the fixture's member
  // because the local list dies at the end of the test, before TearDown destroys the source that
  // points to the clip.
  _clip = std::move(clips[38]);
  MakeSource(true);
  EXPECT_GT(Peak(0.1f), 1000) << "a clip decoded by its first play sounds whole";
}

TEST(AudioClipTest, UnknownNamesAreRefused) {
  std::string error;
  for (const char* name : {"no/such/sound", "../tests/platform/audio/data/tone", "/etc/passwd", ""}) {
    EXPECT_FALSE(AudioClip::Load(name, error)) << name;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace korvath

namespace korvath {
namespace {

// The game's pace: a frame's worth of sound mixed, then the frame's top-up; the loudest sample heard.
int PlayFrames(float seconds) {
  // Update follows each small mix because that is where a stream gets its next data. At 22050 a
  // frame is 367 samples long, the half being cut off, so a second here is 30 samples short.
  int peak = 0;
  for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
    peak = std::max(peak, Peak(1.0f / 60));
    AudioDevice::Update();
  }
  return peak;
}

// Music plays as a stream: heard past what its buffers hold, to its end or round its loop, and on after a frame
// long enough to drain it.
TEST_F(AudioSourceTest, AStreamedClipPlaysToItsEndOrLoops) {
  std::string error;
  _clip = AudioClip::FromFile(std::string(KORVATH_SOURCE_DIR) + "/content/audio/music/menu.ogg", error);
  ASSERT_TRUE(_clip) << error;
  ASSERT_TRUE(_clip->Streamed());
  const float length = _clip->Length();
  AudioSource& source = MakeSource(false);
  // The same source plays twice, so the looped pass also shows that a stream can start again after
  // it has run to its end.
  for (bool loop : {false, true}) {
    source.SetLoop(loop);
    source.Play();
    // Stops a second or so before the end to keep the closing silence out of the check. A clip of
    // 10.4 seconds is checked for 9 seconds, and the two further seconds below then carry it past
    // its end.
    for (int second = 0; second + 1 < static_cast<int>(length); ++second)
      ASSERT_GT(PlayFrames(1), 1000) << "second " << second << ", loop " << loop;
    PlayFrames(2);
    EXPECT_EQ(source.IsPlaying(), loop) << "past the end, loop " << loop;
    EXPECT_EQ(AudioDevice::VoicesClaimed(), loop ? 1 : 0) << "the voice goes back at the end";
  }
  EXPECT_GT(PlayFrames(1), 1000) << "round the loop";
  // A single render without an update in between, so nothing refills the stream while its buffers
  // empty.
  Peak(3);  // a frame of three seconds: the stream runs dry
  EXPECT_GT(PlayFrames(1), 1000) << "and goes on";
  source.Stop();
  PlayFrames(0.1f);
  EXPECT_LE(PlayFrames(0.5f), kSilence);
}

TEST(OggStreamTest, ALoopedStreamGoesOnFromTheFilesStartWithoutAGap) {
  const std::string path = std::string(KORVATH_SOURCE_DIR) + "/tests/platform/audio/data/tone.ogg";
  PcmSound whole;
  std::string error;
  ASSERT_TRUE(OggDecoder::Decode(path, whole, &error)) << error;
  auto stream = OggStream::Open(path, &error);
  ASSERT_TRUE(stream) << error;
  const int frames = static_cast<int>(whole.Frames()), channels = whole.channels;
  // Room for two full passes and 100 frames of a third, so the read crosses the end of the file
  // twice.
  std::vector<int16_t> read(static_cast<size_t>(frames * 2 + 100) * channels);
  ASSERT_EQ(stream->Read(read.data(), frames * 2 + 100, true), frames * 2 + 100);
  // The remainder folds a position back into the file: the first sample after the end must equal
  // sample 0. A gap or a repeated sample at the seam would shift what follows and fail here.
  for (int i = 0; i < (frames * 2 + 100) * channels; ++i)
    ASSERT_EQ(read[i], whole.samples[i % (frames * channels)]) << "sample " << i;
  auto once = OggStream::Open(path, &error);
  // Asks for 100 frames more than there are; the count returned is cut to what the file holds, and
  // the next read gives 0.
  EXPECT_EQ(once->Read(read.data(), frames + 100, false), frames) << "without a loop it ends with the file";
  EXPECT_EQ(once->Read(read.data(), 100, false), 0);
  EXPECT_FALSE(OggStream::Open(path + ".missing", &error));
}

}  // namespace
}  // namespace korvath
