#pragma once

#include "gui/services/Input.h"

// The modifier keys as page.js hands them over, a bit each.
enum : int { kShiftKey = 1, kCtrlKey = 2, kAltKey = 4, kMetaKey = 8 };

// The keys held, from page.js's bits.
inline HeldKeys HeldKeysOf(int keys) {
  HeldKeys held;
  held.shift = keys & kShiftKey;
  held.ctrl = keys & kCtrlKey;
  held.alt = keys & kAltKey;
  held.logo = keys & kMetaKey;
  return held;
}
