#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextFormat.h"

namespace korvath {

/// A text for a right-to-left label, which lays every number out right to left: each number the text writes
/// itself (digits, with "," "." or ":" between them) is reversed, so that it shows the right way round. Numbers
/// inside "{...}" placeholders and "<...>" tags are left alone.
std::string RightToLeftText(std::string_view text);

/// Formats `text` for a right-to-left label: its own numbers as `RightToLeftText` does, then each placeholder
/// formatted alone; a piece that ends in "%" has it moved to the front, and a piece that holds a digit is reversed,
/// so that the whole line, laid out right to left, shows numbers the right way round. A "{" without an index is
/// logged and kept as it is.
std::string RightToLeftFormat(std::string_view text, const std::vector<FormatArg>& args);

}  // namespace korvath
