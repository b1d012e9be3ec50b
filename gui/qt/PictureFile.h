#pragma once

#include <memory>

#include "gui/services/PictureFiles.h"

// Pictures from files, read with Qt's image readers: PNG, JPEG, BMP, GIF,
// or whatever else the installed readers know. This header is free of Qt,
// so the program's entry can use it without including Qt.

// Qt's decoding limit is one for the whole process: a reader sets it to
// |limits|' allocation while it reads, and readers take turns.
std::unique_ptr<PictureFiles> MakeQtPictureFiles(PictureLimits limits = {});
