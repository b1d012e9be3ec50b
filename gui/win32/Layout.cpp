#include "gui/win32/Layout.h"

#include "gui/form/Texts.h"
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

HFONT MakeFace(int height, const std::wstring& face) {
  return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, face.c_str());
}

}  // namespace

bool WritesPlayersLanguage(HFONT font) {
  // TRANSLATORS: a few letters of your language's own script, by which the
  // program tells whether a font can write your language; any short word
  // of yours will do.
  const std::wstring text = Wide(_("letters of this language"));
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  std::wstring glyphs(text.size(), L'\0');
  const DWORD found = GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()),
                                       reinterpret_cast<WORD*>(glyphs.data()), GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(dc, old);
  DeleteDC(dc);
  return found != GDI_ERROR && glyphs.find(wchar_t(0xFFFF)) == std::wstring::npos;
}

HFONT MakeFont(const TForm& form, UINT dpi) {
  const int height = -Scaled(form.Font.Height < 0 ? -form.Font.Height : form.Font.Height, dpi);
  HFONT font = MakeFace(height, OutlineFace(form.Font.Name));
  // The description's face is chosen for English: where it cannot write
  // the player's language, the system's message font, which Windows gives
  // the system's language, takes its place at the same height.
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (WritesPlayersLanguage(font) || !SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
    return font;
  DeleteObject(font);
  return MakeFace(height, metrics.lfMessageFont.lfFaceName);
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
