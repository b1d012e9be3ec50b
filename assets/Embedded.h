#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Files built into the executable; the program reads none at run time.
namespace embedded {
std::span<const std::uint8_t> PuzzlePicture();
std::span<const std::uint8_t> IconPicture();
std::string_view MainWindowDescription();
}  // namespace embedded
