// Any bytes handed over as a player's picture file end in a 360 x 360
// puzzle picture or in our own exception, through the same opening,
// decoding, turning, cutting, scaling and conversion, with our limits.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "gui/qt/PictureFile.h"
#include "gui/raster/Exception.h"

namespace {

// One file in memory, rewritten for every input, and its name.
struct MemoryFile {
  int fd = memfd_create("picture", MFD_CLOEXEC);
  std::string path = "/proc/self/fd/" + std::to_string(fd);
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const MemoryFile file;
  static const std::unique_ptr<PictureFiles> pictures = MakeQtPictureFiles();
  if (file.fd < 0 || ftruncate(file.fd, 0) != 0) std::abort();
  if (size > 0 && pwrite(file.fd, data, size, 0) != static_cast<ssize_t>(size)) std::abort();
  TBitmap picture;
  try {
    pictures->Read(file.path, 360, 1, picture);
  } catch (const Exception&) {
    return 0;
  }
  if (picture.Width() != 360 || picture.Height() != 360) std::abort();
  return 0;
}
