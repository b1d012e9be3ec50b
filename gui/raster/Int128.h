#pragma once

// Exact integer arithmetic for drawing calls that accept any 32-bit
// coordinates: products of two such ranges overflow 64 bits.

__extension__ typedef __int128 Int128;

// Division rounding down and up; b > 0.
inline Int128 FloorDiv(Int128 a, Int128 b) {
  Int128 q = a / b;
  if ((a % b != 0) && (a < 0)) --q;
  return q;
}
inline Int128 CeilDiv(Int128 a, Int128 b) { return -FloorDiv(-a, b); }
