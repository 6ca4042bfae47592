#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextFormat.h"

namespace korvath {

/// Formats `text` for a right-to-left label: each placeholder is formatted alone; a piece that ends in "%" has it
/// moved to the front, and a piece that holds a digit is reversed, so that the whole line, laid out right to left,
/// shows numbers the right way round. A "{" without an index is logged and kept as it is.
std::string RightToLeftFormat(std::string_view text, const std::vector<FormatArg>& args);

}  // namespace korvath
