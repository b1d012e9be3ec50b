#pragma once

#include <map>
#include <memory>
#include <string>

#include "gui/raster/Bitmap.h"
#include "gui/services/PictureFiles.h"

// The browser's picture files. The page decodes a picture the player hands
// it, upright and in sRGB, and cuts its centre square. It then hands the
// pixels over under the file's name, or says why it could not. The form is
// handed that name next, and Read takes what was handed over under it.
class HandedPictures : public PictureFiles {
 public:
  explicit HandedPictures(PictureLimits limits = {}) : limits_(limits) {}

  // The one set of a run, which the page's events hand pictures to.
  static HandedPictures* Current();
  static std::unique_ptr<PictureFiles> Make();

  // Why a picture of |width| x |height| is refused before it is decoded,
  // in the refusal's words; empty when it may be decoded.
  std::string RefusalBeforeDecoding(std::int64_t width, std::int64_t height) const;
  // The file |name| cannot be used, for |reason|.
  void Refuse(const std::string& name, const std::string& reason);
  // The square of |side| x |side| pixels at |rgba| (red, green, blue, alpha
  // bytes, opaque) is the picture named |name|.
  void Hand(const std::string& name, const std::uint8_t* rgba, int side);

  void Read(const std::string& name, int side, int detail, TBitmap& out) const override;
  std::vector<std::string> Patterns() const override;

 private:
  struct Handed {
    std::string refusal;  // empty when the picture was read
    TBitmap square;       // its device pixels, at detail 1
  };
  PictureLimits limits_;
  // Taken by the first Read: a name stands for one hand-over.
  mutable std::map<std::string, std::unique_ptr<Handed>> handed_;
};
