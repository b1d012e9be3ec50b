// Draws the game's pictures: assets/puzzle.bmp, the 360 x 360 puzzle, and
// assets/icon.bmp, the window's 48 x 48 icon. Run it from the source tree:
//   build/make_pictures assets
//
// The puzzle is a spiral of colour over rings of light, with a lattice of
// dots: hue follows the angle, brightness the distance from the centre, so
// no two of the 100 cells of the finest grid look alike.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>

#include "gui/Bitmap.h"
#include "gui/Bmp.h"
#include "gui/Canvas.h"

namespace {

TColor Hsv(double h, double s, double v) {
  h = std::fmod(h, 1.0) * 6.0;
  if (h < 0) h += 6.0;
  const int sector = static_cast<int>(h) % 6;
  const double f = h - std::floor(h);
  const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  double r = v, g = t, b = p;
  switch (sector) {
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    case 5: r = v, g = p, b = q; break;
    default: break;
  }
  auto byte = [](double x) { return static_cast<std::uint8_t>(std::lround(std::clamp(x, 0.0, 1.0) * 255)); };
  return RGB(byte(r), byte(g), byte(b));
}

void DrawPuzzle(TBitmap& bitmap) {
  const int side = bitmap.Width();
  const double centre = side / 2.0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const double dx = x + 0.5 - centre, dy = y + 0.5 - centre;
      const double r = std::hypot(dx, dy);
      const double angle = std::atan2(dy, dx) / (2 * std::numbers::pi);
      const double hue = angle + r / 420.0;
      const double light = 0.62 + 0.3 * std::sin(r / 7.5) * std::exp(-r / 500.0);
      const double saturation = 0.55 + 0.4 * std::cos((x - y) / 31.0);
      // Dots on a lattice that is not aligned with any grid of cells.
      const double lx = std::fmod(x + 0.37 * y, 23.0) - 11.5, ly = std::fmod(y + 0.21 * x, 19.0) - 9.5;
      const bool dot = lx * lx + ly * ly < 9.0;
      bitmap.SetPixel(x, y, dot ? Hsv(hue + 0.5, 0.35, 0.98) : Hsv(hue, saturation, light));
    }
}

void DrawIcon(TBitmap& icon, TBitmap& puzzle) {
  const int side = icon.Width();
  const int cell = side / 3;
  TCanvas& canvas = icon.Canvas();
  canvas.CopyRect({0, 0, side, side}, puzzle.Canvas(), {0, 0, puzzle.Width(), puzzle.Height()});
  canvas.Pen.Color = clWhite;
  for (int i = 0; i <= 3; ++i) {
    const int at = std::min(i * cell, side - 1);
    canvas.MoveTo(at, 0);
    canvas.LineTo(at, side);
    canvas.MoveTo(0, at);
    canvas.LineTo(side, at);
  }
  for (int y = 2 * cell + 1; y < side - 1; ++y)
    for (int x = 2 * cell + 1; x < side - 1; ++x) icon.SetPixel(x, y, clBlack);
}

bool Save(const TBitmap& bitmap, const std::string& path) {
  const auto bytes = WriteBmp(bitmap);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "make_pictures: cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("wrote %s (%zu bytes)\n", path.c_str(), bytes.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_pictures ASSETS_FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  TBitmap puzzle(360, 360);
  DrawPuzzle(puzzle);
  TBitmap icon(48, 48);
  DrawIcon(icon, puzzle);
  return Save(puzzle, folder + "/puzzle.bmp") && Save(icon, folder + "/icon.bmp") ? 0 : 1;
}
