#include "assets/Embedded.h"

extern "C" {
extern const std::uint8_t pintu_puzzle_bmp[], pintu_puzzle_bmp_end[];
extern const std::uint8_t pintu_puzzle_2_bmp[], pintu_puzzle_2_bmp_end[];
extern const std::uint8_t pintu_puzzle_3_bmp[], pintu_puzzle_3_bmp_end[];
extern const std::uint8_t pintu_icon_bmp[], pintu_icon_bmp_end[];
extern const char pintu_main_window[], pintu_main_window_end[];
}

namespace embedded {

std::vector<std::span<const std::uint8_t>> PuzzlePicture() {
  return {{pintu_puzzle_bmp, pintu_puzzle_bmp_end},
          {pintu_puzzle_2_bmp, pintu_puzzle_2_bmp_end},
          {pintu_puzzle_3_bmp, pintu_puzzle_3_bmp_end}};
}
std::vector<std::span<const std::uint8_t>> IconPicture() { return {{pintu_icon_bmp, pintu_icon_bmp_end}}; }
std::string_view MainWindowDescription() {
  return {pintu_main_window, static_cast<std::size_t>(pintu_main_window_end - pintu_main_window)};
}

}  // namespace embedded
