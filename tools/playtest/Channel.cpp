/*
 * Carries newline-ended messages over two file descriptors; bytes read past the end of one line
 * wait in _buffer for the next Receive.
 */
#include "Channel.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace korvath {

bool Channel::Send(std::string line) const {
  std::replace(line.begin(), line.end(), '\n', ' ');
  line += '\n';
  for (size_t sent = 0; sent < line.size();) {
    ssize_t wrote = write(_out, line.data() + sent, line.size() - sent);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    sent += static_cast<size_t>(wrote);
  }
  return true;
}

std::optional<std::string> Channel::Receive() {
  for (;;) {
    // After a chunk "a\nb", this returns "a" and keeps "b"; whole lines already buffered go out
    // before any further read.
    if (size_t end = _buffer.find('\n'); end != std::string::npos) {
      std::string line = _buffer.substr(0, end);
      _buffer.erase(0, end + 1);
      return line;
    }
    char chunk[4096];
    ssize_t got = read(_in, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return std::nullopt;
    _buffer.append(chunk, static_cast<size_t>(got));
  }
}

void Channel::Close() {
  if (_in >= 0) close(_in);
  if (_out >= 0) close(_out);
  // With -1 in both, a second Close does nothing.
  _in = _out = -1;
}

}  // namespace korvath
