#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// A GIF of |width| x |height| whose pixel at x, y is |colour|(x, y), as
// red, green and blue bytes of the form 0xRRGGBB: a picture of one frame
// with a colour table of every colour it uses (at most 256). Qt has no GIF
// writer, so the tests of both desktops write their own this way.
std::vector<std::uint8_t> GifFile(int width, int height, const std::function<std::uint32_t(int, int)>& colour);
