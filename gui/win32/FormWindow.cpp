#include "gui/win32/FormWindow.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/Image.h"
#include "gui/ScreenDetail.h"
#include "gui/win32/Accessibility.h"
#include "gui/win32/Dpi.h"
#include "gui/win32/ImageWindow.h"
#include "gui/win32/Text.h"

namespace {

constexpr wchar_t kClassName[] = L"PintuForm";

struct FormState {
  TForm& form;
  std::shared_ptr<AccessibleControls> accessible;
  EventDelivery deliver;
  HFONT font = nullptr;
  std::vector<std::pair<HWND, TControl*>> controls;
};

HWND g_formWindow = nullptr;

FormState* StateOf(HWND window) { return reinterpret_cast<FormState*>(GetWindowLongPtrW(window, GWLP_USERDATA)); }

HFONT MakeFont(const TForm& form, UINT dpi) {
  const int height = form.Font.Height < 0 ? form.Font.Height : -form.Font.Height;
  return CreateFontW(-Scaled(-height, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                     Wide(form.Font.Name).c_str());
}

// A pick in the size list: from the closed list by keys or wheel, or the
// entry chosen when the open list closes, even the one already shown.
void ListNotice(HWND list, WORD code, TComboBox& combo, const EventDelivery& deliver) {
  const bool dropped = SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0) != 0;
  if (code == CBN_SELENDOK || (code == CBN_SELCHANGE && !dropped)) {
    combo.ItemIndex = static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0));
    if (combo.OnChange) deliver([&combo] { combo.OnChange(&combo); });
  }
}

void Command(FormState& state, HWND from, WORD code) {
  for (auto& [window, control] : state.controls) {
    if (window != from) continue;
    if (auto* combo = dynamic_cast<TComboBox*>(control)) ListNotice(window, code, *combo, state.deliver);
    if (auto* button = dynamic_cast<TButton*>(control); button && code == BN_CLICKED && button->OnClick)
      state.deliver([button] { button->OnClick(button); });
  }
}

// The keyboard's mark around a picture control that has it.
void PaintFocusRing(HWND window, HDC dc) {
  HWND focused = GetFocus();
  if (!focused || GetParent(focused) != window) return;
  wchar_t name[32];
  if (!GetClassNameW(focused, name, 32) || wcscmp(name, L"PintuImage") != 0) return;
  RECT ring;
  GetWindowRect(focused, &ring);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&ring), 2);
  const int width = Scaled(3, GetDpiForWindow(window));
  HBRUSH brush = GetSysColorBrush(COLOR_HIGHLIGHT);
  const RECT sides[] = {{ring.left - width, ring.top - width, ring.right + width, ring.top},
                        {ring.left - width, ring.bottom, ring.right + width, ring.bottom + width},
                        {ring.left - width, ring.top, ring.left, ring.bottom},
                        {ring.right, ring.top, ring.right + width, ring.bottom}};
  for (const RECT& side : sides) FillRect(dc, &side, brush);
}

void Relayout(FormState& state, UINT dpi) {
  HFONT font = MakeFont(state.form, dpi);
  for (auto& [window, control] : state.controls) {
    const int extra = dynamic_cast<TComboBox*>(control) ? Scaled(200, dpi) : 0;
    SetWindowPos(window, nullptr, Scaled(control->Left, dpi), Scaled(control->Top, dpi), Scaled(control->Width, dpi),
                 Scaled(control->Height, dpi) + extra, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  }
  DeleteObject(state.font);
  state.font = font;
  TForm& form = state.form;
  const int detail = DetailForRatio(dpi / 96.0);
  state.deliver([&form, detail] { UseScreenDetail(form, detail); });
}

LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  FormState* state = StateOf(window);
  switch (message) {
    case WM_COMMAND:
      if (state && l) Command(*state, reinterpret_cast<HWND>(l), HIWORD(w));
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      PaintFocusRing(window, dc);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DROPFILES: {
      HDROP drop = reinterpret_cast<HDROP>(w);
      std::vector<std::string> files;
      const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
      for (UINT i = 0; i < count; ++i) {
        std::wstring name(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
        name.resize(DragQueryFileW(drop, i, name.data(), static_cast<UINT>(name.size())));
        files.push_back(Utf8(name));
      }
      DragFinish(drop);
      if (state && !files.empty()) {
        TForm& form = state->form;
        state->deliver([&form, files] { form.OpenFiles(files); });
      }
      return 0;
    }
    case WM_DPICHANGED: {
      // Laid out again at the new scale, the pictures brought to its
      // detail; the system's suggestion keeps the window where the player
      // put it.
      if (state) Relayout(*state, HIWORD(w));
      const RECT* suggested = reinterpret_cast<const RECT*>(l);
      SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_DESTROY:
      if (state) state->accessible->Forget();  // while the controls still exist
      if (window == g_formWindow) g_formWindow = nullptr;
      PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      if (state) {
        DeleteObject(state->font);
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete state;
      }
      break;
  }
  return DefWindowProcW(window, message, w, l);
}

void RegisterOnce(const TForm&) {
  static const bool registered = [] {
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.lpfnWndProc = FormProcedure;
    c.hInstance = GetModuleHandleW(nullptr);
    c.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);  // the system's colour, as it changes
    c.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
    c.lpszClassName = kClassName;
    return RegisterClassExW(&c) != 0;
  }();
  (void)registered;
}

// The wheel turns the size list only when the list has the keyboard or is
// open: passing over it on the way elsewhere changes nothing.
LRESULT CALLBACK ListWheel(HWND list, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
  if (message == WM_MOUSEWHEEL && GetFocus() != list && !SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0)) return 0;
  return DefSubclassProc(list, message, w, l);
}

HWND MakeControl(TControl& control, FormState& state, HWND parent, UINT dpi) {
  const int x = Scaled(control.Left, dpi), y = Scaled(control.Top, dpi);
  const int width = Scaled(control.Width, dpi), height = Scaled(control.Height, dpi);
  HINSTANCE instance = GetModuleHandleW(nullptr);
  if (auto* image = dynamic_cast<TImage*>(&control)) return MakeImageWindow(*image, state.deliver, parent, dpi);
  if (auto* combo = dynamic_cast<TComboBox*>(&control)) {
    const DWORD kind = combo->Style == TComboBoxStyle::csDropDownList ? CBS_DROPDOWNLIST : CBS_DROPDOWN;
    // The height given is the closed list's; the open list hangs below it.
    HWND list = CreateWindowExW(0, WC_COMBOBOXW, L"", WS_CHILD | WS_TABSTOP | WS_VSCROLL | kind, x, y, width,
                                height + Scaled(200, dpi), parent, nullptr, instance, nullptr);
    for (const std::string& item : combo->Items)
      SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(combo->ItemIndex), 0);
    SetWindowSubclass(list, ListWheel, 0, 0);
    return list;
  }
  if (auto* button = dynamic_cast<TButton*>(&control))
    return CreateWindowExW(0, WC_BUTTONW, Wide(button->Caption).c_str(), WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, x, y,
                           width, height, parent, nullptr, instance, nullptr);
  return nullptr;
}

}  // namespace

HWND MakeFormWindow(TForm& form, const EventDelivery& deliver, IAccPropServices* annotations) {
  RegisterOnce(form);
  const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  // The form's size is the outer one at 96 dots per inch: its client area
  // is laid out at the screen's scale, and the frame put round it again.
  const UINT dpi = GetDpiForSystem();
  RECT frame96{0, 0, 0, 0};
  AdjustWindowRectExForDpi(&frame96, style, FALSE, 0, 96);
  RECT outer{0, 0, Scaled(form.Width - (frame96.right - frame96.left), dpi),
             Scaled(form.Height - (frame96.bottom - frame96.top), dpi)};
  AdjustWindowRectExForDpi(&outer, style, FALSE, 0, dpi);
  HWND window =
      CreateWindowExW(0, kClassName, Wide(form.Caption).c_str(), style, form.Left, form.Top, outer.right - outer.left,
                      outer.bottom - outer.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!window) return nullptr;
  auto accessible = std::make_shared<AccessibleControls>(annotations);
  auto* state =
      new FormState{form, accessible, DeliverThen(deliver, [accessible] { accessible->Describe(); }), nullptr, {}};
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
  state->font = MakeFont(form, dpi);

  // Made in Tab order, which the dialog keys follow; those out of it after.
  std::vector<TControl*> order;
  for (const auto& control : form.Controls()) order.push_back(control.get());
  std::stable_sort(order.begin(), order.end(), [](TControl* a, TControl* b) {
    return (a->TabOrder < 0 ? 1 << 30 : a->TabOrder) < (b->TabOrder < 0 ? 1 << 30 : b->TabOrder);
  });
  for (TControl* control : order) {
    HWND child = MakeControl(*control, *state, window, dpi);
    if (!child) continue;
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(state->font), FALSE);
    if (control->Visible) ShowWindow(child, SW_SHOWNA);
    state->controls.emplace_back(child, control);
    // A picture is a graphic to assistive technology, not a client area.
    accessible->Watch(*control, child, dynamic_cast<TImage*>(control) ? ROLE_SYSTEM_GRAPHIC : 0);
  }
  accessible->Describe();
  if (form.OnOpenFiles) DragAcceptFiles(window, TRUE);
  g_formWindow = window;
  return window;
}

HWND FormWindow() { return g_formWindow; }

HWND ControlWindow(const TControl& control) {
  FormState* state = g_formWindow ? StateOf(g_formWindow) : nullptr;
  if (!state) return nullptr;
  for (const auto& [window, shown] : state->controls)
    if (shown == &control) return window;
  return nullptr;
}

namespace {

// The open dialog: the form's title and one filter of its patterns; the
// chosen file goes to the form as a dropped one would.
void ChooseFiles(FormState& state, HWND owner) {
  const TOpenDialogOptions& options = state.form.OpenDialog;
  IFileOpenDialog* dialog = nullptr;
  if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog)))) return;
  std::wstring patterns;
  if (options.Patterns)
    for (const std::string& pattern : options.Patterns()) patterns += (patterns.empty() ? L"" : L";") + Wide(pattern);
  const std::wstring filterName = Wide(options.FilterName), title = Wide(options.Title);
  const COMDLG_FILTERSPEC filters[] = {{filterName.c_str(), patterns.c_str()}, {L"*", L"*.*"}};
  if (!patterns.empty()) dialog->SetFileTypes(2, filters);
  dialog->SetTitle(title.c_str());
  dialog->SetOptions(FOS_FILEMUSTEXIST | FOS_FORCEFILESYSTEM);
  std::vector<std::string> files;
  IShellItem* item = nullptr;
  if (SUCCEEDED(dialog->Show(owner)) && SUCCEEDED(dialog->GetResult(&item))) {
    PWSTR path = nullptr;
    if (SUCCEEDED(item->GetDisplayName(SIGDN_FILESYSPATH, &path))) {
      files.push_back(Utf8(path));
      CoTaskMemFree(path);
    }
    item->Release();
  }
  dialog->Release();
  if (!files.empty()) state.form.OpenFiles(files);
}

}  // namespace

bool FormShortCut(const MSG& message) {
  if (message.message != WM_KEYDOWN || !g_formWindow || GetKeyState(VK_CONTROL) >= 0) return false;
  if (GetKeyState(VK_MENU) < 0 || GetKeyState(VK_SHIFT) < 0) return false;
  FormState* state = StateOf(g_formWindow);
  if (!state) return false;
  for (const TFormShortCut& shortCut : state->form.ShortCuts) {
    if (message.wParam != static_cast<WPARAM>(shortCut.Key)) continue;
    switch (shortCut.Command) {
      case TFormCommand::Close: PostMessageW(g_formWindow, WM_CLOSE, 0, 0); break;
      case TFormCommand::ChooseFiles: {
        HWND owner = g_formWindow;
        state->deliver([state, owner] { ChooseFiles(*state, owner); });
        break;
      }
    }
    return true;
  }
  return false;
}
