/*
 * Matrix and curve arithmetic on plain values, with no shared state. RgbToXyz finds each primary's
 * scale through Inverse and Apply, and Bradford wraps a diagonal gain between a matrix and its
 * inverse. Divisors go unchecked, so callers rule out zeros first.
 */
#include "gui/pictures/Colorimetry.h"

#include <cmath>

namespace colorimetry {

Matrix Multiply(const Matrix& a, const Matrix& b) {
  Matrix m{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) m[i][j] += a[i][k] * b[k][j];
  return m;
}

Vector Apply(const Matrix& m, const Vector& v) {
  Vector out{};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) out[i] += m[i][k] * v[k];
  return out;
}

double Determinant(const Matrix& m) {
  return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
         m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

Matrix Inverse(const Matrix& m) {
  Matrix c{};
  // Indices wrapping modulo 3 give each cofactor its sign; storing at [j][i] transposes them, as
  // the inverse needs.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      c[j][i] = m[(i + 1) % 3][(j + 1) % 3] * m[(i + 2) % 3][(j + 2) % 3] -
                m[(i + 1) % 3][(j + 2) % 3] * m[(i + 2) % 3][(j + 1) % 3];
  // Expanded along the first row from the cofactors above, before they are divided.
  const double determinant = m[0][0] * c[0][0] + m[0][1] * c[1][0] + m[0][2] * c[2][0];
  for (auto& row : c)
    for (double& v : row) v /= determinant;
  return c;
}

Vector Xyz(double x, double y) { return {x / y, 1.0, (1 - x - y) / y}; }

Matrix RgbToXyz(const Vector& red, const Vector& green, const Vector& blue, const Vector& white) {
  Matrix m{{{red[0], green[0], blue[0]}, {red[1], green[1], blue[1]}, {red[2], green[2], blue[2]}}};
  // Solves m * scale = white: scale[j] is how much of primary j the white takes.
  const Vector scale = Apply(Inverse(m), white);
  for (auto& row : m)
    for (int j = 0; j < 3; ++j) row[j] *= scale[j];
  return m;
}

Matrix Bradford(const Vector& from, const Vector& to) {
  // The cone responses the adaptation scales.
  constexpr Matrix kCone{{{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}}};
  const Vector seen = Apply(kCone, from), meant = Apply(kCone, to);
  Matrix gain{};
  for (int i = 0; i < 3; ++i) gain[i][i] = meant[i] / seen[i];
  // Applied right to left: to cone responses, scaled, back to XYZ.
  return Multiply(Inverse(kCone), Multiply(gain, kCone));
}

// Negative values take the straight part, so pow gets no negative base.
double SrgbDecode(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }
double SrgbEncode(double v) { return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055; }

}  // namespace colorimetry
