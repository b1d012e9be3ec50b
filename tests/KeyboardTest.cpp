// The whole game by keyboard, on the real widgets: every arrow is checked
// against the model's press of the cell it names.

#include <QAccessible>
#include <QTest>

#include "tests/WindowFixture.h"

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

INSTANTIATE_TEST_SUITE_P(Keys, Arrows,
                         ::testing::Values(
                             // Before the first Start the blank is the top-left cell: only Left and Up find a piece.
                             ArrowCase{"BeforeStart", [](TForm1&, BoardModel&) {}},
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
  QApplication::setActiveWindow(window.get());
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

TEST_F(Window, CtrlQClosesTheWindow) {
  QApplication::setActiveWindow(window.get());
  ASSERT_TRUE(window->isVisible());
  QTest::keyClick(combo, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(Window, TheBoardsDescriptionFollowsTheGame) {
  EXPECT_EQ(board->accessibleName(), "Puzzle board");
  EXPECT_EQ(board->accessibleDescription(), "3 x 3, blank at column 1, row 1");
  QTest::mouseClick(start, Qt::LeftButton);
  EXPECT_EQ(board->accessibleDescription(), "3 x 3, blank at column 3, row 3");
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_Down);  // 4 x 4
  QTest::mouseClick(start, Qt::LeftButton);
  QTest::mousePress(board, Qt::LeftButton, {}, QPoint(300, 200));
  EXPECT_EQ(board->accessibleDescription(), "4 x 4, blank at column 4, row 3");
  QTest::keyClick(board, Qt::Key_Right);
  EXPECT_EQ(board->accessibleDescription(), "4 x 4, blank at column 3, row 3");
  // The list and the button take their names from what they show.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(start)->text(QAccessible::Name), "Start");
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(combo)->text(QAccessible::Name).isEmpty());
}

}  // namespace
