// Renders what the model says the board and the blank tile show after a
// sequence of actions, for the end-to-end test to compare screenshots with:
//   model_render BOARD.bmp TILE.bmp [size ITEM | start | press X Y | key L|R|U|D | picture FILE.bmp]...
// TILE.bmp is written only when the tile control has a picture.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/Embedded.h"
#include "gui/Bmp.h"
#include "tests/BoardModel.h"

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
    std::fprintf(stderr,
                 "usage: model_render BOARD.bmp TILE.bmp [size ITEM | start | press X Y | key L|R|U|D | picture "
                 "FILE.bmp]...\n");
    return 2;
  }
  TBitmap picture;
  ReadBmp(embedded::PuzzlePicture().front(), picture);
  BoardModel model(picture);
  for (int i = 3; i < argc; ++i) {
    const std::string action = argv[i];
    if (action == "size" && i + 1 < argc) {
      model.PickSize(std::atoi(argv[++i]));
    } else if (action == "key" && i + 1 < argc) {
      model.Arrow(argv[++i][0]);
    } else if (action == "picture" && i + 1 < argc) {
      std::ifstream in(argv[++i], std::ios::binary);
      const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      ReadBmp(bytes, picture);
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
  TBitmap board, tile;
  model.Render(board);
  model.RenderTile(tile);
  if (!Save(board, argv[1])) return 1;
  if (tile.Width() > 0 && !Save(tile, argv[2])) return 1;
  return 0;
}
