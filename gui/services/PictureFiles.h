#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// What reading one picture may cost, on every system.
struct PictureLimits {
  int allocationMegabytes = 256;  // a picture of 8192 x 8192 at four bytes a pixel
  // The most pixels a picture may have once decoded. A picture that would
  // decode to more is refused from the size its file gives, before any of
  // it is decoded.
  std::int64_t maxPixels = std::int64_t{8192} * 8192;
  // What a decoder may hold besides the picture it makes: a progressive
  // photo of 108 megapixels holds 324 MB of coefficients.
  int decoderMegabytes = 512;
};
