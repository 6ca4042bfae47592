#pragma once
#include <cstdint>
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

}  // namespace korvath
