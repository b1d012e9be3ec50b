/*
 * Checks the board's rules as plain functions, with no form: the grid size a list entry gives, the
 * rectangles of the cells, the cell under a point, and which cell may move. ComputeCells fills a
 * table the caller owns, and HitTest reads it with the same grid size, so the tests here always
 * fill before they look up. A table can be filled again for another grid, and two tests pin what
 * the leftover entries do. Another test holds the window's description to the same list of sizes.
 */
#include <gtest/gtest.h>

#include "assets/Embedded.h"
#include "board/Rules.h"
#include "gui/form/Description.h"

namespace {

TEST(Rules, SizeListMapsToGridSizes) {
  const int expected[] = {3, 4, 5, 6, 8, 9, 10};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(GridSizeForItem(i, 4), expected[i]);
  // No entry: the size stays as it was.
  EXPECT_EQ(GridSizeForItem(-1, 4), 4);
  // A different fallback from the line above, so a constant 4 would not pass: the result follows
  // the second argument.
  EXPECT_EQ(GridSizeForItem(7, 6), 6);
}

// The size list's texts live in the window's description, the sizes in the
// rules: each entry must read "N x N" for the N its position gives.
TEST(Rules, TheSizeListSaysTheSizesTheRulesGive) {
  const DescriptionObject window = ParseDescription(embedded::MainWindowDescription());
  // Points into window, which therefore has to outlive it. It stays null if the control or its
  // property is missing, and the assertion below then stops the test before the pointer is used.
  const DescriptionValue* items = nullptr;
  for (const DescriptionObject& control : window.children)
    if (control.name == "ComboBox1")
      for (const DescriptionProperty& p : control.properties)
        if (p.name == "Items") items = &p.value;
  ASSERT_NE(items, nullptr);
  // Must stop the test on a mismatch, because the loop indexes both lists with one counter.
  ASSERT_EQ(items->items.size(), kGridSizes.size());
  for (std::size_t i = 0; i < kGridSizes.size(); ++i) {
    const std::string n = std::to_string(kGridSizes[i]);
    EXPECT_EQ(items->items[i].text, n + " x " + n) << "list position " << i;
  }
}

TEST(Rules, CellsTileThePictureWithLastPixelsInclusive) {
  TCellTable cells{};
  ComputeCells(cells, 3, 120);
  EXPECT_EQ(cells[0][0], (TRect{0, 0, 119, 119}));
  EXPECT_EQ(cells[2][2], (TRect{240, 240, 359, 359}));
  EXPECT_EQ(cells[2][0], (TRect{240, 0, 359, 119}));  // [column][row]: x first
  EXPECT_EQ(cells[0][2], (TRect{0, 240, 119, 359}));
  ComputeCells(cells, 10, 36);
  EXPECT_EQ(cells[9][9], (TRect{324, 324, 359, 359}));
}

TEST(Rules, ASmallerGridLeavesOuterEntriesAsTheyWere) {
  TCellTable cells{};
  ComputeCells(cells, 4, 90);
  ComputeCells(cells, 3, 120);
  // Column 3 of the 4 x 4 grid starts at 3 * 90 = 270 and ends at 270 + 90 - 1 = 359. The 3 x 3
  // fill writes only indices 0 to 2, so this entry survives it.
  EXPECT_EQ(cells[3][0], (TRect{270, 0, 359, 89}));
  EXPECT_EQ(cells[0][3], (TRect{0, 270, 89, 359}));
  EXPECT_EQ(cells[9][9], (TRect{}));  // never reached: still zero
}

struct HitCase {
  int line, gridSize, x, y;
  std::optional<CellIndex> expected;
};

TEST(Rules, HitTestFindsTheCellUnderAPoint) {
  const HitCase cases[] = {
      {__LINE__, 3, 119, 0, CellIndex{0, 0}},  // a cell's last pixel
      {__LINE__, 3, 120, 0, CellIndex{1, 0}},  // the next cell's first
      {__LINE__, 3, 0, 120, CellIndex{0, 1}},  // rows too
      {__LINE__, 3, 359, 359, CellIndex{2, 2}}, {__LINE__, 3, 130, 300, CellIndex{1, 2}},
      {__LINE__, 4, 200, 300, CellIndex{2, 3}}, {__LINE__, 10, 324, 35, CellIndex{9, 0}},
      {__LINE__, 3, -1, 0, std::nullopt},  // outside every cell
      {__LINE__, 3, 0, 360, std::nullopt},      {__LINE__, 3, 360, 5, std::nullopt},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.line);
    TCellTable cells{};
    // The grid sizes used here divide 360 evenly (120, 90 and 36), so the last cell ends at pixel
    // 359 and 360 is already outside.
    ComputeCells(cells, c.gridSize, 360 / c.gridSize);
    EXPECT_EQ(HitTest(cells, c.gridSize, c.x, c.y), c.expected);
  }
}

TEST(Rules, HitTestIgnoresStaleEntriesOfALargerGrid) {
  TCellTable cells{};
  ComputeCells(cells, 10, 36);
  ComputeCells(cells, 3, 120);
  // The point lies both in the current cell (2, 2), 240 to 359, and in the stale (9, 9), 324 to
  // 359; the grid size passed in has to keep the search to indices below 3.
  EXPECT_EQ(HitTest(cells, 3, 340, 340), (CellIndex{2, 2}));
}

TEST(Rules, OnlyTheFourNeighboursMayMove) {
  struct {
    int line;
    CellIndex pressed, blank;
    bool moves;
  } cases[] = {
      {__LINE__, {1, 2}, {2, 2}, true},                                      // left of the blank
      {__LINE__, {2, 1}, {2, 2}, true},                                      // above
      {__LINE__, {1, 1}, {1, 0}, true},                                      // below
      {__LINE__, {1, 0}, {0, 0}, true},                                      // right: before the first Start
      {__LINE__, {0, 1}, {0, 0}, true},  {__LINE__, {1, 1}, {2, 2}, false},  // diagonal
      {__LINE__, {2, 2}, {2, 2}, false},                                     // the blank itself
      {__LINE__, {0, 2}, {2, 2}, false},                                     // two steps away
      {__LINE__, {2, 0}, {2, 2}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(IsNextToBlank(c.pressed, c.blank), c.moves);
  }
}

TEST(Rules, InsideGridKeepsToTheCurrentGrid) {
  const struct {
    int line;
    CellIndex cell;
    int gridSize;
    bool inside;
  } cases[] = {
      {__LINE__, {0, 0}, 3, true},   {__LINE__, {2, 2}, 3, true},   {__LINE__, {3, 2}, 3, false},  // a 4 x 4 blank
      {__LINE__, {2, 3}, 3, false},  {__LINE__, {9, 9}, 10, true},  {__LINE__, {9, 9}, 9, false},
      {__LINE__, {-1, 0}, 3, false}, {__LINE__, {0, -1}, 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(InsideGrid(c.cell, c.gridSize), c.inside);
  }
}

}  // namespace
