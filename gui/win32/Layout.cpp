#include "gui/win32/Layout.h"

#include "gui/form/Texts.h"
#include "gui/services/FontHeight.h"
#include "gui/services/ScreenDetail.h"
#include "gui/win32/Controls.h"
#include "gui/win32/Dpi.h"
#include "gui/win32/Faces.h"
#include "gui/win32/Text.h"

namespace {

HFONT MakeFace(int height, const std::wstring& face) {
  return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, face.c_str());
}

int CALLBACK FoundFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

// Whether the system has a font family of the name |face| itself, not one
// it would put in its place.
bool Installed(const std::wstring& face) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  HDC dc = CreateCompatibleDC(nullptr);
  EnumFontFamiliesExW(dc, &wanted, FoundFace, reinterpret_cast<LPARAM>(&found), 0);
  DeleteDC(dc);
  return found;
}

SystemFaces AskTheSystem() {
  SystemFaces system;
  system.installed = Installed;
  system.writes = [](const std::wstring& face) {
    HFONT font = MakeFace(-11, face);
    const bool writes = WritesPlayersLanguage(font);
    DeleteObject(font);
    return writes;
  };
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
    system.message = metrics.lfMessageFont.lfFaceName;
  return system;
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
  // The system takes a character height as a negative number (a positive
  // one would be a cell's, and draw smaller characters than Qt and CSS).
  const int height = -Scaled(FontHeightOf(form.Font), dpi);
  return MakeFace(height, ControlsFace(form.Font.Name, texts::Language(), AskTheSystem()));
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
