#include "assets/Embedded.h"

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
// A web page downloads only the puzzle's file for its screen's detail
// before the program starts, or has one kept for another detail, and
// hands it over when asked: the others are missing (empty), and the last
// of the list is one that is there.
std::vector<std::span<const std::uint8_t>> PuzzlePicture() {
  static const std::vector<std::vector<std::uint8_t>> files = [] {
    std::vector<std::vector<std::uint8_t>> found;
    for (int detail = 1; detail <= 3; ++detail) {
      std::vector<std::uint8_t> file(static_cast<std::size_t>(pintu_web_fetched_puzzle(detail, nullptr, 0)));
      if (!file.empty()) pintu_web_fetched_puzzle(detail, file.data(), static_cast<int>(file.size()));
      found.push_back(std::move(file));
    }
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
