#include "gui/qt/PictureFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "gui/Exception.h"

namespace {

[[noreturn]] void Refuse(const std::string& path, const QString& reason) {
  // A name that is not valid UTF-8 shows its odd bytes as replacement marks.
  const QString name = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
  throw Exception(("Cannot use '" + name + "' as the puzzle: " + reason + ".").toStdString());
}

// What an open file that is not a regular one is, in words.
QString KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder, not a picture";
  if (S_ISFIFO(mode)) return "it is a named pipe, not a file";
  if (S_ISSOCK(mode)) return "it is a socket, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
  return "it is not a regular file";
}

// Opens |path| once, as the bytes given, for reading. Opening never waits:
// a named pipe would wait for a writer, so O_NONBLOCK; anything but a
// regular file (a symbolic link to one is fine) is refused before a byte is
// read.
int OpenRegularFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT) Refuse(path, "there is no such file");
    if (error == ENXIO) Refuse(path, "it is a socket or device, not a file");
    Refuse(path, QString("it cannot be read (%1)").arg(QString::fromLocal8Bit(std::strerror(error))));
  }
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    const mode_t mode = status.st_mode;
    close(fd);
    Refuse(path, KindOf(mode));
  }
  if (status.st_size == 0) {
    close(fd);
    Refuse(path, "the file is empty");
  }
  return fd;
}

// Bytes a decoded picture of |size| takes in |format|, rounded up to whole
// megabytes as Qt's limit counts them.
qint64 MegabytesFor(QSize size, QImage::Format format) {
  const int depth = QImage::toPixelFormat(format).bitsPerPixel();
  const qint64 bytes = qint64{size.width()} * size.height() * std::max(depth, 8) / 8;
  return (bytes + (1 << 20) - 1) >> 20;
}

// Transparent parts show white, not whatever colour their hidden pixels
// hold, which is often black and would look like the blank.
QImage OnWhite(const QImage& image) {
  if (!image.hasAlphaChannel()) return image;
  QImage flat(image.size(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  QPainter(&flat).drawImage(0, 0, image);
  return flat;
}

class QtPictureFiles : public PictureFiles {
 public:
  explicit QtPictureFiles(PictureLimits limits) : limits_(limits), previousLimit_(QImageReader::allocationLimit()) {
    QImageReader::setAllocationLimit(limits.allocationMegabytes);
  }
  ~QtPictureFiles() override { QImageReader::setAllocationLimit(previousLimit_); }

  void Read(const std::string& path, int side, TBitmap& out) const override {
    QFile file;
    if (!file.open(OpenRegularFile(path), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
      Refuse(path, "it cannot be read (" + file.errorString() + ")");

    QImageReader reader(&file);
    reader.setAutoTransform(true);
    // The kind of picture, told from its first bytes before anything reads on.
    const QByteArray kind = reader.format();
    const bool jpeg = kind == "jpeg" || kind == "jpg";
    if (!reader.canRead()) Refuse(path, "it is not a picture this program can read");
    const QSize stored = reader.size();
    if (stored.isValid()) {
      if (stored.isEmpty()) Refuse(path, "the picture is empty");
      if (qint64{stored.width()} * stored.height() > limits_.maxPixels)
        Refuse(path, QString("it is %1 x %2 pixels, more than can be read safely (%3 megapixels at most)")
                         .arg(stored.width())
                         .arg(stored.height())
                         .arg(limits_.maxPixels / 1000000));
      // Decode at the smallest size whose shorter side still covers the
      // square; formats that can (JPEG) then never decode at full size.
      const int shorter = std::min(stored.width(), stored.height());
      if (shorter > side) {
        auto scaled = [&](int length) { return int((qint64{length} * side + shorter - 1) / shorter); };
        reader.setScaledSize(QSize(scaled(stored.width()), scaled(stored.height())));
        reader.setQuality(100);  // smooth scaling where the reader scales
      }
    }
    // What a decoded picture takes a pixel, asked before decoding, which
    // spends the reader. The JPEG reader is not asked: it decodes at a
    // reduced size, so never needs that much, and Qt 6.8's answers the
    // format of a damaged header with garbage.
    const QImage::Format format = jpeg ? QImage::Format_Invalid : reader.imageFormat();
    QImage image = reader.read();
    if (image.isNull()) Refuse(path, WhyNotRead(reader, stored, format));

    image = OnWhite(image);
    const int square = std::min(image.width(), image.height());
    image = image.copy((image.width() - square) / 2, (image.height() - square) / 2, square, square);
    if (square != side) image = image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image = image.convertToFormat(QImage::Format_BGR888);

    TBitmap read(side, side);
    for (int y = 0; y < side; ++y) std::memcpy(read.Scanline(y), image.constScanLine(y), std::size_t(side) * 3);
    out.Assign(std::move(read));
  }

  std::vector<std::string> Patterns() const override {
    // Both cases: cameras name their files in capitals, and some file
    // dialogs match case exactly.
    std::vector<std::string> patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
      patterns.push_back("*." + format.toLower().toStdString());
      patterns.push_back("*." + format.toUpper().toStdString());
    }
    return patterns;
  }

 private:
  // Why a picture that Qt could start on did not decode. Qt refuses to
  // allocate past its limit with the same error as for damaged data, so the
  // size the picture needs in |format| tells the two apart; a format not
  // known says nothing.
  QString WhyNotRead(const QImageReader& reader, QSize stored, QImage::Format format) const {
    const qint64 needed = stored.isValid() && format != QImage::Format_Invalid ? MegabytesFor(stored, format) : 0;
    if (reader.error() != QImageReader::UnsupportedFormatError && needed > limits_.allocationMegabytes)
      return QString("it is too large to open here (%1 MB needed, %2 MB allowed)")
          .arg(needed)
          .arg(limits_.allocationMegabytes);
    switch (reader.error()) {
      case QImageReader::UnsupportedFormatError: return "it is not a picture this program can read";
      case QImageReader::DeviceError: return "it cannot be read (" + reader.errorString() + ")";
      default: return "it is damaged or cut short (" + reader.errorString() + ")";
    }
  }

  PictureLimits limits_;
  int previousLimit_;
};

}  // namespace

std::unique_ptr<PictureFiles> MakeQtPictureFiles(PictureLimits limits) {
  return std::make_unique<QtPictureFiles>(limits);
}
