#pragma once

#include <string>
#include <vector>

// Every reader of the service keeps these limits.
#include "gui/pictures/PictureLimits.h"
#include "gui/raster/Bitmap.h"

// A service of the platform: reading picture files the user hands the
// program. The window asks for one through this, so the game never depends
// on who decodes pictures.
class PictureFiles {
 public:
  virtual ~PictureFiles() = default;

  // Reads the picture at |path| (the file name's bytes, as given) into
  // |out|. The picture is turned upright, cut to its centre square and
  // scaled to |side| x |side| logical pixels. It is held at |detail|, the
  // screen's, so a high-DPI screen shows the picture's own pixels. On
  // failure it throws Exception, naming the file and the reason, and leaves
  // |out| as it was.
  virtual void Read(const std::string& path, int side, int detail, TBitmap& out) const = 0;

  // Name patterns of the files it reads ("*.png", "*.PNG", ...), for a file
  // dialog's filter.
  virtual std::vector<std::string> Patterns() const = 0;
};
