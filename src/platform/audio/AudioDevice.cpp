#include "platform/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/audio/OggDecoder.h"
#include "platform/support/Log.h"

namespace korvath {
namespace {

constexpr size_t kMaxVoices = 128;   // below OpenAL Soft's 256 sources
constexpr size_t kMaxOneShots = 32;  // the oldest one-shot gives way beyond this

// A stream holds this much decoded: at 44.1 kHz and pitch 1, 1.5 s ahead of what is heard, refilled a tenth of a
// second at a time, so that a frame's top-up is short and only a frame longer than that starves it.
constexpr int kStreamBuffers = 16;
constexpr int kStreamChunkFrames = 4096;
// A frame waits for a piece only while fewer than this are queued: enough for a frame of any pace.
constexpr int kStreamMinQueued = 2;

// Decodes a stream's pieces on a thread of its own, ahead of the frames that queue them: a tenth of a second of
// music costs more than half a millisecond to decode, which every few frames would pay otherwise. A frame takes
// what is ready, and waits only when the voice would run short, which a clock at the real pace never lets happen.
class ReadAhead {
 public:
  explicit ReadAhead(std::unique_ptr<OggStream> file) : _file(std::move(file)), _thread([this] { Run(); }) {}
  ~ReadAhead() {
    {
      std::lock_guard lock(_mutex);
      _stop = true;
    }
    _wake.notify_all();
    _thread.join();
  }
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  const OggDecoder::Info& Info() const { return _file->Info(); }
  /// With `loop` the file's start follows its end, also for a file that had ended.
  void SetLoop(bool loop) {
    {
      std::lock_guard lock(_mutex);
      _loop = loop;
      if (loop) _ended = false;
    }
    _wake.notify_all();
  }
  /// The next piece, empty once the file has nothing more; none when it is not decoded yet and `wait` is false.
  std::optional<std::vector<int16_t>> Take(bool wait) {
    std::unique_lock lock(_mutex);
    if (wait) _wake.wait(lock, [&] { return !_ready.empty() || _ended; });
    if (_ready.empty()) return _ended ? std::optional<std::vector<int16_t>>(std::vector<int16_t>()) : std::nullopt;
    std::vector<int16_t> piece = std::move(_ready.front());
    _ready.pop_front();
    _wake.notify_all();
    return piece;
  }

 private:
  void Run() {
    const size_t channels = static_cast<size_t>(_file->Info().channels);
    std::unique_lock lock(_mutex);
    while (!_stop) {
      if (_ended || _ready.size() >= static_cast<size_t>(kStreamBuffers)) {
        _wake.wait(lock);
        continue;
      }
      const bool loop = _loop;
      lock.unlock();
      std::vector<int16_t> piece(static_cast<size_t>(kStreamChunkFrames) * channels);
      const int frames = _file->Read(piece.data(), kStreamChunkFrames, loop);
      piece.resize(static_cast<size_t>(frames) * channels);
      lock.lock();
      if (frames < kStreamChunkFrames) _ended = true;
      if (frames > 0) _ready.push_back(std::move(piece));
      _wake.notify_all();
    }
  }

  std::unique_ptr<OggStream> _file;  // read by the thread alone once it runs
  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::vector<int16_t>> _ready;
  bool _loop = false;
  bool _ended = false;  // the file has given its last sample
  bool _stop = false;
  std::thread _thread;
};

struct Stream {
  ALuint voice = 0;
  std::unique_ptr<ReadAhead> file;
  std::array<ALuint, kStreamBuffers> buffers{};
  std::vector<ALuint> spare;  // buffers not queued, waiting for a piece
  bool ended = false;         // the file has given its last sample
};

struct ClaimedVoice {
  ALuint voice;
  ObjectId owner;
  bool oneShot;
};

struct Output {
  AudioDevice::Mode mode = AudioDevice::Mode::Closed;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  LPALCRENDERSAMPLESSOFT render = nullptr;
  int rate = 0;
  int generation = 0;
  std::vector<ALuint> buffers;
  std::vector<ALuint> voices;         // every voice made
  std::vector<ClaimedVoice> claimed;  // oldest first
  std::vector<ALuint> idle;
  std::vector<ALuint> heldByPause;
  std::vector<std::unique_ptr<Stream>> streams;
  bool paused = false;
  float volume = 1;
};

Output& State() {
  static Output output;
  return output;
}

bool MakeContext(Output& output, const ALCint* attributes) {
  output.context = alcCreateContext(output.device, attributes);
  if (!output.context || !alcMakeContextCurrent(output.context)) {
    if (output.context) alcDestroyContext(output.context);
    output.context = nullptr;
    alcCloseDevice(output.device);
    output.device = nullptr;
    return false;
  }
  alListenerf(AL_GAIN, output.volume);
  return true;
}

ALint StateOf(ALuint voice) {
  ALint state = AL_STOPPED;
  alGetSourcei(voice, AL_SOURCE_STATE, &state);
  return state;
}

void Unhold(ALuint voice) { std::erase(State().heldByPause, voice); }

Stream* StreamOf(ALuint voice) {
  for (auto& stream : State().streams)
    if (stream->voice == voice) return stream.get();
  return nullptr;
}

// Queues decoded pieces in the spare buffers: what is ready, and waiting for more while the voice runs short.
void Fill(Stream& stream) {
  const OggDecoder::Info& info = stream.file->Info();
  while (!stream.spare.empty() && !stream.ended) {
    ALint queued = 0;
    alGetSourcei(stream.voice, AL_BUFFERS_QUEUED, &queued);
    std::optional<std::vector<int16_t>> piece = stream.file->Take(queued < kStreamMinQueued);
    if (!piece) return;
    if (piece->empty()) {
      stream.ended = true;
      return;
    }
    const ALuint buffer = stream.spare.back();
    stream.spare.pop_back();
    alBufferData(buffer, info.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, piece->data(),
                 static_cast<ALsizei>(piece->size() * sizeof(int16_t)), info.rate);
    alSourceQueueBuffers(stream.voice, 1, &buffer);
  }
}

void EndStream(ALuint voice) {
  Output& output = State();
  auto found = std::ranges::find_if(output.streams, [&](const auto& stream) { return stream->voice == voice; });
  if (found == output.streams.end()) return;
  alSourceStop(voice);
  alSourcei(voice, AL_BUFFER, 0);  // unqueues every buffer
  alDeleteBuffers(kStreamBuffers, (*found)->buffers.data());
  output.streams.erase(found);
}

// Refills what was played; a stream that ran dry while it had more to give (a very long frame) goes on.
void TopUp(Stream& stream) {
  ALint processed = 0;
  alGetSourcei(stream.voice, AL_BUFFERS_PROCESSED, &processed);
  for (ALint i = 0; i < processed; ++i) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(stream.voice, 1, &buffer);
    stream.spare.push_back(buffer);
  }
  Fill(stream);
  ALint queued = 0;
  alGetSourcei(stream.voice, AL_BUFFERS_QUEUED, &queued);
  if (!stream.ended && processed > 0 && queued > 0 && StateOf(stream.voice) == AL_STOPPED) alSourcePlay(stream.voice);
}

ALuint MakeVoice() {
  Output& output = State();
  if (output.voices.size() >= kMaxVoices) return 0;
  ALuint voice = 0;
  alGetError();
  alGenSources(1, &voice);
  if (alGetError() != AL_NO_ERROR) return 0;
  // 2D: the sound sits on the listener and does not fade with distance.
  alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(voice, AL_POSITION, 0, 0, 0);
  alSourcef(voice, AL_ROLLOFF_FACTOR, 0);
  output.voices.push_back(voice);
  return voice;
}

ALuint ClaimVoice(ObjectId owner, bool oneShot) {
  Output& output = State();
  if (!output.context) return 0;
  ALuint voice = 0;
  if (!output.idle.empty()) {
    voice = output.idle.back();
    output.idle.pop_back();
  } else {
    voice = MakeVoice();
  }
  if (!voice && oneShot) {
    // Every voice is busy: the oldest one-shot gives way.
    auto oldest = std::ranges::find(output.claimed, true, &ClaimedVoice::oneShot);
    if (oldest == output.claimed.end()) return 0;
    voice = oldest->voice;
    alSourceStop(voice);
    Unhold(voice);
    output.claimed.erase(oldest);
  }
  if (voice) output.claimed.push_back({voice, owner, oneShot});
  return voice;
}

}  // namespace

void AudioDevice::Open() {
  Close();
  Output& output = State();
  // A machine without sound is normal here; the line below says so once, without the library's own errors.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  output.device = alcOpenDevice(nullptr);
  if (output.device && MakeContext(output, nullptr)) {
    output.mode = Mode::Speakers;
  } else {
    output.mode = Mode::Silent;
    Log::Info("audio: no sound device; the game runs silent");
  }
  ++output.generation;
}

bool AudioDevice::OpenLoopback(int rate) {
  Close();
  Output& output = State();
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  output.render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  const ALCint attributes[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, rate, 0};
  output.device = open && output.render ? open(nullptr) : nullptr;
  ++output.generation;
  if (!output.device || !MakeContext(output, attributes)) {
    output.mode = Mode::Silent;
    Log::Info("audio: no loopback device; the game runs silent");
    return false;
  }
  output.mode = Mode::Loopback;
  output.rate = rate;
  return true;
}

void AudioDevice::Close() {
  Output& output = State();
  if (output.context) {
    for (ALuint voice : output.voices) alSourceStop(voice);
    if (!output.voices.empty()) alDeleteSources(static_cast<ALsizei>(output.voices.size()), output.voices.data());
    if (!output.buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(output.buffers.size()), output.buffers.data());
    for (const auto& stream : output.streams) alDeleteBuffers(kStreamBuffers, stream->buffers.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(output.context);
  }
  if (output.device) alcCloseDevice(output.device);
  bool wasOpen = output.mode != Mode::Closed;
  float volume = output.volume;
  bool paused = output.paused;
  int generation = output.generation;
  output = Output{};
  output.volume = volume;  // the listener's settings outlive a device
  output.paused = paused;
  output.generation = generation + (wasOpen ? 1 : 0);
}

AudioDevice::Mode AudioDevice::GetMode() { return State().mode; }
bool AudioDevice::Audible() { return State().context != nullptr; }
int AudioDevice::Generation() { return State().generation; }
int AudioDevice::LoopbackRate() { return State().rate; }

void AudioDevice::Render(int16_t* samples, int frames) {
  Output& output = State();
  if (output.mode == Mode::Loopback) {
    output.render(output.device, samples, frames);
  } else {
    std::memset(samples, 0, static_cast<size_t>(frames) * 2 * sizeof(int16_t));
  }
}

unsigned AudioDevice::CreateBuffer(const PcmSound& sound) {
  Output& output = State();
  if (!output.context || sound.samples.empty()) return 0;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, sound.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, sound.samples.data(),
               static_cast<ALsizei>(sound.samples.size() * sizeof(int16_t)), sound.rate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  output.buffers.push_back(buffer);
  return buffer;
}

unsigned AudioDevice::Claim(ObjectId owner) { return ClaimVoice(owner, false); }

bool AudioDevice::Owns(unsigned voice, ObjectId owner) {
  if (!voice) return false;
  for (const ClaimedVoice& claim : State().claimed)
    if (claim.voice == voice) return claim.owner == owner;
  return false;
}

void AudioDevice::Release(unsigned voice) {
  Output& output = State();
  auto claim = std::ranges::find(output.claimed, voice, &ClaimedVoice::voice);
  if (!output.context || claim == output.claimed.end()) return;
  Halt(voice);
  SetBuffer(voice, 0);
  output.claimed.erase(claim);
  output.idle.push_back(voice);
}

int AudioDevice::VoicesClaimed() { return static_cast<int>(State().claimed.size()); }

void AudioDevice::SetBuffer(unsigned voice, unsigned buffer) {
  if (!State().context || !voice) return;
  EndStream(voice);
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
}

bool AudioDevice::SetStream(unsigned voice, const std::string& path) {
  Output& output = State();
  if (!output.context || !voice) return false;
  SetBuffer(voice, 0);
  std::string error;
  std::unique_ptr<OggStream> file = OggStream::Open(path, &error);
  if (!file) {
    Log::Error("audio: {}", error);
    return false;
  }
  auto stream = std::make_unique<Stream>();
  stream->voice = voice;
  alGetError();
  alGenBuffers(kStreamBuffers, stream->buffers.data());
  if (alGetError() != AL_NO_ERROR) return false;
  stream->spare.assign(stream->buffers.rbegin(), stream->buffers.rend());
  stream->file = std::make_unique<ReadAhead>(std::move(file));
  alSourcei(voice, AL_LOOPING, AL_FALSE);  // the stream loops the file (SetParameters); the voice would loop its queue
  Fill(*stream);
  output.streams.push_back(std::move(stream));
  return true;
}

void AudioDevice::SetParameters(unsigned voice, float gain, float pitch, bool loop) {
  if (!State().context || !voice) return;
  alSourcef(voice, AL_GAIN, gain);
  alSourcef(voice, AL_PITCH, pitch);
  if (Stream* stream = StreamOf(voice)) {
    stream->file->SetLoop(loop);
    if (loop) stream->ended = false;  // a stream that had ended only ends once it stops
  } else {
    alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  }
}

void AudioDevice::Start(unsigned voice) {
  Output& output = State();
  if (!output.context || !voice) return;
  if (output.paused) {
    alSourceRewind(voice);  // waits at its start for the listener
    if (std::ranges::find(output.heldByPause, voice) == output.heldByPause.end()) output.heldByPause.push_back(voice);
  } else {
    alSourcePlay(voice);  // from the start, also when already playing
  }
}

void AudioDevice::Halt(unsigned voice) {
  if (!State().context || !voice) return;
  alSourceStop(voice);
  Unhold(voice);
}

bool AudioDevice::IsPlaying(unsigned voice) {
  Output& output = State();
  if (!output.context || !voice) return false;
  return StateOf(voice) == AL_PLAYING || std::ranges::find(output.heldByPause, voice) != output.heldByPause.end();
}

void AudioDevice::PlayOneShot(unsigned buffer, float gain, float pitch, ObjectId owner) {
  Output& output = State();
  if (!output.context || !buffer) return;
  if (OneShotsPlaying() >= static_cast<int>(kMaxOneShots)) {
    auto oldest = std::ranges::find(output.claimed, true, &ClaimedVoice::oneShot);
    Release(oldest->voice);
  }
  ALuint voice = ClaimVoice(owner, true);
  if (!voice) return;
  SetBuffer(voice, buffer);
  SetParameters(voice, gain, pitch, false);
  Start(voice);
}

void AudioDevice::StopOneShots(ObjectId owner) {
  std::vector<ALuint> mine;
  for (const ClaimedVoice& claim : State().claimed)
    if (claim.oneShot && claim.owner == owner) mine.push_back(claim.voice);
  for (ALuint voice : mine) Release(voice);
}

int AudioDevice::OneShotsPlaying() {
  return static_cast<int>(std::ranges::count(State().claimed, true, &ClaimedVoice::oneShot));
}

void AudioDevice::Update() {
  Output& output = State();
  if (!output.context) return;
  for (const auto& stream : output.streams) TopUp(*stream);
  std::vector<ALuint> finished;
  for (const ClaimedVoice& claim : output.claimed)
    if (!IsPlaying(claim.voice)) finished.push_back(claim.voice);
  for (ALuint voice : finished) Release(voice);
}

void AudioDevice::Suspend(bool suspended) {
  Output& output = State();
  if (output.mode != Mode::Speakers || !alcIsExtensionPresent(output.device, "ALC_SOFT_pause_device")) return;
  auto pause = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(output.device, "alcDevicePauseSOFT"));
  auto resume = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(output.device, "alcDeviceResumeSOFT"));
  if (suspended && pause) pause(output.device);
  if (!suspended && resume) resume(output.device);
}

void AudioDevice::ApplyListenerVolume(float volume) {
  Output& output = State();
  output.volume = volume;
  if (output.context) alListenerf(AL_GAIN, volume);
}

void AudioDevice::ApplyListenerPause(bool paused) {
  Output& output = State();
  if (output.paused == paused) return;
  output.paused = paused;
  if (!output.context) return;
  if (paused) {
    for (ALuint voice : output.voices) {
      if (StateOf(voice) != AL_PLAYING) continue;
      alSourcePause(voice);
      output.heldByPause.push_back(voice);
    }
  } else {
    for (ALuint voice : output.heldByPause) alSourcePlay(voice);  // a paused voice resumes where it was
    output.heldByPause.clear();
  }
}

}  // namespace korvath
