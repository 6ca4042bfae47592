#include "platform/audio/AudioClip.h"

#include <filesystem>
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
  clip->_decoding = std::async(std::launch::async, [path] {
    Decoded decoded;
    if (!OggDecoder::Decode(path, decoded.sound, &decoded.error)) decoded.sound.samples.clear();
    return decoded;
  });
  clip->SetName(std::filesystem::path(path).stem().string());
  return clip;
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
  Decoded decoded;
  if (_decoding.valid()) {
    decoded = _decoding.get();
  } else if (!OggDecoder::Decode(_path, decoded.sound, &decoded.error)) {  // for a device opened anew
    decoded.sound.samples.clear();
  }
  if (!decoded.error.empty()) {
    if (!std::exchange(_reported, true)) Log::Error("audio: {}", decoded.error);
    return 0;
  }
  _buffer = AudioDevice::CreateBuffer(decoded.sound);
  return _buffer;
}

}  // namespace korvath
