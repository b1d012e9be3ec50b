#pragma once

#include <cmath>

// The few functions the pictures are painted with, built from the
// operations IEEE 754 rounds exactly (+, -, *, /, sqrt) and exact ones
// (floor, ldexp), so that every machine paints the same bytes. The C
// library's sin and exp may differ in their last bit from one library or
// machine to another. The tool is built without fused multiply-add
// contraction and without -ffast-math, which would change roundings too.
namespace exact_math {

inline constexpr double kPi = 3.14159265358979323846;

// Sine by a Taylor series on [-pi/2, pi/2], after reducing the angle.
inline double Sin(double x) {
  const double turns = std::floor(x / (2 * kPi) + 0.5);
  double r = x - turns * (2 * kPi);  // now in [-pi, pi]
  if (r > kPi / 2) r = kPi - r;
  if (r < -kPi / 2) r = -kPi - r;
  const double r2 = r * r;
  double term = r, sum = r;
  for (int n = 3; n <= 21; n += 2) {
    term = -term * r2 / ((n - 1) * n);
    sum += term;
  }
  return sum;
}

inline double Cos(double x) { return Sin(x + kPi / 2); }

// e^x as 2^n e^r, with |r| at most half of ln 2.
inline double Exp(double x) {
  constexpr double kLn2 = 0.69314718055994530942;
  const double n = std::floor(x / kLn2 + 0.5);
  const double r = x - n * kLn2;
  double term = 1, sum = 1;
  for (int k = 1; k <= 16; ++k) {
    term = term * r / k;
    sum += term;
  }
  return std::ldexp(sum, static_cast<int>(n));
}

inline double Hypot(double x, double y) { return std::sqrt(x * x + y * y); }

}  // namespace exact_math
