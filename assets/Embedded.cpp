#include "assets/Embedded.h"

#if defined(PINTU_PUZZLE_FETCHED)
#include "gui/pictures/PictureSquare.h"
#include "gui/raster/Bmp.h"
#endif

#if !defined(_WIN32)
#include <sys/mman.h>
#include <unistd.h>
#endif

extern "C" {
#if defined(PINTU_PUZZLE_FETCHED)
// The page's glue answers (gui/web/Browser.js): the length of the puzzle's
// file at |detail|, 0 when the page has none; its first |size| bytes are
// copied to |out|.
int pintu_web_fetched_puzzle(int detail, std::uint8_t* out, int size);
// The side of the puzzle's pixels at |detail| as the browser decoded them
// (red, green, blue and alpha, opaque), 0 when the page has none; when
// |size| holds them all they are copied to |out|.
int pintu_web_fetched_puzzle_pixels(int detail, std::uint8_t* out, int size);
#else
extern const std::uint8_t pintu_puzzle_bmp[], pintu_puzzle_bmp_end[];
extern const std::uint8_t pintu_puzzle_2_bmp[], pintu_puzzle_2_bmp_end[];
extern const std::uint8_t pintu_puzzle_3_bmp[], pintu_puzzle_3_bmp_end[];
#endif
extern const std::uint8_t pintu_icon_bmp[], pintu_icon_bmp_end[];
extern const char pintu_main_window[], pintu_main_window_end[];
}

namespace embedded {

#if defined(PINTU_PUZZLE_FETCHED)
namespace {

// The puzzle's file at |detail| as the page has it. That is the file
// itself, or the pixels the browser decoded from a compressed one, written
// out as the same kind of file, so the program reads every detail one way.
// It is empty when the page has neither.
std::vector<std::uint8_t> FetchedPuzzle(int detail) {
  std::vector<std::uint8_t> file(static_cast<std::size_t>(pintu_web_fetched_puzzle(detail, nullptr, 0)));
  if (!file.empty()) {
    pintu_web_fetched_puzzle(detail, file.data(), static_cast<int>(file.size()));
    return file;
  }
  const int side = pintu_web_fetched_puzzle_pixels(detail, nullptr, 0);
  if (side <= 0 || side % detail != 0) return file;
  const std::size_t pitch = static_cast<std::size_t>(side) * 4;
  std::vector<std::uint8_t> rgba(pitch * static_cast<std::size_t>(side));
  pintu_web_fetched_puzzle_pixels(detail, rgba.data(), static_cast<int>(rgba.size()));
  TBitmap picture;
  TakeSquare(rgba.data(), pitch, DecodedPixels::kPremultipliedRgba, side, detail, 1, picture);
  if (picture.DeviceWidth() != side) return file;  // memory ran out: the program says what is missing
  return WriteBmp(picture);
}

}  // namespace

// Before the program starts, a web page downloads only the puzzle's
// picture for its board's detail, or it has one kept for another detail.
// It hands that picture over when asked. The other details are missing
// (empty), and the last one in the list is one that is there.
std::vector<std::span<const std::uint8_t>> PuzzlePicture() {
  static const std::vector<std::vector<std::uint8_t>> files = [] {
    std::vector<std::vector<std::uint8_t>> found;
    for (int detail = 1; detail <= 3; ++detail) found.push_back(FetchedPuzzle(detail));
    while (!found.empty() && found.back().empty()) found.pop_back();
    return found;
  }();
  return {files.begin(), files.end()};
}
#else
std::vector<std::span<const std::uint8_t>> PuzzlePicture() {
  return {{pintu_puzzle_bmp, pintu_puzzle_bmp_end},
          {pintu_puzzle_2_bmp, pintu_puzzle_2_bmp_end},
          {pintu_puzzle_3_bmp, pintu_puzzle_3_bmp_end}};
}
#endif
std::vector<std::span<const std::uint8_t>> IconPicture() { return {{pintu_icon_bmp, pintu_icon_bmp_end}}; }
std::string_view MainWindowDescription() {
  return {pintu_main_window, static_cast<std::size_t>(pintu_main_window_end - pintu_main_window)};
}

void ReleasePictures() {
#if !defined(_WIN32) && !defined(PINTU_PUZZLE_FETCHED)
  // The files lie in the program's read-only data, a mapping of its file
  // that is never written: whole pages within them can be dropped safely.
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  for (const auto& picture : {PuzzlePicture(), IconPicture()})
    for (const std::span<const std::uint8_t> file : picture) {
      const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(file.data()) + page - 1) / page * page;
      const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(file.data() + file.size()) / page * page;
      if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
    }
#endif
}

}  // namespace embedded
