#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvath {

/// Reads the publisher's comma-separated sheets into rows of typed cells.
///
/// The first line names the columns. A comma inside a quoted span does not separate; the quotes around a cell and
/// every backslash in it are dropped, and nothing else is unescaped. A cell that reads as a whole number is kept as
/// one, else one that reads as a decimal number as a float, else as text. Lines with an empty first cell, empty
/// lines among them, add no row.
class VendraCSVReader {
 public:
  using Cell = std::variant<int32_t, float, std::string>;
  using Row = std::map<std::string, Cell, std::less<>>;

  /// The line separators, tried in this order at each position.
  static constexpr std::string_view LINE_SPLIT_RE[] = {"\r\n", "\n\r", "\n", "\r"};
  static constexpr char TRIM_CHARS = '"';

  /// The rows of the packaged sheet `file` (content/resources/<file>.csv); no value when there is none.
  static std::optional<std::vector<Row>> Read(std::string_view file);
  /// The rows of a sheet's text.
  static std::vector<Row> Parse(std::string_view text);

  /// A line's cells: split at each comma that has an even number of double quotes after it on the line.
  static std::vector<std::string_view> SplitCells(std::string_view line);
  /// What a raw cell holds once its quotes and backslashes are gone.
  static Cell ReadCell(std::string_view raw);
  /// A cell as text: numbers in their shortest form.
  static std::string CellText(const Cell& cell);
};

}  // namespace korvath
