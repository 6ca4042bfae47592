#include "platform/audio/AudioClip.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/audio/AudioDevice.h"
#include "platform/content/Assets.h"
#include "platform/content/Content.h"
#include "platform/content/ContentCheck.h"
#include "platform/support/Log.h"

namespace korvath {
namespace {

// Every sound file of content must be one the game can play, referenced or not.
void CheckSounds(ContentErrors& errors) {
  for (const std::string& name : Content::List("audio", ".ogg")) {
    OggDecoder::Info info;
    std::string error;
    if (!OggDecoder::Probe(Content::Path(fmt::format("audio/{}.ogg", name)), info, &error))
      errors.Add(fmt::format("audio/{}.ogg", name), 0, error);
  }
}

[[maybe_unused]] const bool registered =
    (Assets::RegisterLoader<AudioClip>(&AudioClip::Load), ContentCheck::AddStep("sounds", CheckSounds), true);

}  // namespace

// A clip's samples on their way: queued, being decoded (by the thread or by a first play), or done.
struct AudioClip::Decoding {
  enum class State { Queued, Running, Done, Dropped };
  std::string path;
  State state = State::Queued;
  PcmSound sound;
  std::string error;
  std::condition_variable done;

  void Run(std::unique_lock<std::mutex>& hold) {
    state = State::Running;
    hold.unlock();
    PcmSound decoded;
    std::string failure;
    if (!OggDecoder::Decode(path, decoded, &failure)) decoded.samples.clear();
    hold.lock();
    sound = std::move(decoded);
    error = std::move(failure);
    state = State::Done;
    done.notify_all();
  }
};

namespace {

// The one decoding thread: clips in the order they were loaded, until the process ends.
class Decoder {
 public:
  static Decoder& Get() {
    static Decoder decoder;
    return decoder;
  }
  std::mutex lock;

  void Queue(std::shared_ptr<AudioClip::Decoding> decoding) {
    std::lock_guard<std::mutex> hold(lock);
    if (!_thread.joinable()) _thread = std::thread([this] { Work(); });
    _queue.push_back(std::move(decoding));
    _wake.notify_one();
  }

  ~Decoder() {
    {
      std::lock_guard<std::mutex> hold(lock);
      _stopping = true;
      _wake.notify_one();
    }
    if (_thread.joinable()) _thread.join();  // waits for the clip in hand only
  }

 private:
  void Work() {
    std::unique_lock<std::mutex> hold(lock);
    for (;;) {
      _wake.wait(hold, [this] { return _stopping || !_queue.empty(); });
      if (_stopping) return;
      std::shared_ptr<AudioClip::Decoding> next = std::move(_queue.front());
      _queue.pop_front();
      if (next->state == AudioClip::Decoding::State::Queued) next->Run(hold);
    }
  }

  std::thread _thread;
  std::condition_variable _wake;
  std::deque<std::shared_ptr<AudioClip::Decoding>> _queue;
  bool _stopping = false;
};

}  // namespace

std::unique_ptr<AudioClip> AudioClip::Load(std::string_view name, std::string& error) {
  // A name is a path below content/audio; it may not climb out of it.
  if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos) {
    error = fmt::format("\"{}\" is not a sound name", name);
    return nullptr;
  }
  std::string path = Content::Path(fmt::format("audio/{}.ogg", name));
  if (!std::filesystem::is_regular_file(path)) {
    error = fmt::format("no sound \"{}\" (audio/{}.ogg)", name, name);
    return nullptr;
  }
  auto clip = FromFile(path, error);
  if (clip) clip->SetName(std::string(name));
  return clip;
}

std::unique_ptr<AudioClip> AudioClip::FromFile(const std::string& path, std::string& error) {
  auto clip = std::make_unique<AudioClip>();
  if (!OggDecoder::Probe(path, clip->_info, &error)) return nullptr;
  clip->_path = path;
  if (!clip->Streamed()) {
    clip->_decoding = std::make_shared<Decoding>();
    clip->_decoding->path = path;
    Decoder::Get().Queue(clip->_decoding);
  }
  clip->SetName(std::filesystem::path(path).stem().string());
  return clip;
}

AudioClip::~AudioClip() {
  if (!_decoding) return;
  std::lock_guard<std::mutex> hold(Decoder::Get().lock);
  if (_decoding->state == Decoding::State::Queued) _decoding->state = Decoding::State::Dropped;
}

float AudioClip::Length() const {
  return _info.rate ? static_cast<float>(_info.frames) / static_cast<float>(_info.rate) : 0;
}

unsigned AudioClip::Buffer() {
  if (_deviceGeneration != AudioDevice::Generation()) {
    _buffer = 0;  // freed with the device it was made on
    _deviceGeneration = AudioDevice::Generation();
  }
  if (_buffer || !AudioDevice::Audible()) return _buffer;
  PcmSound sound;
  std::string error;
  if (_decoding) {
    std::unique_lock<std::mutex> hold(Decoder::Get().lock);
    if (_decoding->state == Decoding::State::Queued) _decoding->Run(hold);  // the thread has not come to it
    _decoding->done.wait(hold, [this] { return _decoding->state == Decoding::State::Done; });
    sound = std::move(_decoding->sound);
    error = std::move(_decoding->error);
    hold.unlock();
    _decoding.reset();
  } else if (!OggDecoder::Decode(_path, sound, &error)) {  // for a device opened anew
    sound.samples.clear();
  }
  if (!error.empty()) {
    if (!std::exchange(_reported, true)) Log::Error("audio: {}", error);
    return 0;
  }
  _buffer = AudioDevice::CreateBuffer(sound);
  return _buffer;
}

}  // namespace korvath
