/*
 * Snapshots which modifier keys are down.
 */
#include "gui/win32/Keys.h"

#include "gui/win32/Windows.h"

HeldKeys HeldKeysOf() {
  HeldKeys held;
  // A held key sets the top bit, so the result is negative.
  held.shift = GetKeyState(VK_SHIFT) < 0;
  held.ctrl = GetKeyState(VK_CONTROL) < 0;
  held.alt = GetKeyState(VK_MENU) < 0;
  held.logo = GetKeyState(VK_LWIN) < 0 || GetKeyState(VK_RWIN) < 0;
  return held;
}
