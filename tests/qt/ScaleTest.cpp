// The board on screens of more pixels. ctest runs these at several scales
// (QT_SCALE_FACTOR), and with two screens of different scales; each test
// reads the scale it is given and skips where it has nothing to check.
// At a whole scale the board shows its device pixels one to one; at a
// fractional one, scaled by area.

#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <cmath>

#include "gui/raster/AreaScale.h"
#include "gui/services/ScreenDetail.h"
#include "tests/qt/WindowFixture.h"
#include "tests/support/FrameLines.h"
#include "tests/support/RefusedAllocations.h"

namespace {

bool Whole(qreal ratio) { return ratio == std::floor(ratio); }

// A picture of |side| pixels a side that tells its pixels apart: no two
// neighbours alike.
QImage Speckled(int side) {
  QImage image(side, side, QImage::Format_RGB888);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u;
      h = (h ^ (h >> 13)) * 1274126177u;
      image.setPixel(x, y, qRgb(int(h & 0xFF), int((h >> 8) & 0xFF), int((h >> 16) & 0xFF)));
    }
  return image;
}

// |image|, whose sides are k times |side|, as a bitmap of that detail.
void AtDetail(const QImage& image, int k, TBitmap& out) {
  out.SetSize(0, 0);
  out.SetDetail(k);
  out.SetSize(image.width() / k, image.height() / k);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      std::uint8_t* p = out.Scanline(y) + x * 3;
      p[0] = std::uint8_t(qBlue(c)), p[1] = std::uint8_t(qGreen(c)), p[2] = std::uint8_t(qRed(c));
    }
}

class Scale : public Window {
 protected:
  // Opens |image| as the player would, through the picture reader.
  void Open(const QImage& image) {
    const QString path = folder.filePath("picture.png");
    ASSERT_TRUE(image.save(path));
    form.OpenFiles({path.toStdString()});
  }
  // Picks a size with the keyboard, as a player would.
  void Pick(int item) {
    combo->setFocus();
    while (combo->currentIndex() < item) QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > item) QTest::keyClick(combo, Qt::Key_Up);
    model.PickSize(item);
  }
  void Press(int x, int y) {
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(x, y));
    model.Press(x, y);
  }

  QTemporaryDir folder;
  TBitmap picture;
};

TEST_F(Scale, AtAWholeScaleTheBoardShowsItsOwnDevicePixels) {
  if (!Whole(Ratio())) GTEST_SKIP() << "a fractional scale, " << Ratio();
  const int k = Detail();
  // The built-in picture, drawn for this detail.
  ASSERT_EQ(form.Image2->Picture.Bitmap().Detail(), k);
  ExpectBoardLikeModel();

  // A picture of exactly k x 360 a side comes through pixel for pixel.
  const QImage image = Speckled(360 * k);
  Open(image);
  AtDetail(image, k, picture);
  ASSERT_TRUE(form.Image2->Picture.Bitmap() == picture);
  model.UsePicture(picture);
  ExpectBoardLikeModel();

  QTest::mouseClick(start, Qt::LeftButton);
  model.Start();
  ExpectBoardLikeModel();
  for (const QPoint at : {QPoint(200, 300), QPoint(200, 200), QPoint(60, 200), QPoint(359, 200)}) {
    SCOPED_TRACE(::testing::Message() << "a press at " << at.x() << ", " << at.y());
    Press(at.x(), at.y());
    ExpectBoardLikeModel();
  }
  board->setFocus();
  for (const auto& [key, direction] : {std::pair{Qt::Key_Up, 'U'}, std::pair{Qt::Key_Right, 'R'}}) {
    QTest::keyClick(board, key);
    model.Arrow(direction);
    ExpectBoardLikeModel();
  }
  Pick(2);
  ExpectBoardLikeModel();
  QTest::mouseClick(start, Qt::LeftButton);
  model.Start();
  Press(300, 250);
  ExpectBoardLikeModel();
}

// The grab of a black picture's board holds each frame line's white.
TEST_F(Scale, AtAFractionalScaleEveryFrameLineCarriesTheSameWhite) {
  if (Whole(Ratio())) GTEST_SKIP() << "a whole scale, " << Ratio();
  const qreal ratio = Ratio();
  Open(QImage(360 * Detail(), 360 * Detail(), QImage::Format_RGB888));  // black: a new image's pixels are 0
  ASSERT_EQ(form.Image2->Picture.Bitmap().Detail(), Detail());
  for (int item = 0; item < 7; ++item) {
    Pick(item);
    SCOPED_TRACE(combo->currentText().toStdString());
    QApplication::processEvents();
    const QImage shown = board->grab().toImage();
    ExpectEveryFrameLineCarriesItsWhite(form.GridSize, ratio, shown.width(),
                                        [&](int x, int y) { return qRed(shown.pixel(x, y)); });
  }
}

// Painting at a fractional scale makes the scaled picture it shows. When
// memory runs out for that, the picture is still painted, by Qt's own
// scaling, and nothing is thrown into Qt's event loop. Once memory is there
// again, the picture is as the model says.
TEST_F(Scale, PaintingWithoutMemoryThrowsNothingIntoQtsLoop) {
  if (Whole(Ratio())) GTEST_SKIP() << "a whole scale, " << Ratio();
  QTest::mouseClick(start, Qt::LeftButton);
  QApplication::processEvents();  // the blank tile, 120 a side, painted
  Pick(1);
  QTest::mouseClick(start, Qt::LeftButton);  // a tile of 90: painted, its scaled picture is made anew
  {
    // Rows of at least 32 KB: the scaled tile's, none of Qt's own.
    const RefuseLargeAllocations refuse(32 * 1024);
    EXPECT_NO_THROW(tile->repaint());
    EXPECT_TRUE(refuse.Refused()) << "the scaled tile was made without asking for memory";
  }
  tile->update();
  QApplication::processEvents();
  TBitmap shown, like, scaled, tileModel;
  Shown(tile, shown);
  model.PickSize(1);
  model.Start();
  model.RenderTile(tileModel);
  Magnified(tileModel, Detail(), like);
  const int side = DeviceLength(tileModel.Width(), Ratio());  // the tile's device pixels
  scaled.SetSize(side, side);
  ScaleArea(like, side, side, {0, 0, side, side}, scaled.Scanline(0), scaled.Pitch());
  int differing = 0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) differing += shown.Pixel(x, y) != scaled.Pixel(x, y);
  EXPECT_EQ(differing, 0) << "the tile after memory came back";
}

// A picture that would be wider than the largest bitmap once scaled (one
// held at less detail than the screen's) is shown all the same: its
// scaled copy cannot be made, and nothing is thrown into Qt's loop.
TEST_F(Scale, APictureTooWideToScaleThrowsNothingIntoQtsLoop) {
  if (Whole(Ratio())) GTEST_SKIP() << "a whole scale, " << Ratio();
  TBitmap& picture = form.Image1->Picture.Bitmap();
  picture.SetDetail(1);
  picture.SetSize(TBitmap::kMaxSide, 3);
  EXPECT_NO_THROW(board->grab());
}

// A picture with detail of its own keeps it: neighbouring device pixels
// differ, where a magnified 360 x 360 picture repeats its pixels.
TEST_F(Scale, AtAFractionalScaleThePictureIsNotMadeOfBlocks) {
  if (Whole(Ratio())) GTEST_SKIP() << "a whole scale, " << Ratio();
  Open(Speckled(360 * Detail()));
  QApplication::processEvents();
  const QImage shown = board->grab().toImage();
  int same = 0, pairs = 0;
  // Inside the first cell, clear of its frame.
  for (int y = 10; y < 100; ++y)
    for (int x = 10; x < 100; ++x, ++pairs) same += shown.pixel(x, y) == shown.pixel(x + 1, y);
  EXPECT_LT(same, pairs / 20) << same << " of " << pairs << " neighbours alike";
}

// With two screens of different scales: moving the window between them
// keeps every piece in its place, and play goes on. A screen of more
// detail raises the pictures' detail; one of less lowers nothing, and
// the board is painted scaled down by area.
TEST_F(Scale, MovingToAScreenOfAnotherScaleLosesNoPiece) {
  QList<QScreen*> screens = QGuiApplication::screens();
  if (screens.size() < 2 || screens[0]->devicePixelRatio() == screens[1]->devicePixelRatio())
    GTEST_SKIP() << "one scale of screen";
  // The plainer screen first, whatever order the platform lists them in.
  if (screens[0]->devicePixelRatio() > screens[1]->devicePixelRatio()) std::swap(screens[0], screens[1]);
  // Moves the window and waits until its pictures have at least the detail
  // of the scale the window now has, which it gives.
  auto moveTo = [&](QScreen* screen) {
    window->windowHandle()->setScreen(screen);
    window->move(screen->geometry().topLeft() + QPoint(20, 20));
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const int detail = Detail();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.Image1->Picture.Bitmap().Detail() >= detail; }, 2000))
        << "the pictures did not follow the screen";
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    return detail;
  };
  // What a screen of |detail| shows of the model's board: its pixels
  // scaled by area to that screen's.
  auto expectShown = [&](int detail) {
    QApplication::processEvents();
    TBitmap shown, scaled, expected;
    Shown(board, shown);
    scaled.Assign(model.Board());
    ChangeDetail(scaled, detail);
    DeviceBitmap(scaled, expected);
    EXPECT_TRUE(shown == expected) << "the board differs from the model";
  };
  const int first = moveTo(screens[0]);
  const int second = moveTo(screens[1]);
  // Qt 6.8's offscreen platform keeps a window at its first scale on any
  // screen: nothing changes that this could check.
  if (second == first) GTEST_SKIP() << "the window keeps its scale on the other screen";
  moveTo(screens[0]);
  // The model starts from the picture as the window holds it now.
  picture.Assign(form.Image2->Picture.Bitmap());
  ASSERT_GE(picture.Detail(), first);
  model.UsePicture(picture);
  QTest::mouseClick(start, Qt::LeftButton);
  model.Start();
  Press(200, 300);
  Press(200, 200);
  {
    SCOPED_TRACE("on the first screen");
    expectShown(first);
  }

  ASSERT_EQ(moveTo(screens[1]), second);
  const int held = form.Image1->Picture.Bitmap().Detail();
  EXPECT_GE(held, second);
  // The model plays the same moves again on the picture at the pictures'
  // detail, its pixels repeated whole: the board must show just that.
  ChangeDetail(picture, held);
  model.UsePicture(picture);
  model.Start();
  model.Press(200, 300);
  model.Press(200, 200);
  {
    SCOPED_TRACE("moved to the second screen");
    expectShown(second);
  }

  // Play goes on, and a size pick resets there.
  Press(100, 200);
  {
    SCOPED_TRACE("a press there");
    expectShown(second);
  }
  Pick(1);
  {
    SCOPED_TRACE("a size picked there");
    expectShown(second);
  }
  moveTo(screens[0]);
  EXPECT_EQ(form.Image1->Picture.Bitmap().Detail(), held) << "a screen of less detail lowered the pictures'";
  {
    SCOPED_TRACE("back on the first screen");
    expectShown(first);
  }
}

}  // namespace

namespace {

// Before Qt 6.6 no event tells a window that the scale of its own screen
// changed; the screen's DPI signals do, and the window's pictures are
// brought to the screen's detail again on each. The signals are sent here
// by hand: no platform here changes a screen's scale while it runs. So that
// only the signal can bring a form to the screen's detail, each signal has
// a form of its own, made at detail 1, whose follow on being shown is
// counted but not run.
TEST(ScreenFollowing, TheScreensOwnScaleSignalsAreFollowed) {
  const struct {
    const char* name;
    void (*send)(QScreen*);
  } changes[] = {
      {"logical DPI", [](QScreen* s) { Q_EMIT s->logicalDotsPerInchChanged(192); }},
      {"physical DPI", [](QScreen* s) { Q_EMIT s->physicalDotsPerInchChanged(192); }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.name);
    QWidget window;
    TComponent owner;
    TForm form(&owner);
    TImage* image = form.Adopt(std::make_unique<TImage>());
    image->Picture.Bitmap().SetSize(30, 20);
    int asked = 0;
    bool run = false;
    FollowScreenDetail(window, form, [&](const std::function<void()>& handler) {
      ++asked;
      if (run) handler();
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked > 0; }, 2000)) << "not followed when shown";
    const int detail = DetailForRatio(window.devicePixelRatioF());
    if (detail == 1) GTEST_SKIP() << "the screen has the detail a new form starts at: nothing to follow";
    ASSERT_EQ(form.ScreenDetail(), 1);
    QScreen* screen = window.screen();
    ASSERT_NE(screen, nullptr);
    asked = 0;
    run = true;
    change.send(screen);
    EXPECT_TRUE(QTest::qWaitFor([&] { return asked == 1; }, 2000)) << "a change of scale was not followed";
    EXPECT_EQ(form.ScreenDetail(), detail);
    EXPECT_EQ(image->Picture.Bitmap().Detail(), detail);
    EXPECT_EQ(image->Picture.Bitmap().Width(), 30) << "the picture lost its size";
  }
}

}  // namespace
