#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// A picture file's bytes with a colour profile put in, where its format
// keeps one: a PNG's compressed profile chunk after its header chunk, a
// JPEG's APP2 segment after its start.
std::vector<std::uint8_t> PngWithProfile(const std::vector<std::uint8_t>& png,
                                         const std::vector<std::uint8_t>& profile);
// A PNG's bytes with a chunk of |type| holding |data| put in after its
// header chunk, its check sum as readers check it.
std::vector<std::uint8_t> PngWithChunk(const std::vector<std::uint8_t>& png, const char (&type)[5],
                                       const std::vector<std::uint8_t>& data);
std::vector<std::uint8_t> JpegWithProfile(const std::vector<std::uint8_t>& jpeg,
                                          const std::vector<std::uint8_t>& profile);

// An APP2 segment holding part |number| of |of| of a colour profile: its
// name, the part's place, and |part|, which is at most 65519 bytes, as the
// segment's length counts itself in two bytes; a larger part throws
// std::length_error.
std::vector<std::uint8_t> ProfileSegment(int number, int of, std::span<const std::uint8_t> part);
