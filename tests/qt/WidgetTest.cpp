// The real widgets under Qt's offscreen platform, driven with QTest's mouse
// and key events.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QBackingStore>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "gui/qt/ErrorBox.h"
#include "tests/qt/WindowFixture.h"
#include "tests/support/ExpectedTexts.h"

namespace {

TEST_F(Window, StartsWithTheFramedPictureAndEveryControl) {
  ASSERT_TRUE(board && tile && combo && start);
  EXPECT_EQ(window->windowTitle().toStdString(), ExpectedText("caption"));
  EXPECT_EQ(window->size(), QSize(765, 700));
  EXPECT_EQ(board->geometry(), QRect(24, 24, 360, 360));
  EXPECT_EQ(tile->geometry(), QRect(408, 136, 105, 105));
  EXPECT_FALSE(window->findChild<QWidget*>("Image2")->isVisible());
  EXPECT_EQ(combo->geometry(), QRect(32, 400, 145, 21));
  EXPECT_FALSE(combo->isEditable());
  EXPECT_EQ(combo->currentText(), "3 x 3");
  EXPECT_EQ(combo->count(), 7);
  EXPECT_EQ(start->text(), "Start");
  EXPECT_EQ(start->geometry(), QRect(200, 400, 75, 25));
  QWidget* next = combo->nextInFocusChain();  // tab order: the list, then the button
  while (next != combo && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
  EXPECT_EQ(next, start);
  ExpectBoardLikeModel();
  // No picture yet: the tile control shows only the window behind it, in
  // the desktop's colour for a window.
  TBitmap shown;
  Shown(tile, shown);
  const QColor face = QApplication::palette().color(QPalette::Window);
  EXPECT_EQ(shown.Pixel(50, 50), RGB(face.red(), face.green(), face.blue()));
}

// The window's system colours are the desktop's, and follow its theme while
// the game runs: a dark theme gives a dark window with light text. The
// game's own colours (the pictures, the white frame, the black blank) stay.
TEST_F(Window, TheWindowFollowsTheDesktopsColoursAndTheBoardKeepsItsOwn) {
  QTest::mouseClick(start, Qt::LeftButton);
  model.Start();
  const QPalette light = QApplication::palette();
  QPalette dark = light;
  dark.setColor(QPalette::Window, QColor(0x20, 0x22, 0x25));
  dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEC));
  QApplication::setPalette(dark);
  QApplication::processEvents();
  TBitmap shown;
  Shown(window.get(), shown);
  EXPECT_EQ(shown.Pixel(5, 5), RGB(0x20, 0x22, 0x25)) << "the window's own face";
  EXPECT_EQ(window->palette().color(QPalette::WindowText), QColor(0xEE, 0xEE, 0xEC));
  ExpectBoardLikeModel();
  QApplication::setPalette(light);
}

// Every size of the icon we draw, so that no desktop magnifies a small one.
TEST_F(Window, TheWindowIconComesInEverySize) {
  QApplication::processEvents();  // the icon comes once the window is shown
  const QList<QSize> sizes = window->windowIcon().availableSizes();
  for (int side : {16, 32, 48, 64, 128, 256}) EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
}

TEST_F(Window, PickingASizeWithTheKeyboardRedrawsTheBoard) {
  combo->setFocus();
  for (int i = 0; i < 4; ++i) QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(combo->currentText(), "8 x 8");
  EXPECT_EQ(form.GridSize, 8);
  model.PickSize(4);
  ExpectBoardLikeModel();
  TBitmap shown;
  Shown(board, shown);
  for (int x : {44, 45, 89, 90, 134, 135}) EXPECT_EQ(shown.Pixel(x, 200), clWhite) << x;
}

TEST_F(Window, PickingASizeWithTheMouseRedrawsTheBoard) {
  QTest::mouseClick(combo, Qt::LeftButton);
  QAbstractItemView* list = combo->view();
  ASSERT_TRUE(list->isVisible());
  // The list ignores a release that comes too soon after it opened.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  const QRect item = list->visualRect(combo->model()->index(6, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
  EXPECT_EQ(combo->currentText(), "10 x 10");
  EXPECT_EQ(form.GridSize, 10);
  model.PickSize(6);
  ExpectBoardLikeModel();
}

TEST_F(Window, StartAndPressesPlayOnTheBoard) {
  QTest::mouseClick(start, Qt::LeftButton);
  model.Start();
  ExpectBoardLikeModel();
  TBitmap shown;
  Shown(tile, shown);
  EXPECT_EQ(shown.Pixel(0, 0), clWhite);
  EXPECT_EQ(shown.Pixel(50, 50), clBlack);
  EXPECT_EQ(shown.Pixel(104, 104), clBlack);  // a 120-pixel tile, cut to 105

  const struct {
    int x, y;
    Qt::MouseButton button;
  } presses[] = {
      {130, 300, Qt::LeftButton}, {130, 130, Qt::RightButton}, {10, 10, Qt::LeftButton}, {250, 130, Qt::MiddleButton}};
  for (const auto& p : presses) {
    QTest::mousePress(board, p.button, {}, QPoint(p.x, p.y));
    QTest::mouseRelease(board, p.button, {}, QPoint(p.x, p.y));
    model.Press(p.x, p.y);
    ExpectBoardLikeModel();
  }
  EXPECT_EQ(form.BlankCol, 2);
  EXPECT_EQ(form.BlankRow, 1);
}

// Records the areas the board is asked to paint.
class PaintLog : public QObject {
 public:
  QRegion painted;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

// What the screen shows of the board, read from the window's backing store,
// the image the window system shows: nothing is painted again for it, so a
// stale area stays visible. (Wayland lets no client grab the screen.)
void OnScreen(QWidget* window, QWidget* board, TBitmap& out) {
  const QPoint at = board->mapTo(window, QPoint(0, 0));
  const auto* image = dynamic_cast<const QImage*>(window->backingStore()->paintDevice());
  ASSERT_NE(image, nullptr) << "the backing store is no image";
  ToBitmap(image->copy(QRect(at, board->size())), out);
}

// A move repaints the two cells it changed, and no more than it must: what
// the screen shows then equals the board, with no full repaint in between.
TEST_F(Window, AMoveRepaintsItsTwoCellsOnly) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QTest::mouseClick(start, Qt::LeftButton);
  model.Start();
  // Whatever Start repaints (its cell, the keyboard's frame, the window's
  // first exposure) is done before the log begins: events until a tenth of
  // a second passes with no painting.
  const QDeadlineTimer deadline(5000);
  for (int quiet = 0; quiet < 5 && !deadline.hasExpired();) {
    PaintLog settling;
    board->installEventFilter(&settling);
    QTest::qWait(20);
    board->removeEventFilter(&settling);
    quiet = settling.painted.isEmpty() ? quiet + 1 : 0;
  }
  PaintLog log;
  board->installEventFilter(&log);
  QTest::mousePress(board, Qt::LeftButton, {}, QPoint(130, 300));  // cell (1, 2) into (2, 2)
  model.Press(130, 300);
  const QRect left(120, 240, 119, 119), went(240, 240, 119, 119);
  // The checks below say which cell is missing, if one is.
  (void)QTest::qWaitFor([&] { return log.painted.contains(left) && log.painted.contains(went); }, 5000);
  QApplication::processEvents();  // a full repaint queued behind would show now
  board->removeEventFilter(&log);
  EXPECT_TRUE(log.painted.contains(left)) << "the cell the piece left";
  EXPECT_TRUE(log.painted.contains(went)) << "the cell the piece went to";
  EXPECT_FALSE(log.painted.intersects(QRect(0, 0, 360, 239))) << "cells the move did not touch";
  TBitmap shown, expected;
  OnScreen(window.get(), board, shown);
  model.Render(expected);
  EXPECT_TRUE(shown == expected) << "the screen differs from the board";
}

// A failing handler is reported and the window goes on working.
TEST_F(Window, AHandlerThatThrowsIsShownAndPlayGoesOn) {
  ErrorsShown shown(*this);
  const std::vector<std::string>* seen = &shown.errors;
  form.Button1->OnClick = [](TObject*) { throw Exception("the tile could not be made"); };
  QTest::mouseClick(start, Qt::LeftButton);
  ASSERT_EQ((*seen).size(), 1u);
  EXPECT_EQ((*seen)[0], "the tile could not be made");
  QTest::mousePress(board, Qt::LeftButton, {}, QPoint(200, 50));
  model.Press(200, 50);
  ExpectBoardLikeModel();
}

// What a screen reader is told of the board is the game's own words: a
// failure in working them out is shown as a failing handler is.
TEST_F(Window, AFailingDescriptionIsShownAndPlayGoesOn) {
  ErrorsShown shown(*this);
  const std::vector<std::string>* seen = &shown.errors;
  form.Image1->AccessibleDescription = []() -> std::string { throw Exception("no words for the board"); };
  QTest::mouseClick(start, Qt::LeftButton);
  model.Start();
  ASSERT_EQ(seen->size(), 1u);
  EXPECT_EQ((*seen)[0], "no words for the board");
  ExpectBoardLikeModel();
}

// An error box shows its text as it is: a file's name is no markup, and a
// screen reader hears it whole. The game's window owns the box, also when
// no window is active (a drop from another program).
TEST_F(Window, AnErrorBoxShowsItsTextAsItIs) {
  QWidget other;  // another window of the program, the active one
  other.show();
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
  QApplication::setActiveWindow(&other);
#else
  other.activateWindow();
#endif
  for (const QString name : {"<b>x</b>.png", "<img src=\"y.png\">.png"}) {
    SCOPED_TRACE(name.toStdString());
    const QString message = "Cannot use '" + name + "' as the puzzle: it is not a picture this program can read.";
    QString heard;
    const QWidget* owner = nullptr;
    WhenModalOpens([&](QWidget* modal) {
      ASSERT_NE(modal, nullptr) << "no error box";
      owner = modal->parentWidget();
      auto* label = modal->findChild<QLabel*>("qt_msgbox_label");
      ASSERT_NE(label, nullptr);
      heard = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
    });
    ShowErrorBox(message);
    EXPECT_EQ(heard.toStdString(), message.toStdString());
    // The game's window owns it whichever window is active: a drop from a
    // file manager leaves that one active.
    EXPECT_EQ(owner, window.get());
  }
}

}  // namespace
