#include "gui/win32/Dpi.h"

#include "gui/win32/FormState.h"

UINT LaidOutDpi(HWND window) {
  for (HWND shown = window; shown; shown = GetParent(shown))
    if (const FormState* state = StateOf(shown)) return state->dpi;
  return GetDpiForWindow(window);
}
