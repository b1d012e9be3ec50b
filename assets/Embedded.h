#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Files built into the executable; the program reads none at run time.
namespace embedded {
// The puzzle's BMP files: at 360 x 360, then drawn at 2 and 3 times that.
std::vector<std::span<const std::uint8_t>> PuzzlePicture();
std::vector<std::span<const std::uint8_t>> IconPicture();
std::string_view MainWindowDescription();

// Once the pictures are read into bitmaps, their pages can go back to the
// system; a later read brings them back from the program's file.
void ReleasePictures();
}  // namespace embedded
