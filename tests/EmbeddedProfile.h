#pragma once

#include <cstdint>
#include <vector>

// A picture file's bytes with a colour profile put in, where its format
// keeps one: a PNG's compressed profile chunk after its header chunk, a
// JPEG's APP2 segment after its start.
std::vector<std::uint8_t> PngWithProfile(const std::vector<std::uint8_t>& png,
                                         const std::vector<std::uint8_t>& profile);
std::vector<std::uint8_t> JpegWithProfile(const std::vector<std::uint8_t>& jpeg,
                                          const std::vector<std::uint8_t>& profile);
