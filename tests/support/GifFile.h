#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Where a GIF's one frame lies: at (left, top) on a canvas of |width| x
// |height|, whose background, where the frame does not cover it, is clear.
struct GifCanvas {
  int width, height, left, top;
};

// A GIF of |width| x |height| whose pixel at x, y is |colour|(x, y), as
// red, green and blue bytes of the form 0xRRGGBB: a picture of one frame
// with a colour table of every colour it uses (at most 256, or 255 on a
// canvas, which takes one for its clear background). The frame is the whole
// picture unless |canvas| places it. Qt has no GIF writer, so the tests of
// both desktops write their own this way.
std::vector<std::uint8_t> GifFile(int width, int height, const std::function<std::uint32_t(int, int)>& colour,
                                  const std::optional<GifCanvas>& canvas = std::nullopt);
