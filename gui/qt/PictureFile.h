#pragma once

#include <string>

#include "gui/Bitmap.h"
#include "gui/Form.h"

// Pictures from files, read with Qt's image readers. This header is free of
// Qt, so the program's entry can use it without including Qt.

// Reads the picture at |path| (PNG, JPEG, BMP, GIF, or whatever else the
// installed readers know), turned upright by its orientation tag, cut to its
// centre square and scaled smoothly to |side| x |side|. Pictures that are
// larger than can be read safely are refused before they are decoded, and
// large ones are decoded at reduced size where the format allows. Throws
// Exception, naming the file and the reason, and leaves |out| as it was.
void ReadPictureFile(const std::string& path, int side, TBitmap& out);

// Reads the picture at |path| for |form| and hands it over; throws Exception
// as ReadPictureFile does, with the form unchanged.
void OpenPicture(TForm& form, const std::string& path);
