#include "gui/win32/Dpi.h"

#include "gui/win32/FormState.h"

namespace {

struct ScreenScales {
  UINT(WINAPI* system)() = nullptr;
  UINT(WINAPI* window)(HWND) = nullptr;
  BOOL(WINAPI* frame)(RECT*, DWORD, BOOL, DWORD, UINT) = nullptr;
};

template <class Function>
void Find(HMODULE user, const char* name, Function*& into) {
  // Through a function type of no arguments, which GCC takes as a cast
  // of any function pointer on purpose.
  into = reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(user, name)));
}

const ScreenScales& Scales() {
  static const ScreenScales scales = [] {
    ScreenScales found;
    HMODULE user = GetModuleHandleW(L"user32.dll");
    Find(user, "GetDpiForSystem", found.system);
    Find(user, "GetDpiForWindow", found.window);
    Find(user, "AdjustWindowRectExForDpi", found.frame);
    return found;
  }();
  return scales;
}

}  // namespace

bool HasScreenScales() { return Scales().system && Scales().window && Scales().frame; }

UINT SystemDpi() { return Scales().system(); }

UINT WindowDpi(HWND window) { return Scales().window(window); }

void FrameAt(RECT& rect, DWORD style, UINT dpi) { Scales().frame(&rect, style, FALSE, 0, dpi); }

UINT LaidOutDpi(HWND window) {
  for (HWND shown = window; shown; shown = GetParent(shown))
    if (const FormState* state = StateOf(shown)) return state->dpi;
  return WindowDpi(window);
}
