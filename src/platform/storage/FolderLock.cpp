/*
 * Takes and drops an exclusive flock without waiting. The open descriptor in _fd is the lock
 * itself, and -1 means none is held. Acquire first releases a lock this object already has.
 */
#include "platform/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace korvath {

bool FolderLock::Acquire(const std::string& file, std::string* error) {
  Release();
  int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error) *error = "cannot open " + file + ": " + std::strerror(errno);
    return false;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // The close below may change errno, so the reason is saved first.
    int reason = errno;
    close(fd);
    if (error) {
      *error = reason == EWOULDBLOCK ? "Korvath is already running on this data folder; close it first."
                                     : "cannot lock " + file + ": " + std::strerror(reason);
    }
    return false;
  }
  _fd = fd;
  return true;
}

void FolderLock::Release() {
  if (_fd < 0) return;
  close(_fd);  // closing drops the lock
  _fd = -1;
}

}  // namespace korvath
