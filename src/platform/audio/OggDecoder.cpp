/*
 * Turns Ogg Vorbis files into signed 16-bit interleaved samples, either whole or piece by piece.
 * Both ways open the file through the same self-closing holder and the same header check, so a
 * channel count other than one or two is refused before any sample is decoded. A stream keeps its
 * holder open between reads, and the decoding position inside it carries over from call to call.
 */
#include "platform/audio/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

namespace korvath {
namespace {

// An open file that closes itself.
class OggFile {
 public:
  explicit OggFile(const std::string& path) { _code = ov_fopen(path.c_str(), &_file); }
  ~OggFile() {
    // A failed open leaves nothing to clear, so only a file that opened is closed here.
    if (_code == 0) ov_clear(&_file);
  }
  // A copy would clear the same decoder state a second time.
  OggFile(const OggFile&) = delete;
  OggFile& operator=(const OggFile&) = delete;

  bool Opened(const std::string& path, std::string* error) const {
    if (_code == 0) return true;
    if (error) *error = fmt::format("{} is not a readable Ogg Vorbis file (code {})", path, _code);
    return false;
  }
  OggVorbis_File* operator->() { return &_file; }
  OggVorbis_File* Get() { return &_file; }

 private:
  OggVorbis_File _file{};
  int _code = -1;
};

bool ReadInfo(OggFile& file, const std::string& path, OggDecoder::Info& info, std::string* error) {
  vorbis_info* header = ov_info(file.Get(), -1);
  if (!header || header->channels < 1 || header->channels > 2) {
    if (error) *error = fmt::format("{}: only mono and stereo sounds are played", path);
    return false;
  }
  info.channels = header->channels;
  info.rate = static_cast<int>(header->rate);
  // Negative when the library cannot tell the length, so users of the count must allow for that.
  info.frames = ov_pcm_total(file.Get(), -1);
  return true;
}

}  // namespace

bool OggDecoder::Probe(const std::string& path, Info& info, std::string* error) {
  OggFile file(path);
  return file.Opened(path, error) && ReadInfo(file, path, info, error);
}

bool OggDecoder::Decode(const std::string& path, PcmSound& sound, std::string* error) {
  OggFile file(path);
  Info info;
  if (!file.Opened(path, error) || !ReadInfo(file, path, info, error)) return false;
  sound.channels = info.channels;
  sound.rate = info.rate;
  sound.samples.clear();
  // The length only sizes the reservation, with a negative one taken as 0; the loop below decides
  // how many samples there are.
  sound.samples.reserve(static_cast<size_t>(std::max<int64_t>(info.frames, 0) * info.channels));
  char chunk[16384];
  int section = 0;
  for (;;) {
    long read = ov_read(file.Get(), chunk, sizeof chunk, 0, 2, 1, &section);  // little-endian, 16-bit, signed
    if (read == 0) break;
    if (read < 0) {
      if (read == OV_HOLE) continue;  // a gap in the stream; decoding goes on after it
      if (error) *error = fmt::format("{} is damaged (code {})", path, read);
      return false;
    }
    size_t at = sound.samples.size();
    // The count is in bytes, two to a sample: a read of 4096 bytes adds 2048 samples.
    sound.samples.resize(at + static_cast<size_t>(read) / 2);
    std::memcpy(sound.samples.data() + at, chunk, static_cast<size_t>(read) & ~size_t{1});
  }
  return true;
}

struct OggStream::File {
  explicit File(const std::string& path) : file(path) {}
  OggFile file;
};

std::unique_ptr<OggStream> OggStream::Open(const std::string& path, std::string* error) {
  auto stream = std::unique_ptr<OggStream>(new OggStream());
  stream->_file = std::make_unique<File>(path);
  stream->_path = path;
  if (!stream->_file->file.Opened(path, error) || !ReadInfo(stream->_file->file, path, stream->_info, error))
    return nullptr;
  return stream;
}

// Defined here, where File is complete, because the owning pointer must be able to delete it.
OggStream::~OggStream() = default;

int OggStream::Read(int16_t* samples, int frames, bool loop) {
  const int channels = _info.channels;
  int written = 0;
  bool rewound = false;  // a file that yields nothing from its start would loop for ever
  int section = 0;
  while (written < frames) {
    // Asks only for the room still left. In stereo, with 256 of 1024 frames written, it writes
    // from sample 512 and asks for at most 768 * 2 * 2 = 3072 bytes.
    long bytes = ov_read(_file->file.Get(), reinterpret_cast<char*>(samples + static_cast<size_t>(written) * channels),
                         (frames - written) * channels * 2, 0, 2, 1, &section);
    if (bytes == OV_HOLE) continue;
    if (bytes < 0) break;  // damaged: what was read is played
    if (bytes == 0) {
      if (!loop || rewound || ov_pcm_seek(_file->file.Get(), 0) != 0) break;
      rewound = true;
      continue;
    }
    // Data has arrived since the last rewind, so the next end of file may rewind again; a short
    // sound can thus repeat several times in one call.
    rewound = false;
    written += static_cast<int>(bytes / (2 * channels));
  }
  return written;
}

}  // namespace korvath
