// Any first bytes of a file give an orientation from 1 to 8, and a frame
// or none, read within those bytes alone (the sanitizers see any read past
// them).

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "gui/pictures/JpegFrame.h"
#include "gui/pictures/JpegOrientation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int orientation = JpegOrientation({data, size});
  if (orientation < 1 || orientation > 8) std::abort();
  if (const auto frame = JpegFrameOf({data, size}); frame && frame->heldBytes < 0) std::abort();
  return 0;
}
