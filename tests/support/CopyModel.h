#pragma once

#include "gui/raster/Bitmap.h"
#include "gui/raster/Rect.h"

// The block-copy rule, pixel by pixel, straight from its definition: slow
// and obvious, for checking the real copy. Copies the block |s| of |before|
// into the block |d| of |dst| (both as a copy takes them: Right - Left wide,
// Bottom - Top high), scaled when the sizes differ.
void ModelCopy(TBitmap& dst, const TRect& d, const TBitmap& before, const TRect& s);
