// The board's hot paths against memcpy of the same bytes, in one run:
//   build/bench/board_bench
// Each game benchmark sits next to the memcpy it is judged against; compare
// their times (targets: a cell copy and a move at most 1.5 x, a reset at most
// 2.5 x).

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "window/Source.h"

namespace {

const int kItems[] = {0, 1, 2, 3, 4, 5, 6};  // the size list's entries

TForm1& FormAt(int item) {
  static TForm1 form(nullptr);
  form.ComboBox1->ItemIndex = item;
  form.ComboBox1Change(form.ComboBox1);
  return form;
}

std::size_t BlockBytes(int gridSize) {
  const std::size_t side = 360 / gridSize - 1;  // a block leaves out the cell's last row and column
  return side * side * 3;
}

void CellCopy(benchmark::State& state) {
  TForm1& form = FormAt(static_cast<int>(state.range(0)));
  TCanvas& board = form.Image1->Canvas();
  for (auto _ : state) {
    board.CopyRect(form.Cells[1][1], board, form.Cells[0][0]);
    benchmark::ClobberMemory();
  }
  state.SetLabel(std::to_string(form.GridSize) + " x " + std::to_string(form.GridSize));
  state.SetBytesProcessed(state.iterations() * BlockBytes(form.GridSize));
}

void CellCopyMemcpy(benchmark::State& state) {
  const int gridSize = GridSizeForItem(static_cast<int>(state.range(0)), 3);
  const std::size_t bytes = BlockBytes(gridSize);
  std::vector<std::uint8_t> from(388800, 1), to(388800);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * bytes);
}

void Reset(benchmark::State& state) {
  TForm1& form = FormAt(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    form.ResetBoard();
    benchmark::ClobberMemory();
  }
  state.SetLabel(std::to_string(form.GridSize) + " x " + std::to_string(form.GridSize));
}

void ResetMemcpy(benchmark::State& state) {
  std::vector<std::uint8_t> from(388800, 1), to(388800);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::ClobberMemory();
  }
}

// An accepted move each time: the press alternates between the blank's two
// neighbours in the bottom row, so the blank walks back and forth.
void Move(benchmark::State& state) {
  TForm1& form = FormAt(static_cast<int>(state.range(0)));
  form.Button1Click(form.Button1);
  const int s = 360 / form.GridSize, y = 360 - s / 2;
  const int left = 360 - s - s / 2, right = 360 - s / 2;
  for (auto _ : state) {
    form.Image1MouseDown(form.Image1, TMouseButton::mbLeft, 0, form.BlankCol == form.GridSize - 1 ? left : right, y);
    benchmark::ClobberMemory();
  }
  state.SetLabel(std::to_string(form.GridSize) + " x " + std::to_string(form.GridSize));
}

void MoveMemcpy(benchmark::State& state) {
  const std::size_t bytes = BlockBytes(GridSizeForItem(static_cast<int>(state.range(0)), 3));
  std::vector<std::uint8_t> from(388800, 1), to(388800), tile(388800);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    std::memcpy(from.data(), tile.data(), bytes);
    benchmark::ClobberMemory();
  }
}

void Items(benchmark::internal::Benchmark* b) {
  for (int item : kItems) b->Arg(item);
}

BENCHMARK(CellCopy)->Apply(Items);
BENCHMARK(CellCopyMemcpy)->Apply(Items);
BENCHMARK(Move)->Apply(Items);
BENCHMARK(MoveMemcpy)->Apply(Items);
BENCHMARK(Reset)->Arg(0)->Arg(6);
BENCHMARK(ResetMemcpy);

}  // namespace

namespace {
// The same block moved row by row with plain memcpy, within a board-sized
// buffer: the floor for any copy that keeps the picture's row layout.
void CellCopyRowsMemcpy(benchmark::State& state) {
  const int gridSize = GridSizeForItem(static_cast<int>(state.range(0)), 3);
  const int s = 360 / gridSize;
  const std::size_t pitch = 1080, bytes = std::size_t(s - 1) * 3;
  std::vector<std::uint8_t> board(388800, 1);
  for (auto _ : state) {
    std::uint8_t* to = board.data() + s * pitch + s * 3;
    const std::uint8_t* from = board.data();
    for (int row = 0; row < s - 1; ++row, to += pitch, from += pitch) std::memcpy(to, from, bytes);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(CellCopyRowsMemcpy)->Apply(Items);
}  // namespace
