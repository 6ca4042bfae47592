#pragma once
#include <string>

namespace korvath {

/// A shared library opened while the game runs rather than linked, for libraries that only some starts need.
/// It stays loaded for the rest of the process.
class SharedLibrary {
 public:
  /// Opens `file`; false, with the loader's reason in `why`, when it cannot.
  bool Open(const char* file, std::string& why);

  /// Looks `name` up into `function`; once a lookup has found nothing, `Whole` is false.
  template <class Function>
  void Bind(Function& function, const char* name) {
    function = reinterpret_cast<Function>(Symbol(name));
    _whole = _whole && function != nullptr;
  }

  /// Whether every lookup so far found its function.
  bool Whole() const { return _whole; }

 private:
  void* Symbol(const char* name) const;

  void* _handle = nullptr;
  bool _whole = true;
};

}  // namespace korvath
