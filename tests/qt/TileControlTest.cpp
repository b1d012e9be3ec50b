// The blank tile's control as the window system shows it, every device
// pixel of it: the tile at its top-left corner, cut to the control, and the
// window's face wherever the tile does not reach. ctest runs these at every
// scale the board is tested at, whole and fractional.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QPalette>
#include <cmath>
#include <functional>
#include <random>
#include <sstream>

#include "gui/raster/AreaScale.h"
#include "tests/qt/WindowFixture.h"
#include "tests/support/TestSeed.h"

namespace {

class TileControl : public Window {
 public:
  // The device pixels that lie wholly in the control, along a side.
  int ControlSide() const { return static_cast<int>(std::floor(tile->width() * Ratio() + 1e-6)); }

  void Start() {
    QTest::mouseClick(start, Qt::LeftButton);
    model.Start();
    LetItPaint();
  }
  // Picks a size with the keyboard, as a player would.
  void Pick(int item) {
    combo->setFocus();
    while (combo->currentIndex() < item) QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > item) QTest::keyClick(combo, Qt::Key_Up);
    model.PickSize(item);
    LetItPaint();
  }
  void Press(int x, int y) {
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(x, y));
    model.Press(x, y);
    LetItPaint();
  }

 protected:
  // Lets the window paint what an action changed before the next comes, as
  // a player's pace does: repaints asked for together are merged, and one
  // that covered the whole control would hide what a later one missed.
  static void LetItPaint() { QTest::qWait(30); }

  // What the window system shows of the control, read from the window's
  // backing store: nothing is painted again for it, so whatever a repaint
  // missed stays in view.
  void OnScreen(TBitmap& out) const {
    const auto* image = dynamic_cast<const QImage*>(window->backingStore()->paintDevice());
    ASSERT_NE(image, nullptr) << "the backing store is no image";
    const QPoint at = tile->mapTo(window.get(), QPoint(0, 0));
    const QPoint device(static_cast<int>(std::lround(at.x() * Ratio())),
                        static_cast<int>(std::lround(at.y() * Ratio())));
    ToBitmap(image->copy(QRect(device, QSize(ControlSide(), ControlSide()))), out);
  }

  // What the control should show, from the model alone: the window's face,
  // with the model's tile over its top-left corner, at the screen's detail,
  // and at a fractional scale scaled by area to the device pixels it covers.
  void Expected(TBitmap& out) const {
    const QColor face = window->palette().color(QPalette::Window);
    out.SetSize(0, 0);
    out.SetSize(ControlSide(), ControlSide());
    Fill(out, RGB(face.red(), face.green(), face.blue()));
    TBitmap logical, magnified, device;
    model.RenderTile(logical);
    if (logical.Width() == 0) return;  // no tile yet: all face
    Magnified(logical, Detail(), magnified);
    if (Ratio() == Detail()) {
      DeviceBitmap(magnified, device);
    } else {
      const int side = DeviceLength(logical.Width(), Ratio());
      device.SetSize(side, side);
      ScaleArea(magnified, side, side, {0, 0, side, side}, device.Scanline(0), device.Pitch());
    }
    for (int y = 0; y < std::min(device.Height(), out.Height()); ++y)
      for (int x = 0; x < std::min(device.Width(), out.Width()); ++x) out.SetPixel(x, y, device.Pixel(x, y));
  }

  // Waits for the window to show what the model says, then says where it
  // does not.
  void ExpectControlLikeModel(const std::string& after) {
    TBitmap shown, expected;
    Expected(expected);
    (void)QTest::qWaitFor(
        [&] {
          OnScreen(shown);
          return shown == expected;
        },
        1000);
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < expected.Height(); ++y)
      for (int x = 0; x < expected.Width(); ++x)
        if (shown.Width() != expected.Width() || shown.Pixel(x, y) != expected.Pixel(x, y)) {
          if (differing++ == 0) firstX = x, firstY = y;
        }
    EXPECT_EQ(differing, 0) << "after " << after << ", at scale " << Ratio() << ": " << differing
                            << " device pixels of the blank tile's control differ, the first at (" << firstX << ", "
                            << firstY << ")";
  }
};

// A dark desktop theme, as the window's own colours test sets it.
QPalette Dark() {
  QPalette dark = QApplication::palette();
  dark.setColor(QPalette::Window, QColor(0x20, 0x22, 0x25));
  dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEC));
  return dark;
}

struct PathCase {
  const char* name;
  bool dark;
  std::function<void(TileControl&)> play;
};

void PrintTo(const PathCase& path, std::ostream* out) { *out << path.name; }

class TileControlPaths : public TileControl, public ::testing::WithParamInterface<PathCase> {};

TEST_P(TileControlPaths, ShowsTheTileAndTheFaceWhereItDoesNotReach) {
  const QPalette light = QApplication::palette();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  if (GetParam().dark) {
    QApplication::setPalette(Dark());
    QTest::qWait(100);  // the whole window repainted in the theme's colours before play begins
  }
  GetParam().play(*this);
  ExpectControlLikeModel(GetParam().name);
  QApplication::setPalette(light);
}

INSTANTIATE_TEST_SUITE_P(
    , TileControlPaths,
    ::testing::Values(
        PathCase{"BeforeAnyStart", false, [](TileControl&) {}},
        // A 120-pixel tile, shown cut to 105.
        PathCase{"StartAt3x3", false, [](TileControl& t) { t.Start(); }},
        // The 36-pixel tile after the 120-pixel one: the old tile's black
        // and white edge stayed right of and below it.
        PathCase{"StartAt10x10AfterALargerTile", false, [](TileControl& t) { t.Start(), t.Pick(6), t.Start(); }},
        // A press before any Start makes a fresh tile of the control's
        // size, all black; 4 x 4's is 90 pixels.
        PathCase{"StartAt4x4AfterAFreshTile", false, [](TileControl& t) { t.Press(130, 50), t.Pick(1), t.Start(); }},
        // 8 x 8's 45-pixel tile after 4 x 4's: its white edge stayed.
        PathCase{"StartAt8x8AfterALargerTile", false,
                 [](TileControl& t) { t.Press(130, 50), t.Pick(1), t.Start(), t.Pick(4), t.Start(); }},
        // In a dark theme the face is the theme's.
        PathCase{"DarkBeforeAnyStart", true, [](TileControl&) {}},
        PathCase{"DarkStartAt10x10AfterALargerTile", true, [](TileControl& t) { t.Start(), t.Pick(6), t.Start(); }}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

// Sizes, Starts and presses at random, the control checked after each.
TEST_F(TileControl, RandomPlayShowsTheTileAndTheFace) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  const unsigned seed = TestSeed();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  const auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  for (int turn = 0; turn < 40 && !HasFailure(); ++turn) {
    std::ostringstream did;
    switch (below(4)) {
      case 0: {
        int item = below(6);
        if (item >= combo->currentIndex()) ++item;  // another item: the list only reports a change
        Pick(item);
        did << "picking item " << item;
        break;
      }
      case 1:
        Start();
        did << "Start";
        break;
      default: {
        const int x = below(360), y = below(360);
        Press(x, y);
        did << "a press at (" << x << ", " << y << ")";
      }
    }
    ExpectControlLikeModel("turn " + std::to_string(turn) + ", " + did.str());
  }
}

}  // namespace
