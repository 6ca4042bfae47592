#pragma once
#include <string>
#include <vector>

#include <fmt/format.h>

namespace korvath {

/// One fault in content, where it is and why.
struct ContentError {
  std::string file;
  int line = 0;
  std::string reason;
  std::string Text() const {
    return line > 0 ? fmt::format("{}:{}: {}", file, line, reason) : fmt::format("{}: {}", file, reason);
  }
};

/// The faults found while loading or checking content.
class ContentErrors {
 public:
  void Add(std::string file, int line, std::string reason) {
    _errors.push_back({std::move(file), line, std::move(reason)});
  }
  bool Empty() const { return _errors.empty(); }
  size_t Count() const { return _errors.size(); }
  const std::vector<ContentError>& All() const { return _errors; }
  /// Writes every fault from `first` on to the error log.
  void Log(size_t first = 0) const;
  void Append(const ContentErrors& other) { _errors.insert(_errors.end(), other._errors.begin(), other._errors.end()); }

 private:
  std::vector<ContentError> _errors;
};

}  // namespace korvath
