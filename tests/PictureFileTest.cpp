// Your own pictures: read with Qt's readers, turned upright, cut to the
// centre square and scaled; dropped on the window; refused with a clear
// message, and nothing changed, when they cannot be used.

#include <unistd.h>

#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "gui/qt/PictureFile.h"
#include "tests/WindowFixture.h"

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

class Pictures : public Window {
 protected:
  QString Path(const char* name) const { return folder.filePath(name); }
  std::string File(const char* name) const { return QFile::encodeName(Path(name)).toStdString(); }
  void Write(const char* name, const QByteArray& bytes) {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QTemporaryDir folder;
};

TEST_F(Pictures, ASquarePictureOfTheBoardsSizeIsTakenPixelForPixel) {
  const QImage image = Tagged(360, 360);
  ASSERT_TRUE(image.save(Path("square.png")));
  TBitmap read;
  ReadPictureFile(File("square.png"), 360, read);
  ASSERT_EQ(read.Width(), 360);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{359, 0}, std::pair{17, 250}, std::pair{359, 359}})
    EXPECT_EQ(read.Pixel(x, y), At(image, x, y)) << x << "," << y;
}

TEST_F(Pictures, ALandscapeIsCutToItsCentreAndScaled) {
  // 90 x 30: the centre square is columns 30 to 59, drawn three times larger.
  QImage image(90, 30, QImage::Format_RGB888);
  image.fill(qRgb(255, 0, 0));
  for (int y = 0; y < 30; ++y)
    for (int x = 30; x < 60; ++x) image.setPixel(x, y, qRgb(0, 0, 255));
  ASSERT_TRUE(image.save(Path("wide.png")));
  TBitmap read;
  ReadPictureFile(File("wide.png"), 360, read);
  EXPECT_EQ(read.Width(), 360);
  EXPECT_EQ(read.Height(), 360);
  EXPECT_EQ(read.Pixel(5, 5), RGB(0, 0, 255));
  EXPECT_EQ(read.Pixel(354, 354), RGB(0, 0, 255));
}

TEST_F(Pictures, ATurnedPhotoIsPutUpright) {
  // Stored 80 x 40 with red on the left; the orientation tag turns it a
  // quarter clockwise, so upright it is 40 x 80 with red at the top.
  QImage image(80, 40, QImage::Format_RGB888);
  image.fill(qRgb(0, 0, 255));
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
  QImageWriter writer(Path("turned.jpg"), "jpeg");
  writer.setTransformation(QImageIOHandler::TransformationRotate90);
  ASSERT_TRUE(writer.write(image)) << writer.errorString().toStdString();
  TBitmap read;
  ReadPictureFile(File("turned.jpg"), 360, read);
  // The centre square of the upright picture runs from red (top) to blue.
  EXPECT_GT(RedOf(read.Pixel(180, 10)), 200);
  EXPECT_GT(BlueOf(read.Pixel(180, 350)), 200);
}

TEST_F(Pictures, ADroppedPictureBecomesThePuzzle) {
  QTest::mouseClick(start, Qt::LeftButton);
  model.Start();
  const QImage image = Tagged(360, 360);
  ASSERT_TRUE(image.save(Path("dropped.png")));
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(Path("dropped.png"))});
  QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &drop);

  TBitmap picture;
  ReadPictureFile(File("dropped.png"), 360, picture);
  EXPECT_TRUE(form.Image2->Picture.Bitmap() == picture);
  model.UsePicture(picture);
  ExpectBoardLikeModel();  // whole and framed; the blank stays where Start put it
  EXPECT_EQ(form.BlankCol, 2);
  QTest::mouseClick(start, Qt::LeftButton);
  model.Start();
  ExpectBoardLikeModel();
}

// A PNG chunk: length, type, data and the checksum of type and data.
QByteArray Chunk(const char* type, const QByteArray& data) {
  QByteArray body = QByteArray(type, 4) + data;
  quint32 c = 0xFFFFFFFF;
  for (char byte : body) {
    c ^= quint8(byte);
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
  }
  auto big = [](quint32 v) {
    return QByteArray().append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
  };
  return big(quint32(data.size())) + body + big(~c);
}

// A small PNG that claims |w| x |h| pixels.
QByteArray ClaimingPng(quint32 w, quint32 h) {
  QByteArray header;
  for (quint32 v : {w, h}) header.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
  header.append("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", QByteArray(2000, 'x')) +
         Chunk("IEND", {});
}

TEST_F(Pictures, FilesThatCannotBeUsedAreRefusedAndChangeNothing) {
  ASSERT_TRUE(Tagged(50, 50).save(Path("whole.png")));
  QFile whole(Path("whole.png"));
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  const QByteArray png = whole.readAll();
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

  const struct {
    const char* name;
    const char* reason;
  } refused[] = {
      {"missing.png", "there is no such file"}, {"folder.png", "it is a folder"},
      {"locked.png", "cannot be read"},         {"notes.txt", "not a picture"},
      {"cut.png", "damaged or cut short"},      {"spoiled.png", "damaged or cut short"},
      {"empty.png", "the file is empty"},       {"huge.png", "30000 x 30000 pixels, more than can be read safely"},
  };
  QTest::mouseClick(start, Qt::LeftButton);
  model.Start();
  TBitmap picture, board;
  picture.Assign(form.Image2->Picture.Bitmap());
  board.Assign(form.Image1->Picture.Bitmap());
  for (const auto& r : refused) {
    SCOPED_TRACE(r.name);
    if (std::string(r.name) == "locked.png" && geteuid() == 0) continue;  // root reads any file
    try {
      OpenPicture(form, File(r.name));
      ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
      EXPECT_NE(e.Message().find(File(r.name)), std::string::npos) << e.Message();
      EXPECT_NE(e.Message().find(r.reason), std::string::npos) << e.Message();
    }
    EXPECT_TRUE(form.Image2->Picture.Bitmap() == picture);
    EXPECT_TRUE(form.Image1->Picture.Bitmap() == board);
  }
}

// A picture dropped that cannot be used shows its error, and play goes on.
TEST_F(Pictures, ARefusedDropIsShownAndPlayGoesOn) {
  ErrorsShown shown(*this);
  const std::vector<std::string>* seen = &shown.errors;
  Write("notes.txt", "not a picture\n");
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(Path("notes.txt"))});
  QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &enter);
  QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &drop);
  ASSERT_EQ((*seen).size(), 1u);
  EXPECT_NE((*seen)[0].find("notes.txt"), std::string::npos);
  QTest::mousePress(board, Qt::LeftButton, {}, QPoint(200, 50));
  model.Press(200, 50);
  ExpectBoardLikeModel();
}

}  // namespace
