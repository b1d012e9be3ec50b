#pragma once

#include <string>

#include "gui/raster/Exception.h"
#include "gui/services/PictureFiles.h"

// What reading |path| with |reader| comes to: "accepted", or the message
// it was refused with.
inline std::string ReadOutcome(const PictureFiles& reader, const std::string& path) {
  TBitmap read;
  try {
    reader.Read(path, 360, 1, read);
  } catch (const Exception& e) {
    return e.Message();
  }
  return "accepted";
}
