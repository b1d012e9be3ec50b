#pragma once

#include <cstdint>

// A rectangle of pixel coordinates. Right and Bottom mean two things in this
// program, and each use says which:
// - for a board cell, they are the cell's last pixel column and row
//   (inclusive);
// - for a block copy, the block is Right - Left pixels wide and
//   Bottom - Top high, so they lie just past it.
struct TRect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;

  friend bool operator==(const TRect&, const TRect&) = default;
};

// The area that notices of change carry: half-open, [Left, Right) x [Top, Bottom).
inline bool IsEmptyArea(const TRect& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }

// The smallest area that holds both |a| and |b| (half-open); an empty one
// adds nothing.
inline TRect Joined(const TRect& a, const TRect& b) {
  if (IsEmptyArea(a)) return b;
  if (IsEmptyArea(b)) return a;
  return {a.Left < b.Left ? a.Left : b.Left, a.Top < b.Top ? a.Top : b.Top, a.Right > b.Right ? a.Right : b.Right,
          a.Bottom > b.Bottom ? a.Bottom : b.Bottom};
}
