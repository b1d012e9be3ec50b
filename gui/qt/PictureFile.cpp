#include "gui/qt/PictureFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstring>

#include "gui/Exception.h"

namespace {

// Decoding allocates at most this much: a picture of 8192 x 8192 pixels at
// four bytes each. Larger ones are refused before anything is decoded.
constexpr int kAllocationLimitMegabytes = 256;
constexpr qint64 kMaxPixels = qint64{8192} * 8192;

[[noreturn]] void Refuse(const QString& path, const QString& reason) {
  throw Exception(("Cannot use '" + path + "' as the puzzle: " + reason + ".").toStdString());
}

}  // namespace

void ReadPictureFile(const std::string& path, int side, TBitmap& out) {
  const QString name = QFile::decodeName(path.c_str());
  const QFileInfo info(name);
  if (!info.exists()) Refuse(name, "there is no such file");
  if (info.isDir()) Refuse(name, "it is a folder, not a picture");
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) Refuse(name, "it cannot be read (" + file.errorString() + ")");
  if (file.size() == 0) Refuse(name, "the file is empty");

  QImageReader reader(&file);
  reader.setAutoTransform(true);
  reader.setAllocationLimit(kAllocationLimitMegabytes);
  if (!reader.canRead()) Refuse(name, "it is not a picture in a format this program can read");
  const QSize stored = reader.size();
  if (stored.isValid()) {
    if (stored.isEmpty()) Refuse(name, "the picture is empty");
    if (qint64{stored.width()} * stored.height() > kMaxPixels)
      Refuse(name, QString("it is %1 x %2 pixels, more than can be read safely (%3 megapixels at most)")
                       .arg(stored.width())
                       .arg(stored.height())
                       .arg(kMaxPixels / 1000000));
    // Decode at the smallest size whose shorter side still covers the
    // square; formats that can (JPEG) then never decode at full size.
    const int shorter = std::min(stored.width(), stored.height());
    if (shorter > side) {
      auto scaled = [&](int length) { return int((qint64{length} * side + shorter - 1) / shorter); };
      reader.setScaledSize(QSize(scaled(stored.width()), scaled(stored.height())));
      reader.setQuality(100);  // smooth scaling where the reader scales
    }
  }
  QImage image = reader.read();
  if (image.isNull()) Refuse(name, "it is damaged or cut short (" + reader.errorString() + ")");
  if (image.width() <= 0 || image.height() <= 0) Refuse(name, "the picture is empty");

  const int square = std::min(image.width(), image.height());
  image = image.copy((image.width() - square) / 2, (image.height() - square) / 2, square, square);
  if (square != side) image = image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  image = image.convertToFormat(QImage::Format_BGR888);

  TBitmap read(side, side);
  for (int y = 0; y < side; ++y) std::memcpy(read.Scanline(y), image.constScanLine(y), std::size_t(side) * 3);
  out.Assign(std::move(read));
}

void OpenPicture(TForm& form, const std::string& path) {
  if (!form.OnPicture || form.PictureSide <= 0) return;
  TBitmap picture;
  ReadPictureFile(path, form.PictureSide, picture);
  form.OnPicture(picture);
}
