#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace korvath {

/// Sixteen-bit interleaved samples with their layout.
struct PcmSound {
  int channels = 0;
  int rate = 0;
  std::vector<int16_t> samples;

  int64_t Frames() const { return channels ? static_cast<int64_t>(samples.size()) / channels : 0; }
  float Length() const { return rate ? static_cast<float>(Frames()) / static_cast<float>(rate) : 0; }
};

/// Reads Ogg Vorbis files with libvorbisfile.
class OggDecoder {
 public:
  struct Info {
    int channels = 0;
    int rate = 0;
    int64_t frames = 0;
  };
  /// The layout and length without decoding: cheap enough for loading content.
  static bool Probe(const std::string& path, Info& info, std::string* error);
  /// The whole file as samples.
  static bool Decode(const std::string& path, PcmSound& sound, std::string* error);
};

/// A file decoded piece by piece, for sounds too long to hold whole (music).
class OggStream {
 public:
  /// Null with `error` set when the file cannot be played.
  static std::unique_ptr<OggStream> Open(const std::string& path, std::string* error);
  ~OggStream();
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;

  const OggDecoder::Info& Info() const { return _info; }
  /// Fills up to `frames` frames of interleaved samples; with `loop` the file's start follows its end without a
  /// gap. Returns the frames written: fewer only at the end of a file that does not loop, or when it is damaged.
  int Read(int16_t* samples, int frames, bool loop);

 private:
  struct File;
  OggStream() = default;
  std::unique_ptr<File> _file;
  OggDecoder::Info _info;
  std::string _path;
};

}  // namespace korvath
