#pragma once

#include <array>

// The arithmetic of colours as profiles hold them: 3 x 3 matrices, XYZ
// from chromaticities, the Bradford adaptation between whites, and sRGB's
// curve.
namespace colorimetry {

using Matrix = std::array<std::array<double, 3>, 3>;
using Vector = std::array<double, 3>;

// The white a profile's colours are held at.
inline constexpr Vector kD50{0.9642, 1.0, 0.8249};

Matrix Multiply(const Matrix& a, const Matrix& b);
Vector Apply(const Matrix& m, const Vector& v);
double Determinant(const Matrix& m);
// By cofactors; callers see that the determinant is no zero.
Matrix Inverse(const Matrix& m);

// The XYZ of chromaticity |x|, |y| at a luminance of 1.
Vector Xyz(double x, double y);
// Linear RGB to XYZ for primaries and a white given in XYZ: each primary
// scaled so that the three at full add up to the white.
Matrix RgbToXyz(const Vector& red, const Vector& green, const Vector& blue, const Vector& white);
// The linear Bradford adaptation of colours seen under white |from| to
// white |to|.
Matrix Bradford(const Vector& from, const Vector& to);

// sRGB's curve, between its encoding and linear light, both from 0 to 1.
double SrgbDecode(double v);
double SrgbEncode(double v);

}  // namespace colorimetry
