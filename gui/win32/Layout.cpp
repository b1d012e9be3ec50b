#include "gui/win32/Layout.h"

#include "gui/services/ScreenDetail.h"
#include "gui/win32/Controls.h"
#include "gui/win32/Dpi.h"
#include "gui/win32/Text.h"

namespace {

// The face the form names, or, for one that Windows keeps only as bitmaps
// at a few sizes, its outline successor of the same design and metrics,
// which scales with the screen.
std::wstring OutlineFace(const std::string& name) {
  return name == "MS Sans Serif" ? L"Microsoft Sans Serif" : Wide(name);
}

}  // namespace

HFONT MakeFont(const TForm& form, UINT dpi) {
  const int height = form.Font.Height < 0 ? form.Font.Height : -form.Font.Height;
  return CreateFontW(-Scaled(-height, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                     OutlineFace(form.Font.Name).c_str());
}

void Relayout(FormState& state, UINT dpi) {
  HFONT font = MakeFont(state.form, dpi);
  state.dpi = dpi;
  for (auto& [window, control] : state.controls) {
    const ControlKind* kind = KindOf(*control);
    const int below = kind ? Scaled(kind->below, dpi) : 0;
    SetWindowPos(window, nullptr, Scaled(control->Left, dpi), Scaled(control->Top, dpi), Scaled(control->Width, dpi),
                 Scaled(control->Height, dpi) + below, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    // What a picture shows depends on the scale, though its size may not.
    InvalidateRect(window, nullptr, TRUE);
  }
  if (state.font) DeleteObject(state.font);
  state.font = font;
  TForm& form = state.form;
  const int detail = DetailForRatio(dpi / 96.0);
  state.deliver([&form, detail] { form.SetScreenDetail(detail); });
}
