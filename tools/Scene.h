#pragma once

#include "gui/raster/Bitmap.h"

// Paints the built-in puzzle picture on a square bitmap, on its device
// pixels, at whatever detail it has: a valley at sunset,
// with a sky of clouds and birds, mountains, hills of fields and trees, a
// lake that mirrors the sky, a house with a winding path, and a meadow of
// flowers. Every part has detail of its own, so that each piece of the
// finest grid can be placed by what it shows.
void DrawScene(TBitmap& bitmap);
