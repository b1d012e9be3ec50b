// Any bytes given to the BMP reader end in a bitmap or in its own
// exception; a bitmap read is written back and read again unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "gui/raster/Bmp.h"
#include "gui/raster/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TBitmap bitmap;
  try {
    ReadBmp({data, size}, bitmap);
  } catch (const Exception&) {
    return 0;
  }
  TBitmap again;
  ReadBmp(WriteBmp(bitmap), again);
  if (!(again == bitmap)) std::abort();
  return 0;
}
