#pragma once

// Exact integer arithmetic for drawing calls that accept any 32-bit
// coordinates: products of two such ranges overflow 64 bits.

__extension__ typedef __int128 Wide;

// Division rounding down and up; b > 0.
inline Wide FloorDiv(Wide a, Wide b) {
  Wide q = a / b;
  if ((a % b != 0) && (a < 0)) --q;
  return q;
}
inline Wide CeilDiv(Wide a, Wide b) { return -FloorDiv(-a, b); }
