#pragma once
// What every fuzz target shares: a store in a folder of its own, opened once, and a quiet log, so that a run
// measures the readers and not the terminal.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace korvath::fuzz {

/// Opens the preferences in a new temporary folder (once per process) and silences the log's echo.
void OpenStore();

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

/// Stops the run with a message when a property of the reader does not hold.
[[noreturn]] void Broken(const char* what);

}  // namespace korvath::fuzz
