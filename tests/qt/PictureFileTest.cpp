// Your own pictures: read with Qt's readers, turned upright, cut to the
// centre square and scaled; dropped on the window; refused with a clear
// message, and nothing changed, when they cannot be used.

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QColorSpace>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageWriter>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <thread>

#include "gui/pictures/Refusal.h"
#include "gui/qt/PictureFile.h"
#include "tests/qt/DesktopDialog.h"
#include "tests/qt/NameLookups.h"
#include "tests/qt/WindowFixture.h"
#include "tests/support/CutShortCases.h"
#include "tests/support/GifFile.h"
#include "tests/support/ReadOutcome.h"
#include "tools/Crc32.h"

namespace {

// A picture whose every pixel says where it is.
QImage Tagged(int w, int h) {
  QImage image(w, h, QImage::Format_RGB888);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, (x + y) % 256));
  return image;
}

TColor At(const QImage& image, int x, int y) {
  const QRgb c = image.pixel(x, y);
  return RGB(qRed(c), qGreen(c), qBlue(c));
}

// Left |part| of the width red, the rest blue.
QImage RedThenBlue(int w, int h, int part) {
  QImage image(w, h, QImage::Format_RGB888);
  image.fill(qRgb(0, 0, 255));
  QPainter(&image).fillRect(0, 0, part, h, QColor(255, 0, 0));
  return image;
}

class Pictures : public Window {
 protected:
  QString Path(const char* name) const { return folder.filePath(name); }
  std::string File(const char* name) const { return QFile::encodeName(Path(name)).toStdString(); }
  void Write(const char* name, const QByteArray& bytes) {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QByteArray Bytes(const char* name) {
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }
  // A drag that enters the window and drops there; Qt hands a drop to the
  // widget that took the drag.
  void Drop(const QString& path) { Drop(QUrl::fromLocalFile(path)); }
  void Drop(const QUrl& url) {
    ASSERT_TRUE(DragEnterAccepted(url));
    QMimeData data;
    data.setUrls({url});
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
  }
  bool DragEnterAccepted(const QString& path) { return DragEnterAccepted(QUrl::fromLocalFile(path)); }
  bool DragEnterAccepted(const QUrl& url) {
    QMimeData data;
    data.setUrls({url});
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    return enter.isAccepted();
  }
  QTemporaryDir folder;
};

TEST_F(Pictures, ASquarePictureOfTheBoardsSizeIsTakenPixelForPixel) {
  const QImage image = Tagged(360, 360);
  ASSERT_TRUE(image.save(Path("square.png")));
  TBitmap read;
  pictures->Read(File("square.png"), 360, 1, read);
  ASSERT_EQ(read.Width(), 360);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{359, 0}, std::pair{17, 250}, std::pair{359, 359}})
    EXPECT_EQ(read.Pixel(x, y), At(image, x, y)) << x << "," << y;
}

TEST_F(Pictures, ALandscapeIsCutToItsCentreAndScaled) {
  // 90 x 30: the centre square is columns 30 to 59, drawn three times larger.
  QImage image = RedThenBlue(90, 30, 30);
  QPainter(&image).fillRect(60, 0, 30, 30, QColor(255, 0, 0));
  ASSERT_TRUE(image.save(Path("wide.png")));
  TBitmap read;
  pictures->Read(File("wide.png"), 360, 1, read);
  EXPECT_EQ(read.Width(), 360);
  EXPECT_EQ(read.Height(), 360);
  EXPECT_EQ(read.Pixel(5, 5), RGB(0, 0, 255));
  EXPECT_EQ(read.Pixel(354, 354), RGB(0, 0, 255));
}

// Stored w x h with red on the left third; the orientation tag turns it a
// quarter clockwise, so upright it is h x w with red at the top.
void WriteTurnedJpeg(const QString& path, int w, int h) {
  QImageWriter writer(path, "jpeg");
  writer.setTransformation(QImageIOHandler::TransformationRotate90);
  ASSERT_TRUE(writer.write(RedThenBlue(w, h, w / 3))) << writer.errorString().toStdString();
}

TEST_F(Pictures, ATurnedPhotoIsPutUpright) {
  WriteTurnedJpeg(Path("turned.jpg"), 90, 60);
  TBitmap read;
  pictures->Read(File("turned.jpg"), 360, 1, read);
  // The centre square of the upright 60 x 90 runs from red (top) to blue.
  EXPECT_GT(RedOf(read.Pixel(180, 10)), 200);
  EXPECT_GT(BlueOf(read.Pixel(180, 350)), 200);
}

// A large photo is decoded at reduced size: 3000 x 2000 would take 24 MB at
// full size, more than this reader allows, and opens all the same.
TEST_F(Pictures, ALargeTurnedPhotoIsDecodedAtReducedSize) {
  WriteTurnedJpeg(Path("large.jpg"), 3000, 2000);
  const auto small = MakeQtPictureFiles({.allocationMegabytes = 8});
  TBitmap read;
  small->Read(File("large.jpg"), 360, 1, read);
  ASSERT_EQ(read.Width(), 360);
  // Upright 2000 x 3000, red in its top 1000 rows; the centre square starts
  // at row 500, so red fills its top quarter.
  EXPECT_GT(RedOf(read.Pixel(180, 40)), 200);
  EXPECT_GT(BlueOf(read.Pixel(180, 140)), 200);
  EXPECT_GT(BlueOf(read.Pixel(180, 350)), 200);
}

// A photo of more pixels than may be decoded still opens where the reader
// decodes it at a reduced size. The limits hold for what is decoded, and
// for what the decoder holds on the way. 3000 x 2000 is decoded at a
// quarter, 750 x 500. A progressive file is held whole on the way, as 18 MB
// of coefficients.
TEST_F(Pictures, ALargePhotoIsHeldToWhatDecodingItTakes) {
  const QImage photo = RedThenBlue(3000, 2000, 1000);
  ASSERT_TRUE(photo.save(Path("baseline.jpg")));
  QImageWriter writer(Path("progressive.jpg"), "jpeg");
  writer.setProgressiveScanWrite(true);
  ASSERT_TRUE(writer.write(photo));
  // The baseline file again, with comments filling its first megabyte: its
  // frame unseen, it is counted as held whole at full colour: 35 MB.
  QByteArray commented = Bytes("baseline.jpg");
  for (int i = 0; i < 17; ++i) commented.insert(2, QByteArray("\xFF\xFE\xFF\xFF", 4) + QByteArray(65533, 'c'));
  Write("commented.jpg", commented);
  const PictureLimits fewPixels{.allocationMegabytes = 8, .maxPixels = 1000000, .decoderMegabytes = 8};
  const struct {
    const char* name;
    PictureLimits limits;
    const char* reason;  // none: it opens
  } cases[] = {
      {"baseline.jpg", fewPixels, nullptr},
      {"progressive.jpg", fewPixels, "too large to open here (18 MB needed, 8 MB allowed)"},
      {"commented.jpg", fewPixels, "too large to open here (35 MB needed, 8 MB allowed)"},
      {"commented.jpg", {.allocationMegabytes = 8, .maxPixels = 1000000, .decoderMegabytes = 35}, nullptr},
      {"progressive.jpg", {.allocationMegabytes = 8, .maxPixels = 1000000, .decoderMegabytes = 18}, nullptr},
      {"baseline.jpg", {.maxPixels = 375000 - 1}, "it is 3000 x 2000 pixels, more than can be read safely"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(c.limits.maxPixels) + " pixels, " +
                 std::to_string(c.limits.decoderMegabytes) + " MB");
    const auto reader = MakeQtPictureFiles(c.limits);
    const std::string outcome = ReadOutcome(*reader, File(c.name));
    if (c.reason) {
      EXPECT_NE(outcome.find(c.reason), std::string::npos) << outcome;
      continue;
    }
    ASSERT_EQ(outcome, "accepted");
    TBitmap read;
    reader->Read(File(c.name), 360, 1, read);
    // Red in the stored left third; the centre square starts at column 500,
    // so red fills its left quarter.
    EXPECT_GT(RedOf(read.Pixel(40, 180)), 200);
    EXPECT_GT(BlueOf(read.Pixel(140, 180)), 200);
  }
}

TEST_F(Pictures, ATransparentPictureIsLaidOnWhite) {
  // Hidden black under the transparent left half, opaque blue on the right.
  QImage image(40, 40, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter(&image).fillRect(20, 0, 20, 40, QColor(0, 0, 255));
  ASSERT_TRUE(image.save(Path("clear.png")));
  TBitmap read;
  pictures->Read(File("clear.png"), 360, 1, read);
  EXPECT_EQ(read.Pixel(10, 180), clWhite);
  EXPECT_EQ(read.Pixel(350, 180), RGB(0, 0, 255));
}

// What is partly clear lets as much of the white through as a painter
// laying it on white would, in 8 bits a channel and in 16.
TEST_F(Pictures, APartlyClearPictureIsLaidOnWhiteAsAPainterWould) {
  for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_RGBA64}) {
    SCOPED_TRACE(format);
    QImage image(360, 360, format);  // the board's size: nothing scaled
    image.fill(QColor(200, 40, 0, 128));
    QPainter(&image).fillRect(180, 0, 180, 360, QColor(0, 90, 250, 30));
    ASSERT_TRUE(image.save(Path("partly.png")));
    QImage onWhite(image.size(), QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    QPainter(&onWhite).drawImage(0, 0, QImage(Path("partly.png")));
    TBitmap read;
    pictures->Read(File("partly.png"), 360, 1, read);
    for (const int x : {90, 270}) {
      const QRgb want = onWhite.pixel(x, 100);
      const TColor got = read.Pixel(x, 100);
      EXPECT_NEAR(RedOf(got), qRed(want), 1) << x;
      EXPECT_NEAR(GreenOf(got), qGreen(want), 1) << x;
      EXPECT_NEAR(BlueOf(got), qBlue(want), 1) << x;
    }
  }
}

TEST_F(Pictures, ANameThatIsNotUtf8Opens) {
  ASSERT_TRUE(Tagged(40, 40).save(Path("plain.png")));
  // "café.png" as a system with a Latin-1 encoding writes it.
  const std::string name = File("") + "/caf\xE9.png";
  ASSERT_EQ(rename(File("plain.png").c_str(), name.c_str()), 0);
  TBitmap read;
  pictures->Read(name, 360, 1, read);
  EXPECT_EQ(read.Width(), 360);
  unlink(name.c_str());  // a name the folder's own clean-up cannot spell
}

// A PNG chunk: length, type, data and the checksum of type and data.
QByteArray Chunk(const char* type, const QByteArray& data) {
  const QByteArray body = QByteArray(type, 4) + data;
  auto big = [](quint32 v) {
    return QByteArray().append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
  };
  return big(quint32(data.size())) + body +
         big(Crc32(reinterpret_cast<const std::uint8_t*>(body.data()), std::size_t(body.size())));
}

// A small PNG that claims |w| x |h| pixels.
QByteArray ClaimingPng(quint32 w, quint32 h) {
  QByteArray header;
  for (quint32 v : {w, h}) header.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
  header.append("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", QByteArray(2000, 'x')) +
         Chunk("IEND", {});
}

// Reads |path| on another thread, so that a read that never ends fails the
// test run instead of hanging it.
std::string ReasonRefused(const PictureFiles& reader, const std::string& path) {
  auto reading = std::async(std::launch::async, [&] { return ReadOutcome(reader, path); });
  if (reading.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
    // The reading thread cannot be called back, and waiting for it would
    // hang: this run ends here.
    std::fprintf(stderr, "FAILED: reading %s was still going after 5 s\n", path.c_str());
    std::_Exit(1);
  }
  return reading.get();
}

int OpenDescriptors() { return int(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {})); }

TEST_F(Pictures, FilesThatCannotBeUsedAreRefusedAndChangeNothing) {
  ASSERT_TRUE(Tagged(50, 50).save(Path("whole.png")));
  const QByteArray png = Bytes("whole.png");
  Write("notes.txt", "not a picture at all\n");
  Write("cut.png", png.left(png.size() / 2));
  QByteArray spoiled = png;
  for (int i = 60; i < spoiled.size() - 20; ++i) spoiled[i] = char(spoiled[i] ^ 0x5A);
  Write("spoiled.png", spoiled);
  Write("empty.png", "");
  Write("huge.png", ClaimingPng(30000, 30000));
  Write("locked.png", png);
  QFile::setPermissions(Path("locked.png"), QFileDevice::WriteOwner);
  ASSERT_TRUE(QDir(folder.path()).mkdir("folder.png"));
  ASSERT_EQ(mkfifo(File("pipe.png").c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", File("zero.png").c_str()), 0);
  // 16 bits a channel: 1500 x 1500 takes 18 MB to decode, over a 16 MB limit.
  QImage deep(1500, 1500, QImage::Format_RGBX64);
  deep.fill(QColor(200, 100, 50));
  ASSERT_TRUE(deep.save(Path("deep.png")));
  // At one bit per pixel, 6000 x 6000 takes 4.5 MB, under the limit. So
  // when it is cut short, it is damaged, not too large.
  QImage mono(6000, 6000, QImage::Format_Mono);
  mono.fill(1);
  ASSERT_TRUE(mono.save(Path("mono.png")));
  Write("cutmono.png", Bytes("mono.png").left(Bytes("mono.png").size() / 2));
  const auto limited = MakeQtPictureFiles({.allocationMegabytes = 16});

  const struct {
    const char* name;
    const char* reason;
    bool limited = false;  // read with the 16 MB limit
  } refused[] = {
      {"missing.png", "there is no such file"},
      {"folder.png", "it is a folder"},
      {"locked.png", "cannot be read"},
      {"notes.txt", "not a picture this program can read"},
      {"cut.png", "damaged or cut short"},
      {"spoiled.png", "damaged or cut short"},
      {"empty.png", "the file is empty"},
      {"huge.png", "30000 x 30000 pixels, more than can be read safely"},
      // Opening a pipe used to wait for a writer, for ever.
      {"pipe.png", "it is a named pipe, not a file"},
      {"zero.png", "it is a device, not a file"},
      {"deep.png", "too large to open here (18 MB needed, 16 MB allowed)", true},
      // Counted at eight bits a pixel, this was "too large" (35 MB).
      {"cutmono.png", "damaged or cut short", true},
  };
  QTest::mouseClick(start, Qt::LeftButton);
  model.Start();
  TBitmap picture, board;
  picture.Assign(form.Image2->Picture.Bitmap());
  board.Assign(form.Image1->Picture.Bitmap());
  const int descriptors = OpenDescriptors();
  for (const auto& r : refused) {
    SCOPED_TRACE(r.name);
    if (std::string(r.name) == "locked.png" && geteuid() == 0) continue;  // root reads any file
    const PictureFiles& reader = r.limited ? *limited : *pictures;
    const std::string reason = ReasonRefused(reader, File(r.name));
    EXPECT_NE(reason.find(File(r.name)), std::string::npos) << reason;
    EXPECT_NE(reason.find(r.reason), std::string::npos) << reason;
    form.UsePictureFiles(reader);
    EXPECT_THROW(form.OpenFiles({File(r.name)}), Exception);
    EXPECT_TRUE(form.Image2->Picture.Bitmap() == picture);
    EXPECT_TRUE(form.Image1->Picture.Bitmap() == board);
  }
  EXPECT_EQ(OpenDescriptors(), descriptors) << "a refused file left its descriptor open";
}

// A file that stops before its picture does is refused with the same
// words on every system, wherever it stops. A missing end marker counts as
// stopping short too: Qt's JPEG reader used to make up the end and show
// the missing rows grey. Bytes after a whole file's end, which cameras
// write, change nothing. Nor does the check touch a kind it does not know.
TEST_F(Pictures, AFileThatEndsBeforeItsPictureIsRefusedAndBytesAfterItsEndAreNot) {
  ASSERT_TRUE(Tagged(400, 300).save(Path("whole.jpg"), "jpeg", 90));
  ASSERT_TRUE(Tagged(120, 90).save(Path("whole.png")));
  const std::vector<std::uint8_t> gif = GifFile(120, 90, [](int x, int y) {
    return x < 60 ? 0xFF0000u : y < 45 ? 0x00C800u : 0x0000FFu;
  });
  Write("whole.gif", QByteArray(reinterpret_cast<const char*>(gif.data()), qsizetype(gif.size())));
  const bool ico = QImageWriter::supportedImageFormats().contains("ico");
  if (ico) {
    ASSERT_TRUE(Tagged(64, 48).save(Path("whole.ico"), "ico"));
  }
  const QByteArray after = QByteArray("a camera's own notes") + QByteArray(2000, '\0');
  for (const char* kind : {"jpg", "png", "gif", "ico"}) {
    if (std::string(kind) == "ico" && !ico) continue;
    const QByteArray whole = Bytes(("whole." + std::string(kind)).c_str());
    Write(("half." + std::string(kind)).c_str(), whole.left(whole.size() / 2));
    Write(("after." + std::string(kind)).c_str(), whole + after);
  }
  Write("noend.jpg", Bytes("whole.jpg").chopped(2));  // all but the end marker

  const std::string cutShort = "it is damaged or cut short (the file ends before the picture does)";
  std::vector<CutShortCase> cases = CutShortCases("ico");
  if (!ico) std::erase_if(cases, [](const CutShortCase& c) { return c.name.ends_with(".ico"); });
  ExpectCutShortOutcomes(
      cases, *pictures, cutShort, [&](const std::string& name) { return File(name.c_str()); },
      [&](const std::string& path) { return ReasonRefused(*pictures, path); });
}

// What is not a regular file is refused from its status alone: opening a
// tape device rewinds it, opening a watchdog arms it.
TEST_F(Pictures, WhatIsNotAFileIsNeverOpened) {
  ASSERT_TRUE(QDir(folder.path()).mkdir("folder.png"));
  ASSERT_EQ(mkfifo(File("pipe.png").c_str(), 0600), 0);
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  for (const char* name : {"folder.png", "pipe.png"}) {
    ASSERT_GE(inotify_add_watch(watch, File(name).c_str(), IN_OPEN), 0);
    EXPECT_NE(ReasonRefused(*pictures, File(name)), "accepted");
  }
  char events[4096];
  EXPECT_LT(read(watch, events, sizeof events), 0) << "a file that is no picture was opened";
  close(watch);
}

// A picture with a colour profile shows the colours the profile means, in
// sRGB: one of another gamut (a phone's Display P3), and one of sRGB's
// primaries with another tone curve, which changes every colour as much.
// Only sRGB's own curve, or the plain gamma 2.2 many tools write for it,
// is sRGB as it is.
TEST_F(Pictures, ColoursAreShownAsTheirProfileMeansThem) {
  const struct {
    const char* name;
    QColorSpace colours;
    bool asItIs;
  } profiles[] = {
      {"p3.png", QColorSpace::DisplayP3, false},
      {"linear.png", QColorSpace(QColorSpace::Primaries::SRgb, QColorSpace::TransferFunction::Linear), false},
      {"gamma18.png", QColorSpace(QColorSpace::Primaries::SRgb, 1.8f), false},
      {"gamma22.png", QColorSpace(QColorSpace::Primaries::SRgb, 2.2f), true},
      {"srgb.png", QColorSpace::SRgb, true},
  };
  for (const auto& p : profiles) {
    SCOPED_TRACE(p.name);
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(qRgb(200, 100, 50));
    image.setColorSpace(p.colours);
    ASSERT_TRUE(image.save(Path(p.name)));
    ASSERT_EQ(QImage(Path(p.name)).colorSpace(), p.colours) << "the profile did not survive saving";
    const QImage meant = p.asItIs ? image : image.convertedToColorSpace(QColorSpace::SRgb);
    ASSERT_TRUE(p.asItIs || At(meant, 0, 0) != RGB(200, 100, 50));
    TBitmap read;
    pictures->Read(File(p.name), 360, 1, read);
    EXPECT_EQ(read.Pixel(180, 180), At(meant, 0, 0));
  }
}

TEST_F(Pictures, ADroppedPictureBecomesThePuzzleOnceTheDropIsOver) {
  QTest::mouseClick(start, Qt::LeftButton);
  model.Start();
  ASSERT_TRUE(Tagged(360, 360).save(Path("dropped.png")));
  TBitmap before;
  before.Assign(form.Image2->Picture.Bitmap());
  Drop(Path("dropped.png"));
  // The other program waits while a drop is handled: nothing is read yet.
  EXPECT_TRUE(form.Image2->Picture.Bitmap() == before);
  QApplication::processEvents();

  TBitmap picture;
  pictures->Read(File("dropped.png"), 360, 1, picture);
  EXPECT_TRUE(form.Image2->Picture.Bitmap() == picture);
  model.UsePicture(picture);
  ExpectBoardLikeModel();  // whole and framed; the blank stays where Start put it
  EXPECT_EQ(form.BlankCol, 2);
  QTest::mouseClick(start, Qt::LeftButton);
  model.Start();
  ExpectBoardLikeModel();
}

// A drag passing over the window is taken from its addresses alone, files
// on this machine: asking the file system about them (a network mount
// that hangs) would freeze the game while the pointer merely passes. What
// they name is found at the drop.
TEST_F(Pictures, ADragIsTakenFromItsAddressesAloneWithoutAskingTheFileSystem) {
  ASSERT_TRUE(QDir(folder.path()).mkdir("folder"));
  ASSERT_EQ(mkfifo(File("pipe.png").c_str(), 0600), 0);
  ASSERT_TRUE(Tagged(40, 40).save(Path("here.png")));
  const struct {
    const char* what;
    QUrl url;
    bool taken;
  } drags[] = {
      {"a picture", QUrl::fromLocalFile(Path("here.png")), true},
      // Refused at the drop, with their reasons.
      {"a folder", QUrl::fromLocalFile(Path("folder")), true},
      {"a named pipe", QUrl::fromLocalFile(Path("pipe.png")), true},
      {"a missing file", QUrl::fromLocalFile(Path("missing.png")), true},
      {"by localhost", QUrl("file://localhost" + Path("here.png")), true},
      {"a web address", QUrl("https://example.org/here.png"), false},
      {"another machine's", QUrl("sftp://example.org" + Path("here.png")), false},
      {"another machine's by a file address", QUrl("file://example.org" + Path("here.png")), false},
  };
  const NameLookups lookups;
  for (const auto& d : drags) {
    SCOPED_TRACE(d.what);
    EXPECT_EQ(DragEnterAccepted(d.url), d.taken);
  }
  EXPECT_EQ(lookups.Containing(folder.path().toStdString()), std::vector<std::string>{});
}

// A dropped name keeps its bytes, as one on the command line does: one that
// is not UTF-8 arrives percent-encoded, and opens.
TEST_F(Pictures, ADroppedNameThatIsNotUtf8Opens) {
  ASSERT_TRUE(Tagged(360, 360).save(Path("plain.png")));
  const std::string name = File("") + "/caf\xE9.png";
  ASSERT_EQ(rename(File("plain.png").c_str(), name.c_str()), 0);
  Drop(QUrl::fromEncoded("file://" + QByteArray(name.data(), qsizetype(name.size())).toPercentEncoding("/")));
  QApplication::processEvents();
  TBitmap picture;
  pictures->Read(name, 360, 1, picture);
  EXPECT_TRUE(form.Image2->Picture.Bitmap() == picture);
  unlink(name.c_str());
}

// A picture dropped that cannot be used shows its error, and play goes on.
TEST_F(Pictures, ARefusedDropIsShownAndPlayGoesOn) {
  Write("notes.txt", "not a picture\n");
  ASSERT_TRUE(QDir(folder.path()).mkdir("folder.png"));
  const struct {
    const char* name;
    const char* reason;
  } drops[] = {
      {"notes.txt", "not a picture this program can read"},
      {"folder.png", "it is a folder"},
  };
  for (const auto& d : drops) {
    SCOPED_TRACE(d.name);
    ErrorsShown shown(*this);
    const std::vector<std::string>* seen = &shown.errors;
    Drop(Path(d.name));
    QApplication::processEvents();
    ASSERT_EQ((*seen).size(), 1u);
    EXPECT_NE((*seen)[0].find(File(d.name)), std::string::npos) << (*seen)[0];
    EXPECT_NE((*seen)[0].find(d.reason), std::string::npos) << (*seen)[0];
  }
  QTest::mousePress(board, Qt::LeftButton, {}, QPoint(200, 50));
  model.Press(200, 50);
  ExpectBoardLikeModel();
}

// Whatever goes wrong while a picture is opened (from the command line,
// a drop or the dialog alike) is shown with a message, and the game keeps
// the picture it had.
TEST_F(Pictures, AnyFailureInOpeningIsShownWithAMessage) {
  struct Failing : PictureFiles {
    std::function<void()> fail;
    void Read(const std::string&, int, int, TBitmap&) const override { fail(); }
    std::vector<std::string> Patterns() const override { return {}; }
  } failing;
  form.UsePictureFiles(failing);
  const struct {
    const char* name;
    std::function<void()> fail;
    const char* message;
  } failures[] = {
      {"ours", [] { throw Exception("Cannot use 'x' as the puzzle: no."); }, "Cannot use 'x' as the puzzle: no."},
      {"the library's", [] { throw std::bad_alloc(); }, "an unexpected error occurred: std::bad_alloc"},
      {"anything else", [] { throw 42; }, "an unexpected error occurred"},
  };
  TBitmap board;
  board.Assign(form.Image1->Picture.Bitmap());
  for (const auto& f : failures) {
    SCOPED_TRACE(f.name);
    ErrorsShown shown(*this);
    const std::vector<std::string>* seen = &shown.errors;
    failing.fail = f.fail;
    delivering->Deliver([&] { form.OpenFiles({"picture.png"}); });
    ASSERT_EQ(seen->size(), 1u);
    EXPECT_EQ((*seen)[0], f.message);
    EXPECT_TRUE(form.Image1->Picture.Bitmap() == board);
  }
}

// Ctrl+O opens the dialog, whose filter takes camera names in capitals too;
// the picture chosen there becomes the puzzle.
TEST_F(Pictures, CtrlOOpensAPictureChosenInTheDialog) {
  ASSERT_TRUE(Tagged(360, 360).save(Path("CHOSEN.PNG"), "png"));
  if (!Activate()) GTEST_SKIP() << "no window can have the keyboard here";
  QString filter;
  WhenModalOpens([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr) << "no open dialog";
    filter = dialog->nameFilters().join(";;");
    dialog->setDirectory(folder.path());
    dialog->selectFile("CHOSEN.PNG");
    static_cast<QDialog*>(dialog)->accept();  // as the Open button does
  });
  QTest::keyClick(combo, Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(filter.contains("*.JPG")) << filter.toStdString();
  EXPECT_TRUE(filter.contains("*.png")) << filter.toStdString();
  TBitmap picture;
  pictures->Read(File("CHOSEN.PNG"), 360, 1, picture);
  EXPECT_TRUE(form.Image2->Picture.Bitmap() == picture);
  model.UsePicture(picture);
  ExpectBoardLikeModel();
}

// A desktop's own dialog answers with an address, which keeps a name's
// bytes as a drop's does: one that is not UTF-8 opens.
TEST_F(Pictures, ANameNotUtf8ChosenInTheDesktopDialogOpens) {
  if (!DesktopDialogInUse()) GTEST_SKIP() << "Qt's own dialog opens: it cannot show such a name";
  if (!Activate()) GTEST_SKIP() << "no window can have the keyboard here";
  ASSERT_TRUE(Tagged(360, 360).save(Path("plain.png")));
  const std::string name = File("") + "/caf\xE9.png";
  ASSERT_EQ(rename(File("plain.png").c_str(), name.c_str()), 0);
  g_desktopDialogChoice =
      QUrl::fromEncoded("file://" + QByteArray(name.data(), qsizetype(name.size())).toPercentEncoding("/"));
  ErrorsShown shown(*this);
  const std::vector<std::string>* seen = &shown.errors;
  QTest::keyClick(combo, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(*seen, std::vector<std::string>{});
  TBitmap picture;
  pictures->Read(name, 360, 1, picture);
  EXPECT_TRUE(form.Image2->Picture.Bitmap() == picture);
  unlink(name.c_str());
}

// Ctrl+O is no event of a control's, yet what fails in it is shown like a
// failing handler, and play goes on.
TEST_F(Pictures, ACtrlOThatFailsIsShownAndPlayGoesOn) {
  struct Unlisted : PictureFiles {
    void Read(const std::string&, int, int, TBitmap&) const override {}
    std::vector<std::string> Patterns() const override { throw Exception("the readers could not be listed"); }
  } unlisted;
  form.UsePictureFiles(unlisted);
  if (!Activate()) GTEST_SKIP() << "no window can have the keyboard here";
  ErrorsShown shown(*this);
  const std::vector<std::string>* seen = &shown.errors;
  WhenModalOpens([](QWidget* modal) { EXPECT_EQ(modal, nullptr) << "a dialog opened"; });
  QTest::keyClick(combo, Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(seen->size(), 1u);
  EXPECT_EQ((*seen)[0], "the readers could not be listed");
  QTest::mouseClick(start, Qt::LeftButton);
  model.Start();
  QTest::mousePress(board, Qt::LeftButton, {}, QPoint(300, 200));
  model.Press(300, 200);
  ExpectBoardLikeModel();
}

TEST_F(Pictures, TheOpenDialogShowsUpperCaseNamesToo) {
  const std::vector<std::string> patterns = form.OpenDialog.Patterns();
  for (const char* pattern : {"*.png", "*.PNG", "*.jpg", "*.JPG", "*.jpeg", "*.JPEG"})
    EXPECT_NE(std::find(patterns.begin(), patterns.end(), pattern), patterns.end()) << pattern;
}

}  // namespace
