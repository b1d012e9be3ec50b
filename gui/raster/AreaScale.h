#pragma once

#include <cstddef>
#include <cstdint>

#include "gui/raster/Bitmap.h"
#include "gui/raster/Rect.h"

// Area-averaged scaling: each pixel of the result is the mean of the part of
// the source that falls under it, weighed by how much of each source pixel
// it covers. A white line therefore keeps its amount of white wherever it
// falls, and a whole-number enlargement repeats pixels exactly.

// Writes the pixels in |area| (half-open, clipped to the result) of |from|'s
// device pixels scaled to |width| x |height|, as blue, green, red rows at
// |to|, |pitch| bytes apart.
void ScaleArea(const TBitmap& from, int width, int height, const TRect& area, std::uint8_t* to, std::size_t pitch);

// Gives |bitmap| another detail, keeping its logical size and what it shows,
// scaled by area.
void ChangeDetail(TBitmap& bitmap, int detail);
