#pragma once

#include <memory>

#include "gui/services/PictureFiles.h"

// Pictures from files, read with the system's imaging component (WIC): PNG,
// JPEG, BMP, GIF and TIFF, and whatever codecs Windows has besides.
std::unique_ptr<PictureFiles> MakeWin32PictureFiles(PictureLimits limits = {});
