#pragma once
#include <optional>
#include <string>

namespace korvath {

/// Lines over a pair of pipe ends, between the playtest's driver and its game process.
class Channel {
 public:
  Channel() = default;
  Channel(int readFd, int writeFd) : _in(readFd), _out(writeFd) {}

  /// Sends one line (a line break inside is sent as a blank).
  bool Send(std::string line) const;
  /// The next line, or nothing when the other end has closed.
  std::optional<std::string> Receive();
  void Close();

 private:
  int _in = -1;
  int _out = -1;
  std::string _buffer;
};

}  // namespace korvath
