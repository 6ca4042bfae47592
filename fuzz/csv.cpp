// The publisher's comma-separated sheets: any text parses into rows, and every cell can be shown.
#include "FuzzSupport.h"
#include "channel/VendraCSVReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace korvath;
  for (const auto& row : VendraCSVReader::Parse(fuzz::Text(data, size))) {
    for (const auto& [column, cell] : row) (void)VendraCSVReader::CellText(cell);
  }
  return 0;
}
