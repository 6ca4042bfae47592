/*
 * Listens on the platform Log while VendraLogger writes one line of each kind, then switches its
 * debug flag off and on again and compares the recorded lines in order.
 */
#include "channel/VendraLogger.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/support/Log.h"

namespace korvath {
namespace {

TEST(VendraLoggerTest, WritesEveryKindOfLineOnlyWhileTheSwitchIsOn) {
  std::vector<std::pair<Log::Level, std::string>> lines;
  int token = Log::AddListener([&](Log::Level level, std::string_view line) { lines.emplace_back(level, line); });
  ASSERT_TRUE(VendraLogger::Debug());  // on from the start
  VendraLogger::LogError("trace");
  VendraLogger::Log("info");
  VendraLogger::LogWarning("warning");
  VendraLogger::LogException(std::runtime_error("thrown"));
  VendraLogger::SetDebug(false);
  VendraLogger::LogError("hidden");
  VendraLogger::LogWarning("hidden");
  // Turning the switch back on shows that logging resumes, and leaves the static flag as the test
  // found it.
  VendraLogger::SetDebug(true);
  VendraLogger::LogError("again");
  Log::RemoveListener(token);

  using L = Log::Level;
  // The logger's warning is expected at Info level, and the exception as an Error holding only its
  // what() text.
  EXPECT_EQ(
      lines,
      (std::vector<std::pair<Log::Level, std::string>>{
          {L::Error, "trace"}, {L::Info, "info"}, {L::Info, "warning"}, {L::Error, "thrown"}, {L::Error, "again"}}));
}

}  // namespace
}  // namespace korvath
