/*
 * Loads a sheet file and turns it into rows that map column names to typed cells. Read fetches the
 * whole text, Parse cuts it into lines and cells, and ReadCell strips each cell and tries it as a
 * whole number, then as a decimal, then keeps it as text. Lines and raw cells are views into the
 * loaded text, while finished rows own their contents and may outlive it.
 */
#include "channel/VendraCSVReader.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "channel/VendraLogger.h"
#include "platform/content/Content.h"

namespace korvath {

namespace {

// Quotes play no part here, so a line break inside a quoted cell still ends the line. The
// remainder is added even when empty: "a\r\nb\n" gives "a", "b" and "", and Parse drops the last.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t at = 0; at < text.size();) {
    size_t length = 0;
    for (std::string_view separator : VendraCSVReader::LINE_SPLIT_RE) {
      // The two-character separators are tried first, so "\r\n" counts as one break instead of
      // two. Near the end substr returns a shorter piece, which simply fails to match.
      if (text.substr(at, separator.size()) == separator) {
        length = separator.size();
        break;
      }
    }
    if (length == 0) {
      ++at;
      continue;
    }
    lines.push_back(text.substr(start, at - start));
    at += length;
    start = at;
  }
  lines.push_back(text.substr(start));
  return lines;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

std::optional<int32_t> ReadInteger(std::string_view text) {
  text = TrimBlanks(text);
  // One sign at most: from_chars takes a '-' of its own, so a '-' after a '+' would pass as a second sign.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty() || (text.front() == '-' && text.size() == 1)) return std::nullopt;
  int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Refuses both overflow and leftover characters. ReadCell then tries ReadFloat, so 3000000000
  // and 1.5 become floats.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A decimal number: optional sign, digits with group commas, an optional fraction and an optional exponent.
std::optional<float> ReadFloat(std::string_view text) {
  text = TrimBlanks(text);
  std::string plain;
  size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) plain += text[at++];
  bool digits = false;
  for (; at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == ','); ++at) {
    // Commas are dropped wherever they follow a digit in the whole part, without checking group
    // sizes: "1,234.5" becomes 1234.5, while ",5" is refused and stays text.
    if (text[at] == ',') {
      if (!digits) return std::nullopt;
      continue;
    }
    plain += text[at];
    digits = true;
  }
  if (at < text.size() && text[at] == '.') {
    plain += text[at++];
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
      plain += text[at];
      digits = true;
    }
  }
  if (!digits) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    plain += text[at++];
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) plain += text[at++];
    bool exponent = false;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
      plain += text[at];
      exponent = true;
    }
    if (!exponent) return std::nullopt;
  }
  // The whole cell must be used up, so "12px" remains text.
  if (at != text.size()) return std::nullopt;
  std::istringstream stream(plain);
  // Fixes the decimal point as '.', whatever the program's global locale is.
  stream.imbue(std::locale::classic());
  double value = 0;
  stream >> value;
  // Catches values too large for a double, such as 1e999, which then stay text.
  if (stream.fail()) return std::nullopt;
  return static_cast<float>(value);
}

}  // namespace

std::vector<std::string_view> VendraCSVReader::SplitCells(std::string_view line) {
  // Counting the quotes first lets one pass know how many remain to the right of each comma. In
  // a,"b,c",d the counts at the three commas are 2, 1 and 0, so the middle one does not split and
  // "b,c" stays whole, its quotes left for ReadCell. With an unpaired quote, commas before it see
  // an odd count and do not split.
  size_t quotesLeft = 0;
  for (char c : line) quotesLeft += c == '"';
  std::vector<std::string_view> cells;
  size_t start = 0;
  for (size_t at = 0; at < line.size(); ++at) {
    if (line[at] == '"') --quotesLeft;
    if (line[at] == ',' && quotesLeft % 2 == 0) {
      cells.push_back(line.substr(start, at - start));
      start = at + 1;
    }
  }
  cells.push_back(line.substr(start));
  return cells;
}

VendraCSVReader::Cell VendraCSVReader::ReadCell(std::string_view raw) {
  while (!raw.empty() && raw.front() == TRIM_CHARS) raw.remove_prefix(1);
  while (!raw.empty() && raw.back() == TRIM_CHARS) raw.remove_suffix(1);
  std::string text;
  text.reserve(raw.size());
  for (char c : raw)
    if (c != '\\') text += c;
  // Quotes are already gone, so a quoted "12" is also stored as a number. Whole numbers must be
  // tried first, because ReadFloat would accept them too.
  if (std::optional<int32_t> whole = ReadInteger(text)) return *whole;
  if (std::optional<float> number = ReadFloat(text)) return *number;
  return text;
}

// Gives the value's text, not the sheet's spelling: 007 was stored as 7 and comes back as "7".
std::string VendraCSVReader::CellText(const Cell& cell) {
  if (const std::string* text = std::get_if<std::string>(&cell)) return *text;
  if (const int32_t* whole = std::get_if<int32_t>(&cell)) return std::to_string(*whole);
  return fmt::format("{}", std::get<float>(cell));
}

std::vector<VendraCSVReader::Row> VendraCSVReader::Parse(std::string_view text) {
  std::vector<std::string_view> lines = SplitLines(text);
  std::vector<Row> rows;
  if (lines.size() < 2) return rows;
  // Column names are used raw, without ReadCell, so quotes around a heading stay part of the name.
  const std::vector<std::string_view> header = SplitCells(lines[0]);
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string_view> cells = SplitCells(lines[i]);
    // Tests the raw cell, so a first cell written as "" still counts as filled and keeps its row.
    if (cells.empty() || cells[0].empty()) continue;
    Row row;
    // A short line leaves its last columns out of the row, and cells beyond the header are
    // ignored. If two columns share a name, the later one wins.
    for (size_t j = 0; j < header.size() && j < cells.size(); ++j)
      row.insert_or_assign(std::string(header[j]), ReadCell(cells[j]));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::optional<std::vector<VendraCSVReader::Row>> VendraCSVReader::Read(std::string_view file) {
  // Binary mode hands the line endings over unchanged for SplitLines to deal with.
  std::ifstream in(Content::Path(fmt::format("resources/{}.csv", file)), std::ios::binary);
  if (!in) {
    VendraLogger::LogError("file in Resources There is no");
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The temporary string lives until Parse returns, long enough for the views into it. An empty
  // file gives an empty list, which callers can tell from the missing value above.
  return Parse(text.str());
}

}  // namespace korvath
