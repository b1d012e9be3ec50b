// Renders what the model says the board and the blank tile show after a
// sequence of actions, for the end-to-end test to compare screenshots with:
//   model_render BOARD.bmp TILE.bmp [detail K [screen RATIO] [puzzle FILE.bmp]] [size ITEM | start | press X Y |
//   key L|R|U|D | picture FILE.bmp]...
// TILE.bmp is written only when the tile control has a picture. At detail
// K the board is that of a screen of K device pixels to a logical one: the
// built-in picture drawn for it, pictures of K times the size, and the
// files written at their device pixels. On a screen of a fractional RATIO
// (1.5), the board is written as that screen shows it: scaled by area to
// the device pixels it covers. A puzzle FILE.bmp is the built-in picture
// at K as a front end has it, in place of the one drawn (a web page's,
// compressed with loss and decoded).

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/Embedded.h"
#include "gui/raster/AreaScale.h"
#include "gui/raster/Bmp.h"
#include "gui/services/ScreenDetail.h"
#include "tests/support/BoardModel.h"
#include "tests/support/Pixels.h"

namespace {

bool Save(const TBitmap& bitmap, const char* path) {
  const auto bytes = WriteBmp(bitmap);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(
        stderr,
        "usage: model_render BOARD.bmp TILE.bmp [detail K [screen RATIO] [puzzle FILE.bmp]] [size ITEM | start | "
        "press X Y | "
        "key L|R|U|D | "
        "picture FILE.bmp]...\n");
    return 2;
  }
  int first = 3, detail = 1;
  double ratio = 0;  // none: the board's own device pixels
  if (argc > 4 && std::string(argv[3]) == "detail") {
    detail = std::atoi(argv[4]);
    first = 5;
  }
  const auto puzzles = embedded::PuzzlePicture();
  if (detail < 1 || detail > static_cast<int>(puzzles.size())) {
    std::fprintf(stderr, "model_render: no built-in picture at detail %d\n", detail);
    return 2;
  }
  TBitmap picture;
  std::vector<std::uint8_t> served;
  for (; argc > first + 1; first += 2) {
    const std::string option = argv[first];
    if (option == "screen") {
      ratio = std::atof(argv[first + 1]);
    } else if (option == "puzzle") {
      std::ifstream in(argv[first + 1], std::ios::binary);
      served.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      if (served.empty()) {
        std::fprintf(stderr, "model_render: cannot read %s\n", argv[first + 1]);
        return 2;
      }
    } else {
      break;
    }
  }
  ReadBmp(served.empty() ? puzzles[std::size_t(detail - 1)] : std::span<const std::uint8_t>(served), picture, detail);
  BoardModel model(picture);
  for (int i = first; i < argc; ++i) {
    const std::string action = argv[i];
    if (action == "size" && i + 1 < argc) {
      model.PickSize(std::atoi(argv[++i]));
    } else if (action == "key" && i + 1 < argc) {
      model.Arrow(argv[++i][0]);
    } else if (action == "picture" && i + 1 < argc) {
      std::ifstream in(argv[++i], std::ios::binary);
      const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      ReadBmp(bytes, picture, detail);
      model.UsePicture(picture);
    } else if (action == "start") {
      model.Start();
    } else if (action == "press" && i + 2 < argc) {
      const int x = std::atoi(argv[i + 1]), y = std::atoi(argv[i + 2]);
      model.Press(x, y);
      i += 2;
    } else {
      std::fprintf(stderr, "model_render: unknown action '%s'\n", action.c_str());
      return 2;
    }
  }
  TBitmap board, tile, logicalTile;
  model.Render(board);
  if (ratio > 0) {
    const int side = DevicePixels(board.Width(), ratio);
    TBitmap shown(side, side);
    ScaleArea(board, side, side, {0, 0, side, side}, shown.Scanline(0), shown.Pitch());
    board.Assign(std::move(shown));
  }
  model.RenderTile(logicalTile);
  Magnified(logicalTile, detail, tile);
  if (!Save(board, argv[1])) return 1;
  if (tile.Width() > 0 && !Save(tile, argv[2])) return 1;
  return 0;
}
