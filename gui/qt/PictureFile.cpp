#include "gui/qt/PictureFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QColorSpace>
#include <QColorTransform>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRgba64>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

#include "gui/pictures/ColourProfile.h"
#include "gui/pictures/CutShortRefusal.h"
#include "gui/pictures/JpegFrame.h"
#include "gui/pictures/PictureSquare.h"
#include "gui/pictures/Refusal.h"
#include "gui/raster/Exception.h"

namespace {

[[noreturn]] void Refuse(const std::string& path, const std::string& reason) {
  // A name that is not valid UTF-8 shows its odd bytes as replacement marks.
  const QString name = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
  throw Exception(refusal::Message(name.toStdString(), reason));
}

// What an open file that is not a regular one is, in words.
const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return refusal::Text(refusal::Reason::Folder);
  if (S_ISFIFO(mode)) return refusal::Text(refusal::Reason::NamedPipe);
  if (S_ISSOCK(mode)) return refusal::Text(refusal::Reason::Socket);
  if (S_ISCHR(mode) || S_ISBLK(mode)) return refusal::Text(refusal::Reason::Device);
  return refusal::Text(refusal::Reason::NotRegular);
}

// Opens |path|, as the bytes given, for reading, when it is a regular file
// (or a symbolic link to one). Anything else is refused from its status
// alone, before it is opened: opening a tape device rewinds it, a watchdog
// is armed by it, a named pipe waits for a writer. The status is checked
// again on what was opened, in case the name changed hands in between, and
// opening never waits.
int OpenRegularFile(const std::string& path) {
  auto refuseFor = [&](int error) {
    if (error == ENOENT) Refuse(path, refusal::Text(refusal::Reason::NoSuchFile));
    if (error == ENXIO) Refuse(path, refusal::Text(refusal::Reason::SocketOrDevice));
    Refuse(path, refusal::CannotRead(QString::fromLocal8Bit(std::strerror(error)).toStdString()));
  };
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) refuseFor(errno);
  if (!S_ISREG(status.st_mode)) Refuse(path, KindOf(status.st_mode));

  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) refuseFor(errno);
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    const mode_t mode = status.st_mode;
    close(fd);
    Refuse(path, KindOf(mode));
  }
  if (status.st_size == 0) {
    close(fd);
    Refuse(path, refusal::Text(refusal::Reason::EmptyFile));
  }
  return fd;
}

// Bytes a decoded picture of |size| takes in |format|, rows padded as Qt
// pads them, rounded up to whole megabytes as Qt's limit counts them.
qint64 MegabytesFor(QSize size, QImage::Format format) {
  const qint64 bits = QImage::toPixelFormat(format).bitsPerPixel();
  const qint64 bytes = (qint64{size.width()} * bits + 31) / 32 * 4 * size.height();
  return (bytes + (1 << 20) - 1) >> 20;
}

// The size Qt's JPEG reader decodes a picture stored at |stored| to, when
// asked for |wanted|. The decoder scales by eighths, to the smallest number
// of eighths that still covers |wanted|. Qt then scales that smoothly the
// rest of the way.
QSize JpegDecodedSize(QSize stored, QSize wanted) {
  const double reduction = std::min(double(stored.width()) / wanted.width(), double(stored.height()) / wanted.height());
  const int eighths = std::clamp(int(std::ceil(8 / reduction)), 1, 8);
  auto decoded = [&](int length) { return int((qint64{length} * eighths + 7) / 8); };
  return {decoded(stored.width()), decoded(stored.height())};
}

// How far into a JPEG its frame and first scan are looked for: past the
// segments a camera writes before them (its EXIF block and thumbnail, a
// colour profile), which stay under this.
constexpr std::size_t kJpegHead = std::size_t{1} << 20;

// The first bytes of the open file |fd|, read where they are, so that
// whoever reads the file on is not moved.
std::vector<std::uint8_t> Head(int fd) {
  std::vector<std::uint8_t> head(kJpegHead);
  const ssize_t read = pread(fd, head.data(), head.size(), 0);
  head.resize(read > 0 ? std::size_t(read) : 0);
  return head;
}

// A step of fitting a picture: a null image means its memory could not be
// had.
QImage Checked(QImage image, const std::string& path) {
  if (image.isNull()) Refuse(path, refusal::Text(refusal::Reason::NoMemory));
  return image;
}

// The centre square of |image|: a view of its pixels where a byte starts
// every pixel and no colour table goes with them, else a copy. A view lives
// no longer than |image|.
QImage Square(const QImage& image, const std::string& path) {
  const auto [x, y, side] = CentreSquare(image.width(), image.height());
  if (side == image.width() && side == image.height()) return image;
  if (image.depth() < 8 || image.format() == QImage::Format_Indexed8)
    return Checked(image.copy(x, y, side, side), path);
  QImage view(image.constScanLine(y) + std::size_t(x) * std::size_t(image.depth() / 8), side, side,
              image.bytesPerLine(), image.format());
  view.setColorSpace(image.colorSpace());
  return view;
}

// Whether |colours| are other colours than sRGB's, by the test every
// reader makes. The curves are sampled through a transform to the same
// primaries in linear light, as Qt names no curve it holds as a table.
bool OtherThanSrgb(const QColorSpace& colours) {
  if (!colours.isValid()) return false;
  const QColorTransform toLinear =
      colours.transformationToColorSpace(colours.withTransferFunction(QColorSpace::TransferFunction::Linear));
  const QColorTransform toSrgb =
      colours.withTransferFunction(QColorSpace::TransferFunction::SRgb).transformationToColorSpace(QColorSpace::SRgb);
  return !MeansSrgbAsStored(
      [&](std::uint8_t v) {
        const quint16 stored = quint16(v * 257);
        const QRgba64 light = toLinear.map(QRgba64::fromRgba64(stored, stored, stored, 65535));
        return std::array{light.red() / 65535.0, light.green() / 65535.0, light.blue() / 65535.0};
      },
      [&](std::array<std::uint8_t, 3> rgb) {
        const QRgb mapped = toSrgb.map(qRgb(rgb[0], rgb[1], rgb[2]));
        return std::array{std::uint8_t(qRed(mapped)), std::uint8_t(qGreen(mapped)), std::uint8_t(qBlue(mapped))};
      });
}

// Qt's decoding limit is one for the whole process: each reader holds it
// at its own while it reads, one reader at a time.
std::mutex g_reading;

class QtPictureFiles : public PictureFiles {
 public:
  explicit QtPictureFiles(PictureLimits limits) : limits_(limits) {}

  void Read(const std::string& path, int logicalSide, int detail, TBitmap& out) const override {
    const int side = logicalSide * detail;
    const std::lock_guard reading(g_reading);
    const int previousLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(limits_.allocationMegabytes);
    struct PutBack {
      int limit;
      ~PutBack() { QImageReader::setAllocationLimit(limit); }
    } putBack{previousLimit};

    QFile file;
    const int fd = OpenRegularFile(path);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
      close(fd);  // a handle QFile did not take is still ours
      Refuse(path, refusal::CannotRead(file.errorString().toStdString()));
    }

    // A file that ends before its picture does is refused as on every
    // system: Qt's JPEG reader makes up a missing end and shows grey where
    // the file stops. Where a reader cannot even start on such a file, that
    // is why too.
    const std::string cutShort = CutShortRefusal(
        std::uint64_t(file.size()),
        [fd](std::uint64_t offset, std::span<std::uint8_t> into) {
          const ssize_t read = pread(fd, into.data(), into.size(), off_t(offset));
          return read > 0 ? std::size_t(read) : 0;
        },
        limits_);

    QImageReader reader(&file);
    reader.setAutoTransform(true);
    // The kind of picture, told from its first bytes before anything reads on.
    const QByteArray kind = reader.format();
    const bool jpeg = kind == "jpeg" || kind == "jpg";
    if (!reader.canRead()) Refuse(path, cutShort.empty() ? refusal::Text(refusal::Reason::NotAPicture) : cutShort);
    const QSize stored = reader.size();
    if (stored.isValid()) {
      // Decode at the smallest size whose shorter side still covers the
      // square; formats that can (JPEG) then never decode at full size.
      QSize decoded = stored;
      const int shorter = std::min(stored.width(), stored.height());
      if (shorter > side) {
        auto scaled = [&](int length) { return int((qint64{length} * side + shorter - 1) / shorter); };
        const QSize wanted(scaled(stored.width()), scaled(stored.height()));
        reader.setScaledSize(wanted);
        reader.setQuality(100);  // smooth scaling where the reader scales
        if (jpeg) decoded = JpegDecodedSize(stored, wanted);
      }
      // The limits hold for what is decoded, and for what the decoder
      // holds on the way, not for the size the file is stored at.
      if (const std::string why =
              SizeRefusal(stored.width(), stored.height(), qint64{decoded.width()} * decoded.height(), limits_);
          !why.empty())
        Refuse(path, why);
      if (jpeg) {
        // A frame not found among the first bytes is taken to be held whole,
        // at full colour: three components, two bytes a coefficient.
        const std::optional<JpegFrame> frame = JpegFrameOf(Head(fd));
        const qint64 heldBytes = frame ? frame->heldBytes : qint64{stored.width()} * stored.height() * 3 * 2;
        const qint64 held = (heldBytes + (1 << 20) - 1) >> 20;
        if (held > limits_.decoderMegabytes) Refuse(path, refusal::TooLarge(held, limits_.decoderMegabytes));
      }
    }
    // Refused only now, so that a picture too large to open says so first.
    if (!cutShort.empty()) Refuse(path, cutShort);
    // What a decoded picture takes a pixel, asked before decoding, which
    // spends the reader. The JPEG reader is not asked: it decodes at a
    // reduced size, so never needs that much, and Qt 6.8's answers the
    // format of a damaged header with garbage.
    const QImage::Format format = jpeg ? QImage::Format_Invalid : reader.imageFormat();
    QImage image = reader.read();
    if (image.isNull()) Refuse(path, WhyNotRead(reader, stored, format));

    // The picture is cut and scaled first, so the later steps work on the
    // small square. The cut is a view, so no second copy of a large picture
    // is made. Each step may fail for want of memory.
    const QImage square = Square(image, path);
    image = Checked(square.width() == side ? square.copy()
                                           : square.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                    path);
    // Colours as the picture's profile means them (a phone's Display P3,
    // say), in the sRGB the board shows.
    if (OtherThanSrgb(image.colorSpace())) image = Checked(image.convertedToColorSpace(QColorSpace::SRgb), path);
    // Bytes of red, green, blue and alpha, premultiplied, on any machine.
    image = Checked(image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_RGBA8888_Premultiplied
                                                                  : QImage::Format_RGBX8888),
                    path);
    TakeSquare(image.constBits(), static_cast<std::size_t>(image.bytesPerLine()), DecodedPixels::kPremultipliedRgba,
               side, detail, 1, out);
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
  std::string WhyNotRead(const QImageReader& reader, QSize stored, QImage::Format format) const {
    const qint64 needed = stored.isValid() && format != QImage::Format_Invalid ? MegabytesFor(stored, format) : 0;
    const int allowed = QImageReader::allocationLimit();
    if (reader.error() != QImageReader::UnsupportedFormatError && allowed > 0 && needed > allowed)
      return refusal::TooLarge(needed, allowed);
    switch (reader.error()) {
      case QImageReader::UnsupportedFormatError: return refusal::Text(refusal::Reason::NotAPicture);
      case QImageReader::DeviceError: return refusal::CannotRead(reader.errorString().toStdString());
      default: return refusal::Damaged(reader.errorString().toStdString());
    }
  }

  PictureLimits limits_;
};

}  // namespace

std::unique_ptr<PictureFiles> MakeQtPictureFiles(PictureLimits limits) {
  return std::make_unique<QtPictureFiles>(limits);
}
