#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/OggDecoder.h"
#include "platform/content/Asset.h"

namespace korvath {

/// A sound of content: `content/audio/<name>.ogg`, named in content as "<name>" ("sfx/coin", "music/menu").
///
/// Loading reads the file's layout and queues the samples for the decoding thread, which takes the clips one at
/// a time in the order they were loaded, so that loading a scene does not wait for its music (45 s of it takes
/// about 60 ms) and the decoding never crowds the frames out; the first play decodes the samples itself when the
/// thread has not come to them yet, or waits for the thread when it is on them, hands them to the sound device
/// and keeps the device's buffer. A clip longer than `kStreamedFrom` seconds (music) is never decoded whole for
/// a source: it plays as a stream, decoded as it is heard. An unknown name is refused like any missing asset.
class AudioClip final : public Asset {
 public:
  /// The loader that `Assets` calls for a name.
  static std::unique_ptr<AudioClip> Load(std::string_view name, std::string& error);
  /// A clip from a file anywhere (tests).
  static std::unique_ptr<AudioClip> FromFile(const std::string& path, std::string& error);
  ~AudioClip() override;

  static constexpr float kStreamedFrom = 10;

  float Length() const;
  /// Whether sources play it as a stream of its file.
  bool Streamed() const { return Length() >= kStreamedFrom; }
  const std::string& Path() const { return _path; }
  int Channels() const { return _info.channels; }
  int Frequency() const { return _info.rate; }

  /// The clip's buffer on the open device, decoded on first use (for a streamed clip, whole, on the spot); 0 when
  /// nothing is heard.
  unsigned Buffer();

  /// The decoding thread's record of a clip's samples.
  struct Decoding;

 private:
  std::string _path;
  OggDecoder::Info _info;
  std::shared_ptr<Decoding> _decoding;  // until the samples have gone to the device
  unsigned _buffer = 0;
  int _deviceGeneration = -1;  // the device `_buffer` belongs to
  bool _reported = false;      // a decoding failure is logged once
};

}  // namespace korvath
