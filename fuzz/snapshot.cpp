// The cloud copy's binary form: any bytes either read as none or as a record that writes back to bytes which
// read as the same record again.
#include "FuzzSupport.h"
#include "online/sync/GameProgress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace korvath;
  fuzz::OpenStore();
  const auto progress = GameProgress::FromByteArray({data, size});
  if (!progress) return 0;
  const std::vector<uint8_t> written = progress->ToByteArray();
  const auto again = GameProgress::FromByteArray(written);
  if (!again) fuzz::Broken("a written snapshot does not read back");
  if (again->ToByteArray() != written) fuzz::Broken("a snapshot changes on its second round trip");
  return 0;
}
