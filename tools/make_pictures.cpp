// Draws the game's pictures: assets/puzzle.bmp, the 360 x 360 puzzle, and
// assets/puzzle-K.bmp, the same painted at K times the detail for screens
// of more pixels; assets/icon.bmp, the window's 48 x 48 icon;
// assets/icons/pintu-N.png, the icon for desktop menus at N = 16 to 256
// pixels, and assets/icons/pintu.ico, all of them in one file for Windows;
// assets/icons/pintu-192.png and pintu-512-maskable.png, the web page's
// icons for installing it, in few colours to be light.
// Run it from the source tree:
//   build/make_pictures assets
//
// The puzzle is a painted valley at sunset (tools/Scene.cpp).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "gui/raster/Bitmap.h"
#include "gui/raster/Bmp.h"
#include "gui/raster/Canvas.h"
#include "tools/Adler32.h"
#include "tools/Crc32.h"
#include "tools/Deflate.h"
#include "tools/Scene.h"

namespace {

// The finest detail the puzzle is drawn at; a screen of more is given this
// one scaled.
constexpr int kPuzzleDetails = 3;

// The puzzle in small, each icon pixel the mean of the picture's pixels
// under it, cut into 3 x 3 with the bottom-right cell black, as in play.
void DrawIcon(TBitmap& icon, const TBitmap& puzzle) {
  const int side = icon.Width(), from = puzzle.Width();
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      int sum[3] = {0, 0, 0}, count = 0;
      for (int py = y * from / side; py < (y + 1) * from / side; ++py)
        for (int px = x * from / side; px < (x + 1) * from / side; ++px) {
          const TColor c = puzzle.Pixel(px, py);
          sum[0] += RedOf(c), sum[1] += GreenOf(c), sum[2] += BlueOf(c);
          ++count;
        }
      icon.SetPixel(x, y,
                    RGB(std::uint8_t(sum[0] / count), std::uint8_t(sum[1] / count), std::uint8_t(sum[2] / count)));
    }
  const int line = std::max(1, side / 48);  // seams of a pixel at 48, wider on large icons
  const int cell = side / 3;
  TCanvas& canvas = icon.Canvas();
  canvas.Pen.Color = clWhite;
  canvas.Pen.Width = line;
  for (int i = 0; i <= 3; ++i) {
    const int at = std::clamp(i * cell, line / 2, side - 1 - (line - 1) / 2);
    canvas.MoveTo(at, 0);
    canvas.LineTo(at, side - 1);
    canvas.MoveTo(0, at);
    canvas.LineTo(side - 1, at);
  }
  for (int y = 2 * cell + (line + 1) / 2 + 1; y < side - line; ++y)
    for (int x = 2 * cell + (line + 1) / 2 + 1; x < side - line; ++x) icon.SetPixel(x, y, clBlack);
}

// A PNG of 8-bit RGB rows in stored (uncompressed) deflate blocks: small
// enough to need no compression library.
void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  PutBig32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBig32(out, Crc32(out.data() + start, out.size() - start));
}

std::vector<std::uint8_t> WritePng(const TBitmap& bitmap) {
  std::vector<std::uint8_t> raw;  // each row: filter type 0, then red, green, blue
  for (int y = 0; y < bitmap.Height(); ++y) {
    raw.push_back(0);
    for (int x = 0; x < bitmap.Width(); ++x) {
      const TColor c = bitmap.Pixel(x, y);
      raw.insert(raw.end(), {RedOf(c), GreenOf(c), BlueOf(c)});
    }
  }
  std::vector<std::uint8_t> zlib = {0x78, 0x01};
  for (std::size_t at = 0; at < raw.size() || at == 0;) {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
    const bool last = at + n == raw.size();
    zlib.insert(zlib.end(),
                {static_cast<std::uint8_t>(last), static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                 static_cast<std::uint8_t>(~n), static_cast<std::uint8_t>(~n >> 8)});
    zlib.insert(zlib.end(), raw.begin() + at, raw.begin() + at + n);
    at += n;
    if (last) break;
  }
  PutBig32(zlib, Adler32(raw));

  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutBig32(header, static_cast<std::uint32_t>(bitmap.Width()));
  PutBig32(header, static_cast<std::uint32_t>(bitmap.Height()));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter choice, no interlace
  Chunk(out, "IHDR", header);
  Chunk(out, "IDAT", zlib);
  Chunk(out, "IEND", {});
  return out;
}

// The palette of the web page's icons: an even cube of 6 x 7 x 6 colours
// (green, which the eye tells apart best, in one more step), white and
// black among them. Each pixel takes its nearest, with no dithering, so
// that the icon falls into flat runs that compress to a tenth of its own
// colours' size.
constexpr int kCubeSteps[3] = {6, 7, 6};

int CubeStep(std::uint8_t value, int steps) { return (value * (steps - 1) + 127) / 255; }

std::vector<std::uint8_t> WritePalettePng(const TBitmap& bitmap) {
  std::vector<std::uint8_t> palette;
  for (int r = 0; r < kCubeSteps[0]; ++r)
    for (int g = 0; g < kCubeSteps[1]; ++g)
      for (int b = 0; b < kCubeSteps[2]; ++b)
        palette.insert(palette.end(), {static_cast<std::uint8_t>(r * 255 / (kCubeSteps[0] - 1)),
                                       static_cast<std::uint8_t>(g * 255 / (kCubeSteps[1] - 1)),
                                       static_cast<std::uint8_t>(b * 255 / (kCubeSteps[2] - 1))});
  std::vector<std::uint8_t> raw;  // each row: filter type 0, then palette indices
  for (int y = 0; y < bitmap.Height(); ++y) {
    raw.push_back(0);
    for (int x = 0; x < bitmap.Width(); ++x) {
      const TColor c = bitmap.Pixel(x, y);
      const int index =
          (CubeStep(RedOf(c), kCubeSteps[0]) * kCubeSteps[1] + CubeStep(GreenOf(c), kCubeSteps[1])) * kCubeSteps[2] +
          CubeStep(BlueOf(c), kCubeSteps[2]);
      raw.push_back(static_cast<std::uint8_t>(index));
    }
  }
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutBig32(header, static_cast<std::uint32_t>(bitmap.Width()));
  PutBig32(header, static_cast<std::uint32_t>(bitmap.Height()));
  header.insert(header.end(), {8, 3, 0, 0, 0});  // 8 bits, a palette, deflate, no filter choice, no interlace
  Chunk(out, "IHDR", header);
  Chunk(out, "PLTE", palette);
  Chunk(out, "IDAT", ZlibCompress(raw));
  Chunk(out, "IEND", {});
  return out;
}

// The icon as a mask may cut it, for a launcher that shapes every icon
// alike: |side| pixels of white, the icon in the middle, whole inside the
// circle of 40 % of the side that every mask keeps.
void DrawMaskableIcon(TBitmap& icon, const TBitmap& puzzle) {
  const int side = icon.Width();
  // The largest square inside that circle whose side the grid's three
  // cells divide.
  const int inner = static_cast<int>(0.8 * side / std::numbers::sqrt2) / 3 * 3;
  TBitmap middle(inner, inner);
  DrawIcon(middle, puzzle);
  const int at = (side - inner) / 2;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const bool inside = x >= at && x < at + inner && y >= at && y < at + inner;
      icon.SetPixel(x, y, inside ? middle.Pixel(x - at, y - at) : clWhite);
    }
}

void Put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// An icon image as the oldest readers take it: a device-independent
// bitmap of 32 bits a pixel, bottom row first, then a mask of nothing.
std::vector<std::uint8_t> IconBitmap(const TBitmap& icon) {
  const int side = icon.Width();
  std::vector<std::uint8_t> out;
  Put32(out, 40);  // the header's size
  Put32(out, static_cast<std::uint32_t>(side));
  Put32(out, static_cast<std::uint32_t>(2 * side));  // the colours and the mask
  Put16(out, 1);
  Put16(out, 32);
  for (int i = 0; i < 6; ++i) Put32(out, 0);  // no compression, sizes and colours unsaid
  for (int y = side - 1; y >= 0; --y)
    for (int x = 0; x < side; ++x) {
      const TColor c = icon.Pixel(x, y);
      out.insert(out.end(), {BlueOf(c), GreenOf(c), RedOf(c), 255});
    }
  const std::size_t maskRow = static_cast<std::size_t>((side + 31) / 32 * 4);
  out.resize(out.size() + maskRow * static_cast<std::size_t>(side), 0);
  return out;
}

// An icon file with an image a size, smallest first: what Windows shows for
// the program. The largest is stored as PNG, as Windows takes it; the
// others as bitmaps, which every reader takes.
std::vector<std::uint8_t> WriteIco(const std::vector<std::pair<int, std::vector<std::uint8_t>>>& images) {
  std::vector<std::uint8_t> out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // an icon
  Put16(out, static_cast<unsigned>(images.size()));
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (const auto& [side, image] : images) {
    out.push_back(static_cast<std::uint8_t>(side >= 256 ? 0 : side));  // 0 says 256
    out.push_back(static_cast<std::uint8_t>(side >= 256 ? 0 : side));
    out.push_back(0);  // no palette
    out.push_back(0);
    Put16(out, 1);   // planes
    Put16(out, 32);  // bits a pixel
    Put32(out, static_cast<std::uint32_t>(image.size()));
    Put32(out, offset);
    offset += static_cast<std::uint32_t>(image.size());
  }
  for (const auto& image : images) out.insert(out.end(), image.second.begin(), image.second.end());
  return out;
}

bool Save(const std::vector<std::uint8_t>& bytes, const std::string& path) {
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
  DrawScene(puzzle);
  TBitmap icon(48, 48);
  DrawIcon(icon, puzzle);
  bool saved = Save(WriteBmp(puzzle), folder + "/puzzle.bmp") && Save(WriteBmp(icon), folder + "/icon.bmp");
  for (int detail = 2; detail <= kPuzzleDetails; ++detail) {
    TBitmap finer;
    finer.SetDetail(detail);
    finer.SetSize(360, 360);
    DrawScene(finer);
    saved = saved && Save(WriteBmp(finer), folder + "/puzzle-" + std::to_string(detail) + ".bmp");
  }
  // The menu icons, at the sizes desktops ask for, and Windows' icon file
  // of the same.
  std::vector<std::pair<int, std::vector<std::uint8_t>>> windowsIcon;
  for (int side : {16, 32, 48, 64, 128, 256}) {
    TBitmap menu(side, side);
    DrawIcon(menu, puzzle);
    const std::vector<std::uint8_t> png = WritePng(menu);
    windowsIcon.emplace_back(side, side == 256 ? png : IconBitmap(menu));
    saved = saved && Save(png, folder + "/icons/pintu-" + std::to_string(side) + ".png");
  }
  saved = saved && Save(WriteIco(windowsIcon), folder + "/icons/pintu.ico");
  // The web page's icons for installing it, as browsers ask for them.
  TBitmap webIcon(192, 192), maskableIcon(512, 512);
  DrawIcon(webIcon, puzzle);
  DrawMaskableIcon(maskableIcon, puzzle);
  saved = saved && Save(WritePalettePng(webIcon), folder + "/icons/pintu-192.png") &&
          Save(WritePalettePng(maskableIcon), folder + "/icons/pintu-512-maskable.png");
  return saved ? 0 : 1;
}
