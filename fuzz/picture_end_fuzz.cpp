// Any bytes give one of the three answers, read within those bytes alone
// (the sanitizers see any read past them), and a whole file stays whole
// with more written after its end, as a camera writes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "gui/pictures/PictureEnd.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const PictureEnd end = FindPictureEnd({data, size});
  if (end != PictureEnd::kWhole && end != PictureEnd::kCutShort && end != PictureEnd::kUnknown) std::abort();
  if (end == PictureEnd::kWhole) {
    std::vector<std::uint8_t> longer(data, data + size);
    longer.push_back(0xFF);
    if (FindPictureEnd(longer) != PictureEnd::kWhole) std::abort();
  }
  return 0;
}
