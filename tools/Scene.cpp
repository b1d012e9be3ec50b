#include "tools/Scene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "tools/ExactMath.h"

namespace {

using exact_math::Cos;
using exact_math::Exp;
using exact_math::Hypot;
using exact_math::Sin;

struct Rgb {
  double r, g, b;
};
Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Scale(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }

// A deterministic hash in [0, 1) for texture and scattering.
double Hash(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / double(0x1000000);
}

// Smooth value noise in [0, 1), |scale| pixels a cell.
double Noise(double x, double y, double scale, int seed) {
  x /= scale;
  y /= scale;
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  const double fx = x - ix, fy = y - iy;
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const double a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed), c = Hash(ix, iy + 1, seed),
               d = Hash(ix + 1, iy + 1, seed);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

double Fractal(double x, double y, double scale, int seed) {
  return 0.5 * Noise(x, y, scale, seed) + 0.3 * Noise(x, y, scale / 2.3, seed + 1) +
         0.2 * Noise(x, y, scale / 5.1, seed + 2);
}

// The scene in picture units, 360 to a side, painted on |side| pixels.
class Painting {
 public:
  explicit Painting(int side) : side_(side), scale_(side / 360.0), pixels_(static_cast<std::size_t>(side * side)) {}
  int Side() const { return side_; }
  double Scale() const { return scale_; }
  Rgb& At(int x, int y) { return pixels_[static_cast<std::size_t>(y * side_ + x)]; }

  // Where a shape may cover pixels, in picture units; outside it the
  // coverage is nowhere positive, so its pixels are not visited.
  struct Box {
    double left = -1e9, top = -1e9, right = 1e9, bottom = 1e9;
  };
  static Box Around(double cx, double cy, double halfWidth, double halfHeight) {
    return {cx - halfWidth, cy - halfHeight, cx + halfWidth, cy + halfHeight};
  }

  // Paints |colour| over the pixels where |coverage| (0..1) is positive,
  // all of which lie in |box|. Both are asked at pixel centres in picture
  // units. A coverage that ramps over a picture unit at an edge is made to
  // ramp over one pixel on a larger painting, so that edges stay as sharp.
  template <class Coverage, class Colour>
  void Paint(Coverage coverage, Colour colour, Box box = {}, bool ramp = true) {
    auto first = [&](double v) {
      return std::clamp(static_cast<int>(std::floor(std::max(v * scale_, -1.0))) - 1, 0, side_);
    };
    auto end = [&](double v) {
      return std::clamp(static_cast<int>(std::ceil(std::min(v * scale_, side_ + 1.0))) + 1, 0, side_);
    };
    for (int y = first(box.top); y < end(box.bottom); ++y)
      for (int x = first(box.left); x < end(box.right); ++x) {
        const double u = (x + 0.5) / scale_, v = (y + 0.5) / scale_;
        double c = coverage(u, v);
        if (ramp && scale_ != 1.0) c = (c - 0.5) * scale_ + 0.5;
        c = std::clamp(c, 0.0, 1.0);
        if (c > 0) At(x, y) = Mix(At(x, y), colour(u, v), c);
      }
  }
  void Disc(double cx, double cy, double r, Rgb colour, double soft = 1.0) {
    Paint([=](double x, double y) { return (r - Hypot(x - cx, y - cy)) / soft + 0.5; },
          [=](double, double) { return colour; }, Around(cx, cy, r + soft, r + soft),
          soft <= 1.0);  // a softer edge is the picture's own, at any size
  }
  void Ellipse(double cx, double cy, double rx, double ry, Rgb colour) {
    // Covered while the distance is under 1 + 0.5 / min(rx, ry) of a radius.
    const double reach = 1 + 1 / std::min(rx, ry);
    Paint([=](double x, double y) { return (1 - Hypot((x - cx) / rx, (y - cy) / ry)) * std::min(rx, ry) + 0.5; },
          [=](double, double) { return colour; }, Around(cx, cy, rx * reach, ry * reach));
  }
  // A convex or concave polygon, by the even-odd rule, with soft edges from
  // four samples a pixel (not a ramp).
  void Polygon(const std::vector<std::pair<double, double>>& points, Rgb colour) {
    auto inside = [&](double x, double y) {
      bool in = false;
      for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const auto [xi, yi] = points[i];
        const auto [xj, yj] = points[j];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
      }
      return in;
    };
    const double q = 0.25 / scale_;  // a quarter pixel
    Paint(
        [&](double x, double y) {
          return (inside(x - q, y - q) + inside(x + q, y - q) + inside(x - q, y + q) + inside(x + q, y + q)) / 4.0;
        },
        [=](double, double) { return colour; }, Bounds(points), false);
  }
  void Line(double x0, double y0, double x1, double y1, double width, Rgb colour) {
    Paint(
        [=](double x, double y) {
          const double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
          const double t = len2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0, 1.0) : 0.0;
          return width / 2 - Hypot(x - x0 - t * dx, y - y0 - t * dy) + 0.5;
        },
        [=](double, double) { return colour; },
        Box{std::min(x0, x1) - width, std::min(y0, y1) - width, std::max(x0, x1) + width, std::max(y0, y1) + width});
  }

 private:
  static Box Bounds(const std::vector<std::pair<double, double>>& points) {
    Box box{1e9, 1e9, -1e9, -1e9};
    for (const auto& [x, y] : points)
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    return box;
  }

  int side_;
  double scale_;  // pixels to a picture unit
  std::vector<Rgb> pixels_;
};

// The heights of the land, as functions of x on a 360-pixel picture.
double MountainTop(double x) {
  return 150 - 38 * std::abs(Sin(x / 61.0 + 0.4)) - 14 * std::abs(Sin(x / 23.0 + 1.3)) - 6 * Noise(x, 0, 9, 7);
}
double BackHill(double x) { return 178 + 16 * Sin(x / 47.0 + 0.9) + 8 * Sin(x / 19.0); }
double FrontHill(double x) { return 222 + 14 * Sin(x / 58.0 + 2.2) + 5 * Sin(x / 13.0 + 0.3); }

Rgb Sky(double x, double y) {
  const double t = std::clamp(y / 170.0, 0.0, 1.0);
  const Rgb top = Mix({22, 40, 120}, {40, 70, 160}, x / 360.0);
  const Rgb horizon = Mix({230, 120, 150}, {255, 190, 110}, x / 360.0);
  Rgb c = Mix(top, horizon, t * t * (3 - 2 * t));
  // Glow around the sun.
  const double d = Hypot(x - 288, y - 72);
  c = Mix(c, {255, 235, 170}, 0.75 * Exp(-d / 55.0));
  // Thin high streaks of cloud.
  const double streak = Sin(y / 3.1 + 6 * Noise(x, y, 40, 3)) * Noise(x, y, 30, 4);
  return Mix(c, {255, 225, 230}, std::max(0.0, streak) * 0.35);
}

void DrawSky(Painting& p) {
  p.Paint([](double, double) { return 1.0; }, Sky);
  p.Disc(288, 72, 24, {255, 248, 205}, 1.5);
  p.Disc(288, 72, 17, {255, 255, 235}, 2.0);
  // Clouds: clusters of soft discs, lit from the sun's side.
  const struct {
    double x, y, size;
  } clouds[] = {{52, 42, 1.0},   {150, 26, 0.8}, {205, 92, 0.9}, {95, 108, 0.7},
                {330, 140, 0.6}, {20, 128, 0.5}, {250, 30, 0.55}};
  for (const auto& c : clouds)
    for (int i = 0; i < 9; ++i) {
      const double ox = (i - 4) * 8.5 * c.size + 5 * (Hash(i, 1, int(c.x)) - 0.5);
      const double oy = -Cos((i - 4) / 4.5) * 9 * c.size + 4 * Hash(i, 2, int(c.y));
      const double r = (9 + 7 * Hash(i, 3, int(c.x + c.y))) * c.size;
      p.Disc(c.x + ox, c.y + oy + 3, r, {200, 150, 175}, 3);
      p.Disc(c.x + ox, c.y + oy, r * 0.9, Mix({255, 245, 245}, {255, 220, 200}, Hash(i, 4, int(c.x))), 3);
    }
  // Birds: small dark arcs.
  const double birds[][2] = {{120, 60}, {134, 52}, {146, 64}, {230, 125}, {60, 90}, {176, 140}, {318, 100}};
  for (const auto& b : birds) {
    p.Line(b[0] - 5, b[1] - 3, b[0], b[1], 1.3, {40, 30, 50});
    p.Line(b[0], b[1], b[0] + 5, b[1] - 3, 1.3, {40, 30, 50});
  }
}

void DrawLand(Painting& p) {
  // Mountains, bluish with snow on the peaks.
  p.Paint([](double x, double y) { return y - MountainTop(x) + 0.5; },
          [](double x, double y) {
            const Rgb rock = Mix({95, 90, 150}, {135, 110, 160}, Noise(x, y, 14, 11));
            const bool snow = y < MountainTop(x) + 7 && y < 128 + 6 * Noise(x, 0, 10, 12);
            return snow ? Mix({250, 240, 245}, {210, 200, 230}, Noise(x, y, 4, 13)) : rock;
          });
  // The back hill: a patchwork of fields.
  p.Paint([](double x, double y) { return y - BackHill(x) + 0.5; },
          [](double x, double y) {
            const int field = static_cast<int>(std::floor((x + 0.6 * y) / 38.0)) * 7 + int(std::floor(y / 17.0));
            const Rgb colours[] = {{120, 160, 60}, {170, 170, 70}, {90, 140, 70}, {190, 150, 80}, {110, 170, 90}};
            Rgb c = colours[(field % 5 + 5) % 5];
            // Furrows across each field.
            c = Scale(c, 0.88 + 0.12 * Sin((x - 2.2 * y) / 2.4 + field));
            return Mix(c, {70, 100, 60}, 0.25 * Noise(x, y, 20, 14));
          });
  // The front hill: meadow green, darker to the left.
  p.Paint([](double x, double y) { return y - FrontHill(x) + 0.5; },
          [](double x, double y) {
            const Rgb c = Mix({40, 120, 70}, {140, 175, 50}, x / 360.0);
            return Mix(c, {40, 90, 35}, 0.5 * Fractal(x, y, 25, 21));
          });
}

// The lake: an ellipse about (kLakeX, kLakeY); 1 on its shore.
constexpr double kLakeX = 105, kLakeY = 272, kLakeRx = 100, kLakeRy = 40;
double LakeDistance(double x, double y) { return Hypot((x - kLakeX) / kLakeRx, (y - kLakeY) / kLakeRy); }

// The path: from the door at y = 258 down to the bottom edge, winding, and
// wider as it comes nearer.
constexpr double kPathTop = 258;
double PathCentre(double y) { return 276 - (y - kPathTop) * 0.55 + 22 * Sin((y - kPathTop) / 30.0); }
double PathHalfWidth(double y) { return 7 + (y - kPathTop) * 0.22; }

void DrawLake(Painting& p) {
  const double cy = kLakeY, ry = kLakeRy;
  p.Paint([=](double x, double y) { return (1 - LakeDistance(x, y)) * ry + 0.5; },
          [=](double x, double y) {
            // The sky mirrored about the shore, with ripples shifting it.
            const double ripple = 3 * Sin(y * 1.7 + x / 9.0);
            Rgb c = Sky(x + ripple, std::max(0.0, 2 * (cy - ry) - y + 120));
            c = Mix(Scale(c, 0.7), {30, 60, 110}, (y - (cy - ry)) / (2 * ry));
            const double wave = Sin(y * 2.3 + 4 * Noise(x, y, 18, 31));
            return wave > 0.8 ? Mix(c, {235, 225, 240}, 0.5) : c;
          });
  // A boat with a sail.
  p.Polygon({{60, 268}, {92, 268}, {86, 276}, {66, 276}}, {120, 60, 40});
  p.Polygon({{76, 266}, {76, 240}, {92, 264}}, {250, 245, 235});
  p.Line(76, 266, 76, 238, 1.2, {60, 40, 30});
  // Reeds along the shore.
  for (int i = 0; i < 26; ++i) {
    const double x = 10 + i * 7.7 + 4 * Hash(i, 0, 40), base = cy + ry * 0.75 + 6 * Hash(i, 1, 40);
    if (x > 180) continue;
    p.Line(x, base, x + 3 * (Hash(i, 2, 40) - 0.5), base - 12 - 8 * Hash(i, 3, 40), 1.4, {70, 100, 40});
  }
}

void Tree(Painting& p, double x, double base, double size, int seed) {
  p.Line(x, base, x, base - 16 * size, 4 * size, {95, 60, 35});
  for (int i = 0; i < 7; ++i) {
    const double ox = (Hash(i, 0, seed) - 0.5) * 18 * size, oy = -18 * size - Hash(i, 1, seed) * 16 * size;
    const double r = (7 + 5 * Hash(i, 2, seed)) * size;
    p.Disc(x + ox, oy + base, r, Mix({35, 95, 40}, {85, 145, 55}, Hash(i, 3, seed)), 1.5);
  }
  // Apples or blossoms, a few dots.
  for (int i = 0; i < 5; ++i)
    p.Disc(x + (Hash(i, 5, seed) - 0.5) * 20 * size, base - 20 * size - Hash(i, 6, seed) * 12 * size, 1.3 * size,
           seed % 2 ? Rgb{220, 50, 40} : Rgb{250, 230, 240});
}

void Pine(Painting& p, double x, double base, double size) {
  p.Line(x, base, x, base - 8 * size, 3 * size, {80, 50, 30});
  for (int i = 0; i < 3; ++i) {
    const double top = base - 8 * size - (i + 1) * 9 * size, w = (13 - 3 * i) * size;
    p.Polygon({{x - w, top + 13 * size}, {x + w, top + 13 * size}, {x, top - 4 * size}},
              Mix({20, 70, 45}, {40, 100, 60}, i / 3.0));
  }
}

void DrawHouse(Painting& p) {
  // Walls, with stones drawn in.
  p.Polygon({{236, 205}, {316, 205}, {316, 258}, {236, 258}}, {235, 215, 170});
  for (int row = 0; row < 6; ++row)
    for (int i = 0; i < 6; ++i) {
      const double x = 238 + i * 14 + (row % 2) * 7, y = 208 + row * 8.5;
      if (x < 312) p.Line(x, y, x + 10, y, 0.8, {205, 180, 140});
    }
  // Roof, tiled in rows.
  p.Polygon({{226, 207}, {326, 207}, {296, 170}, {256, 170}}, {170, 55, 45});
  for (int r = 0; r < 5; ++r) p.Line(232 + r * 6, 200 - r * 7, 320 - r * 6, 200 - r * 7, 1, {120, 35, 30});
  // Chimney and its smoke.
  p.Polygon({{298, 178}, {308, 178}, {308, 160}, {298, 160}}, {130, 70, 60});
  for (int i = 0; i < 6; ++i) p.Disc(306 + i * 6 + 3 * Sin(i), 152 - i * 9, 4 + i * 1.5, {215, 205, 215}, 3);
  // Door and windows.
  p.Polygon({{268, 258}, {284, 258}, {284, 232}, {268, 232}}, {110, 70, 40});
  p.Disc(281, 246, 1.2, {240, 210, 80});
  for (double wx : {246.0, 292.0}) {
    p.Polygon({{wx, 218}, {wx + 16, 218}, {wx + 16, 234}, {wx, 234}}, {255, 220, 120});
    p.Line(wx + 8, 218, wx + 8, 234, 1.2, {90, 60, 40});
    p.Line(wx, 226, wx + 16, 226, 1.2, {90, 60, 40});
  }
  // A fence along the front.
  for (int i = 0; i < 9; ++i) p.Line(222 + i * 14, 268, 222 + i * 14, 256, 2, {150, 110, 70});
  p.Line(220, 260, 338, 262, 1.5, {150, 110, 70});
}

void DrawPath(Painting& p) {
  p.Paint(
      [=](double x, double y) {
        if (y < kPathTop) return 0.0;
        return PathHalfWidth(y) - std::abs(x - PathCentre(y)) + 0.5;
      },
      [](double x, double y) {
        const Rgb c = Mix({215, 185, 130}, {185, 150, 100}, Noise(x, y, 6, 51));
        return Hash(int(x), int(y), 52) > 0.93 ? Scale(c, 0.7) : c;  // pebbles
      });
}

void DrawForeground(Painting& p) {
  // Rocks by the path, a signpost, and a butterfly or two.
  p.Ellipse(120, 338, 22, 11, {125, 120, 115});
  p.Ellipse(114, 334, 12, 6, {165, 160, 150});
  p.Ellipse(158, 352, 12, 7, {110, 105, 100});
  p.Line(236, 318, 236, 350, 3, {110, 75, 45});
  p.Polygon({{222, 312}, {254, 314}, {258, 320}, {254, 326}, {222, 324}}, {175, 125, 75});
  p.Line(226, 319, 250, 319, 1, {90, 60, 35});
  for (const auto& [x, y] : {std::pair{80.0, 318.0}, std::pair{330.0, 300.0}}) {
    p.Ellipse(x - 3, y, 3, 2, {240, 130, 40});
    p.Ellipse(x + 3, y, 3, 2, {240, 130, 40});
    p.Line(x, y - 2, x, y + 2, 1, {40, 30, 20});
  }
  // Mushrooms under the big tree.
  for (int i = 0; i < 3; ++i) {
    p.Line(52 + i * 9, 352, 52 + i * 9, 346, 2, {240, 230, 210});
    p.Ellipse(52 + i * 9, 345, 4, 2.5, {200, 40, 40});
  }
}

void DrawMeadow(Painting& p) {
  // Grass blades and flowers over the foreground, thicker nearer.
  for (int i = 0; i < 900; ++i) {
    const double x = Hash(i, 0, 61) * 360, y = FrontHill(x) + 4 + Hash(i, 1, 61) * (360 - FrontHill(x));
    const bool onLake = LakeDistance(x, y) < 1.05;
    const bool onPath = y > kPathTop && std::abs(x - PathCentre(y)) < PathHalfWidth(y) + 2;
    if (onLake || onPath) continue;
    const double size = 0.6 + (y - 220) / 140.0;
    if (i % 5 == 0) {
      // Each stretch of the meadow has its own flowers.
      const Rgb petals[] = {{230, 50, 60}, {250, 220, 60}, {245, 245, 250}, {160, 90, 200}, {250, 140, 50}};
      p.Disc(x, y, 1.6 * size, petals[(static_cast<int>(x / 60) + (i % 10 == 0)) % 5]);
      p.Disc(x, y, 0.6 * size, {120, 70, 20});
    } else {
      p.Line(x, y, x + (Hash(i, 2, 61) - 0.5) * 5, y - 5 * size, 0.9,
             Mix({40, 110, 35}, {130, 190, 70}, Hash(i, 3, 61)));
    }
  }
}

}  // namespace

void DrawScene(TBitmap& bitmap) {
  const int side = bitmap.DeviceWidth();
  Painting p(side);
  DrawSky(p);
  DrawLand(p);
  Pine(p, 20, 196, 1.0);
  Pine(p, 42, 190, 0.8);
  Pine(p, 178, 184, 0.7);
  Pine(p, 348, 186, 0.9);
  DrawLake(p);
  DrawHouse(p);
  DrawPath(p);
  Tree(p, 205, 238, 1.2, 1);
  Tree(p, 345, 250, 1.0, 2);
  Tree(p, 130, 214, 0.8, 3);
  Tree(p, 28, 340, 1.6, 5);
  DrawMeadow(p);
  DrawForeground(p);
  // A painter's grain over everything: a speck for each pixel, over a
  // weave in picture units.
  for (int y = 0; y < std::min(side, bitmap.DeviceHeight()); ++y) {
    std::uint8_t* row = bitmap.Scanline(y);
    for (int x = 0; x < side; ++x, row += 3) {
      const Rgb c = p.At(x, y);
      const double grain =
          1 + 0.06 * (Hash(x, y, 99) - 0.5) + 0.08 * (Noise(x / p.Scale(), y / p.Scale(), 3, 98) - 0.5);
      auto byte = [&](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v * grain, 0.0, 255.0))); };
      row[0] = byte(c.b);
      row[1] = byte(c.g);
      row[2] = byte(c.r);
    }
  }
  bitmap.ChangedAll();
}
