// The whole game by keyboard, on the real widgets: every arrow is checked
// against the model's press of the cell it names.

#include <QAccessible>
#include <QTest>
#include <QWheelEvent>
#include <cstdlib>

#include "tests/qt/WindowFixture.h"

namespace {

struct ArrowCase {
  const char* name;
  std::function<void(TForm1&, BoardModel&)> setUp;  // given alike to the window and the model
  friend void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.name; }
};

void Pick(TForm1& form, BoardModel& model, int item) {
  form.ComboBox1->ItemIndex = item;
  form.ComboBox1Change(form.ComboBox1);
  model.PickSize(item);
}
void Start(TForm1& form, BoardModel& model) {
  form.Button1Click(form.Button1);
  model.Start();
}
void Press(TForm1& form, BoardModel& model, int x, int y) {
  form.Image1MouseDown(form.Image1, TMouseButton::mbLeft, 0, x, y);
  model.Press(x, y);
}

class Arrows : public Window, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(Arrows, EachArrowActsAsAPressOnTheCellItNames) {
  const struct {
    Qt::Key key;
    char direction;
  } arrows[] = {{Qt::Key_Left, 'L'}, {Qt::Key_Up, 'U'}, {Qt::Key_Right, 'R'}, {Qt::Key_Down, 'D'}};
  GetParam().setUp(form, model);
  board->setFocus();
  for (int round = 0; round < 2; ++round)  // twice round: each key from a new blank
    for (const auto& arrow : arrows) {
      SCOPED_TRACE(::testing::Message() << "round " << round << ", key " << arrow.direction);
      QTest::keyClick(board, arrow.key);
      model.Arrow(arrow.direction);
      EXPECT_EQ(form.BlankCol, model.BlankCol());
      EXPECT_EQ(form.BlankRow, model.BlankRow());
      ExpectBoardLikeModel();
    }
}

void OpenPicture(TForm1& form, BoardModel& model) {
  static TBitmap picture(360, 360);
  for (int y = 0; y < 360; ++y)
    for (int x = 0; x < 360; ++x) picture.SetPixel(x, y, RGB(x * 255 / 359, y * 255 / 359, (x ^ y) & 0xFF));
  form.UsePicture(picture);
  model.UsePicture(picture);
}

INSTANTIATE_TEST_SUITE_P(Keys, Arrows,
                         ::testing::Values(
                             // No blank is drawn before the first Start: a key would slide a piece
                             // over a cell still showing its own, so keys wait.
                             ArrowCase{"BeforeStart", [](TForm1&, BoardModel&) {}},
                             // A press before Start that moved a piece drew a blank where it
                             // was: keys act on that blank.
                             ArrowCase{"BeforeStartAfterAPress",
                                       [](TForm1& f, BoardModel& m) { Press(f, m, 150, 50); }},
                             // The bottom-right corner: Right and Down find pieces, Left and Up the edge.
                             ArrowCase{"AfterStartInTheCorner", [](TForm1& f, BoardModel& m) { Start(f, m); }},
                             ArrowCase{"InTheMiddleOf4x4",
                                       [](TForm1& f, BoardModel& m) {
                                         Pick(f, m, 1);
                                         Start(f, m);
                                         Press(f, m, 200, 300);
                                         Press(f, m, 200, 200);
                                       }},
                             ArrowCase{"OnTheTopEdgeOf10x10",
                                       [](TForm1& f, BoardModel& m) {
                                         Pick(f, m, 6);
                                         Start(f, m);
                                         for (int y = 306; y >= 0; y -= 36) Press(f, m, 340, y);
                                       }},
                             // A size picked takes the blank off the board, wherever it was.
                             ArrowCase{"AfterASizeSwitch",
                                       [](TForm1& f, BoardModel& m) {
                                         Start(f, m);
                                         Press(f, m, 300, 150);
                                         Pick(f, m, 1);
                                       }},
                             ArrowCase{"AfterAPictureIsOpened",
                                       [](TForm1& f, BoardModel& m) {
                                         Start(f, m);
                                         Press(f, m, 150, 300);
                                         OpenPicture(f, m);
                                       }},
                             // 4 x 4 leaves its rectangles behind: Cells[3][2] lies over cell (2, 1)
                             // of 3 x 3, so Left must not reach for it.
                             ArrowCase{"After4x4Then3x3AndStart",
                                       [](TForm1& f, BoardModel& m) {
                                         Pick(f, m, 1);
                                         Start(f, m);
                                         Pick(f, m, 0);
                                         Start(f, m);
                                       }},
                             // A blank left outside a smaller grid refuses keys as it refuses presses.
                             ArrowCase{"BlankOutsideTheGrid",
                                       [](TForm1& f, BoardModel& m) {
                                         Pick(f, m, 1);
                                         Start(f, m);
                                         Press(f, m, 300, 200);
                                         Pick(f, m, 0);
                                       }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Window, StartHandsTheKeyboardToTheBoard) {
  if (!Activate()) GTEST_SKIP() << "no window can have the keyboard here";
  start->setFocus();
  QTest::mouseClick(start, Qt::LeftButton);
  model.Start();
  EXPECT_TRUE(board->hasFocus());
  QTest::keyClick(board, Qt::Key_Down);  // the piece above the blank comes down
  model.Arrow('D');
  ExpectBoardLikeModel();
  // The board follows Start in the tab order, and the picture does not
  // change when the keyboard comes or goes.
  QWidget* next = start->nextInFocusChain();
  while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
  EXPECT_EQ(next, board);
  combo->setFocus();
  ExpectBoardLikeModel();
}

// A key the board's handler leaves alone goes on to the window, for focus
// moves and shortcuts; one it takes (sets to 0) stops at the board.
TEST_F(Window, KeysTheBoardDoesNotTakeGoOnToTheWindow) {
  struct KeysSeen : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::KeyPress) ++count;
      return false;
    }
  } seen;
  window->installEventFilter(&seen);
  form.Image1->OnKeyDown = [](TObject*, std::uint16_t&, TShiftState) {};
  QTest::keyClick(board, Qt::Key_Left);
  EXPECT_EQ(seen.count, 1);
  form.Image1->OnKeyDown = [](TObject*, std::uint16_t& key, TShiftState) { key = 0; };
  QTest::keyClick(board, Qt::Key_Left);
  EXPECT_EQ(seen.count, 1);
}

// Only a plain arrow plays, from the keypad too; with Shift, Ctrl, Alt or
// Meta held it goes on to the window, and nothing moves.
TEST_F(Window, OnlyPlainArrowsPlay) {
  struct KeysSeen : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) ++count;
      return false;
    }
  } seen;
  window->installEventFilter(&seen);
  QTest::mouseClick(start, Qt::LeftButton);
  model.Start();
  for (const Qt::KeyboardModifier held : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier}) {
    SCOPED_TRACE(held);
    const int before = seen.count;
    QTest::keyClick(board, Qt::Key_Down, held);
    EXPECT_EQ(seen.count, before + 1);
    EXPECT_EQ(form.BlankRow, 2);
    ExpectBoardLikeModel();
  }
  QTest::keyClick(board, Qt::Key_Down, Qt::KeypadModifier);
  model.Arrow('D');
  EXPECT_EQ(form.BlankRow, 1);
  ExpectBoardLikeModel();
}

// A board that takes no keys hands every key on, and shows no error.
TEST_F(Window, ABoardWithoutAKeyHandlerHandsKeysOn) {
  ErrorsShown shown(*this);
  const std::vector<std::string>* seen = &shown.errors;
  form.Image1->OnKeyDown = nullptr;
  QTest::keyClick(board, Qt::Key_Left);
  EXPECT_TRUE(seen->empty()) << seen->front();
}

// The wheel turns only the size list that has the keyboard: a wheel that
// passes over the list on its way to the board must not reset the game.
TEST_F(Window, TheWheelChangesOnlyAFocusedSizeList) {
  QTest::mouseClick(start, Qt::LeftButton);
  model.Start();
  QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(300, 200));
  model.Press(300, 200);
  board->setFocus();
  auto wheel = [&] {
    QWheelEvent event(QPointF(10, 10), combo->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &event);
  };
  wheel();
  EXPECT_EQ(combo->currentIndex(), 0);
  EXPECT_FALSE(combo->hasFocus());
  ExpectBoardLikeModel();
  combo->setFocus();
  if (!combo->hasFocus()) GTEST_SKIP() << "no window can have the keyboard here";
  wheel();
  EXPECT_EQ(combo->currentIndex(), 1);
  model.PickSize(1);
  ExpectBoardLikeModel();
}

TEST_F(Window, CtrlQClosesTheWindow) {
  if (!Activate()) GTEST_SKIP() << "no window can have the keyboard here";
  ASSERT_TRUE(window->isVisible());
  QTest::keyClick(combo, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(window->isVisible());
}

// Only Ctrl+O itself chooses a picture: with Shift, Alt or Meta held too it
// is another key, which the desktop or another program may own. Asking for
// the dialog's patterns is the choice's first step, so a list of them that
// fails shows, as an error, that the choice began, and no dialog opens.
TEST_F(Window, OnlyCtrlOItselfChoosesAPicture) {
  struct Unlisted : PictureFiles {
    void Read(const std::string&, int, int, TBitmap&) const override {}
    std::vector<std::string> Patterns() const override { throw Exception("chosen"); }
  } unlisted;
  form.UsePictureFiles(unlisted);
  if (!Activate()) GTEST_SKIP() << "no window can have the keyboard here";
  ErrorsShown shown(*this);
  const std::vector<std::string>* seen = &shown.errors;
  const struct {
    const char* name;
    Qt::KeyboardModifiers held;
    bool chooses;
  } cases[] = {
      // Without this row the others would pass on a window deaf to Ctrl+O.
      {"Ctrl+O", Qt::ControlModifier, true},
      {"Ctrl+Shift+O", Qt::ControlModifier | Qt::ShiftModifier, false},
      {"Ctrl+Alt+O", Qt::ControlModifier | Qt::AltModifier, false},
      {"Ctrl+Meta+O", Qt::ControlModifier | Qt::MetaModifier, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = seen->size();
    QTest::keyClick(combo, Qt::Key_O, c.held);
    EXPECT_EQ(seen->size(), before + (c.chooses ? 1 : 0));
    EXPECT_TRUE(window->isVisible());
  }
}

// What the game hands Qt's accessibility for a screen reader of the board,
// and how often. Each notice is counted as Qt takes it, with the
// description it then reads, and passed on to Qt's own bridge to the bus,
// as in the program.
//
// Qt takes notices only while its accessibility is on. It is on with a
// display that has the accessibility bus (tests/end_to_end/accessibility_bus.sh), but
// not on the offscreen platform, where a program cannot turn it on. So
// this proves the notices the game gives, one for each change.
// tests/end_to_end/screen_reader.py checks from outside that the bus carries them to
// a reader.
class Announcements {
 public:
  Announcements() {
    seen_ = this;
    for (int i = 0; i < 500 && !QAccessible::isActive() && std::getenv("PINTU_ACCESSIBILITY_BUS"); ++i)
      QTest::qWait(10);  // the bus answers through the event loop
    listening = QAccessible::isActive();
    QAccessible::installUpdateHandler(Count);
  }
  ~Announcements() { QAccessible::installUpdateHandler(nullptr); }
  std::vector<std::string> descriptions;
  bool listening = false;

 private:
  static void Count(QAccessibleEvent* event) {
    if (event->type() == QAccessible::DescriptionChanged && event->object()->objectName() == "Image1")
      seen_->descriptions.push_back(static_cast<QWidget*>(event->object())->accessibleDescription().toStdString());
    // Without a handler of ours, Qt hands the notice to its bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(Count);
  }
  static inline Announcements* seen_ = nullptr;
};

TEST_F(Window, TheBoardsDescriptionFollowsTheGame) {
  EXPECT_EQ(board->accessibleName(), "Puzzle board");
  EXPECT_EQ(board->accessibleDescription(), "3 x 3, press Start to begin");
  Announcements told;
  QTest::mouseClick(start, Qt::LeftButton);
  EXPECT_EQ(board->accessibleDescription(), "3 x 3, blank at column 3, row 3");
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_Down);  // 4 x 4
  EXPECT_EQ(board->accessibleDescription(), "4 x 4, press Start to begin");
  QTest::mouseClick(start, Qt::LeftButton);
  QTest::mousePress(board, Qt::LeftButton, {}, QPoint(300, 200));
  EXPECT_EQ(board->accessibleDescription(), "4 x 4, blank at column 4, row 3");
  QTest::keyClick(board, Qt::Key_Right);
  EXPECT_EQ(board->accessibleDescription(), "4 x 4, blank at column 3, row 3");
  QTest::keyClick(board, Qt::Key_Right);
  QTest::mousePress(board, Qt::LeftButton, {}, QPoint(10, 10));  // refused: nothing to tell
  // After 10 x 10 and a switch to 3 x 3, no blank is on the board to tell of.
  QTest::keyClick(combo, Qt::Key_End);
  QTest::mouseClick(start, Qt::LeftButton);
  QTest::keyClick(combo, Qt::Key_Home);
  EXPECT_EQ(board->accessibleDescription(), "3 x 3, press Start to begin");
  const std::vector<std::string> expected = {
      "3 x 3, blank at column 3, row 3", "4 x 4, press Start to begin",         "4 x 4, blank at column 4, row 4",
      "4 x 4, blank at column 4, row 3", "4 x 4, blank at column 3, row 3",     "4 x 4, blank at column 2, row 3",
      "10 x 10, press Start to begin",   "10 x 10, blank at column 10, row 10", "3 x 3, press Start to begin",
  };
  if (told.listening)
    EXPECT_EQ(told.descriptions, expected);
  else
    EXPECT_EQ(std::getenv("PINTU_ACCESSIBILITY_BUS"), nullptr) << "the accessibility bus never answered";
  // The list and the button take their names from what they show.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(start)->text(QAccessible::Name), "Start");
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(combo)->text(QAccessible::Name).isEmpty());
}

}  // namespace
