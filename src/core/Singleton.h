#pragma once

namespace korvath {

/// The base of a plain object made on first use and kept for the process.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    static T* instance = new T();
    return *instance;
  }

 protected:
  Singleton() = default;
};

}  // namespace korvath
