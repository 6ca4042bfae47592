/*
 * Funnels four logging calls into one Write, which checks the shared bDebug switch and passes the
 * line to the platform log at information or error level.
 */
#include "channel/VendraLogger.h"

#include <string>

#include "platform/scene/Object.h"
#include "platform/support/Log.h"

namespace korvath {

namespace {

void Write(korvath::Log::Level level, std::string_view text, const Object* context) {
  // Checked on every line, so a change of the switch takes effect from the next one.
  if (!VendraLogger::bDebug) return;
  // The object is optional; when given, its name follows the text in brackets.
  if (context) {
    korvath::Log::Write(level, std::string(text) + " (" + context->Name() + ")");
  } else {
    korvath::Log::Write(level, text);
  }
}

}  // namespace

void VendraLogger::Log(std::string_view text, const Object* context) {
  Write(korvath::Log::Level::Info, text, context);
}

void VendraLogger::LogWarning(std::string_view text, const Object* context) {
  Write(korvath::Log::Level::Info, text, context);
}

void VendraLogger::LogError(std::string_view text, const Object* context) {
  Write(korvath::Log::Level::Error, text, context);
}

void VendraLogger::LogException(const std::exception& exception, const Object* context) {
  Write(korvath::Log::Level::Error, exception.what(), context);
}

}  // namespace korvath
