#pragma once

#include <cstdint>
#include <memory>

#include "gui/PictureFiles.h"

// Pictures from files, read with Qt's image readers: PNG, JPEG, BMP, GIF,
// or whatever else the installed readers know. This header is free of Qt,
// so the program's entry can use it without including Qt.

// What reading one picture may cost.
struct PictureLimits {
  int allocationMegabytes = 256;                       // a picture of 8192 x 8192 at four bytes a pixel
  std::int64_t maxPixels = std::int64_t{8192} * 8192;  // refused before anything is decoded
};

// Qt's decoding limit is one for the whole process: a reader sets it to
// |limits|' allocation while it reads, and readers take turns.
std::unique_ptr<PictureFiles> MakeQtPictureFiles(PictureLimits limits = {});
