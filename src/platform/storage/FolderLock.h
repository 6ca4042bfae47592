#pragma once
#include <string>

namespace korvath {

/// An exclusive lock on a data folder, held by one running process at a time.
///
/// It is an advisory lock on a small file in the folder; the system drops it when the process ends, however it
/// ends, so a killed game never leaves the folder locked.
class FolderLock {
 public:
  FolderLock() = default;
  ~FolderLock() { Release(); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  /// Takes the lock without waiting; false when another process holds it or the file cannot be opened.
  bool Acquire(const std::string& file, std::string* error);
  void Release();
  bool Held() const { return _fd >= 0; }

 private:
  int _fd = -1;
};

}  // namespace korvath
