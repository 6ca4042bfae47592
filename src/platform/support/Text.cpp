/*
 * Copies each stretch between separators into a string of its own, so the parts outlive the text.
 */
#include "platform/support/Text.h"

namespace korvath {

std::vector<std::string> Text::Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
    parts.emplace_back(text.substr(start, at - start));
  // `start` may equal the size here; substr then gives an empty part rather than throwing.
  parts.emplace_back(text.substr(start));
  return parts;
}

}  // namespace korvath
