// The game's window: its class, its making, and its window procedure,
// which hands each message to the file that does that job.

#include "gui/win32/FormWindow.h"

#include "gui/services/TabOrder.h"
#include "gui/win32/Controls.h"
#include "gui/win32/Dpi.h"
#include "gui/win32/Drops.h"
#include "gui/win32/FocusRing.h"
#include "gui/win32/FormState.h"
#include "gui/win32/Layout.h"
#include "gui/win32/OurClass.h"
#include "gui/win32/ShortCuts.h"
#include "gui/win32/Text.h"

namespace {

constexpr wchar_t kClassName[] = L"PintuForm";
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// The outer size of the game's window at |dpi|. The form gives its outer
// size at 96 dots per inch. Its client area is laid out at the screen's
// scale, and then the frame is put round it again, because not every part
// of the frame grows with the scale.
SIZE OuterSize(const TForm& form, UINT dpi) {
  RECT frame96{0, 0, 0, 0};
  FrameAt(frame96, kStyle, 96);
  RECT outer{0, 0, Scaled(form.Width - (frame96.right - frame96.left), dpi),
             Scaled(form.Height - (frame96.bottom - frame96.top), dpi)};
  FrameAt(outer, kStyle, dpi);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

// Hands a WM_COMMAND notice |code| from the control window |from| to the
// control it shows, which decides what the notice means.
void ForwardNotice(FormState& state, HWND from, WORD code) {
  for (auto& [window, control] : state.controls)
    if (window == from)
      if (const ControlKind* kind = KindOf(*control); kind && kind->notice)
        kind->notice(*control, window, code, state.deliver);
}

// The control of |state|'s form that has the keyboard; null if none does.
HWND FocusedControl(const FormState& state) {
  HWND focused = GetFocus();
  for (const auto& [window, control] : state.controls)
    if (window == focused) return window;
  return nullptr;
}

LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  FormState* state = StateOf(window);
  switch (message) {
    case WM_COMMAND:
      if (!state) return 0;
      // Enter reaches a dialog as IDOK from no control: it presses the
      // focused button, as Space does.
      if (!l && LOWORD(w) == IDOK) {
        if (HWND focused = FocusedControl(*state)) ForwardNotice(*state, focused, BN_CLICKED);
      } else if (l) {
        ForwardNotice(*state, reinterpret_cast<HWND>(l), HIWORD(w));
      }
      return 0;
    case WM_ACTIVATE:
      // As a dialog does: the control that had the keyboard when the window
      // was left gets it back when the window gets it.
      if (state && LOWORD(w) == WA_INACTIVE) state->focused = FocusedControl(*state);
      break;
    case WM_SETFOCUS:
      if (state) {
        HWND back =
            state->focused && IsWindow(state->focused) ? state->focused : GetNextDlgTabItem(window, nullptr, FALSE);
        if (back) SetFocus(back);
      }
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      PaintFocusRing(window, dc);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DROPFILES: {
      // Read inside the delivery, which answers a failure: no exception
      // may leave a window procedure.
      auto drop = reinterpret_cast<HDROP>(w);
      if (state) {
        TForm& form = state->form;
        state->deliver([&form, drop] {
          const std::vector<std::string> files = DroppedFiles(drop);
          if (!files.empty()) form.OpenFiles(files);
        });
      }
      DragFinish(drop);
      return 0;
    }
    case WM_GETDPISCALEDSIZE:
      // Asked before a move to a screen of another scale: left to itself,
      // the system would scale the whole outer size, frame and all, and
      // the client area would no longer fit the controls.
      if (!state) break;
      *reinterpret_cast<SIZE*>(l) = OuterSize(state->form, static_cast<UINT>(w));
      return TRUE;
    case WM_DPICHANGED: {
      // Laid out again at the new scale, the pictures brought to its
      // detail; the system's suggestion, of the size given above, keeps
      // the window where the player put it.
      const RECT* suggested = reinterpret_cast<const RECT*>(l);
      SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      if (state) {
        const UINT dpi = HIWORD(w);
        state->deliver([state, dpi] { Relayout(*state, dpi); });
      }
      // Moving the controls redraws only where they were and are: the
      // keyboard's ring, which this window draws round the board, would
      // stay behind at its old place and size.
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    }
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_DESTROY:
      if (state) state->accessible->Forget();  // while the controls still exist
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

void RegisterOnce() {
  static const bool registered = RegisterOurClass(
      {.name = kClassName,
       .procedure = FormProcedure,
       .background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),  // the system's colour, as it changes
       .icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1))});
  (void)registered;
}

}  // namespace

FormState* StateOf(HWND window) {
  if (!window || !IsOfClass(window, kClassName)) return nullptr;
  return reinterpret_cast<FormState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

HWND MakeFormWindow(TForm& form, const EventDelivery& deliver, IAccPropServices* annotations) {
  RegisterOnce();
  HWND window = CreateWindowExW(0, kClassName, Wide(form.Caption).c_str(), kStyle, form.Left, form.Top, CW_USEDEFAULT,
                                CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!window) return nullptr;
  // Made, the window has the scale of the screen it opened on, which may
  // be another than the system's; no WM_DPICHANGED tells of it.
  const UINT dpi = WindowDpi(window);
  const SIZE outer = OuterSize(form, dpi);
  SetWindowPos(window, nullptr, form.Left, form.Top, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  auto* state = new FormState{form, std::make_shared<AccessibleControls>(annotations), {}, nullptr, {}, dpi, nullptr};
  AccessibleControls& accessible = *state->accessible;
  state->deliver = DeliverThen(deliver, [shared = state->accessible] { shared->Describe(); });
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));

  // Made in Tab order, which the dialog keys follow; those out of it after.
  for (TControl* control : InTabOrder(form)) {
    const ControlKind* kind = KindOf(*control);
    HWND child = kind ? kind->make(*control, state->deliver, window, dpi) : nullptr;
    if (!child) continue;
    if (control->Visible) ShowWindow(child, SW_SHOWNA);
    state->controls.emplace_back(child, control);
    accessible.Watch(*control, child, kind->role);
  }
  // The font, and the pictures' detail, at the window's scale.
  Relayout(*state, dpi);
  accessible.Describe();
  if (form.OnOpenFiles) DragAcceptFiles(window, TRUE);
  return window;
}

HWND FormWindow() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM into) {
        if (!StateOf(window)) return TRUE;
        *reinterpret_cast<HWND*>(into) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

HWND ControlWindow(const TControl& control) {
  FormState* state = StateOf(FormWindow());
  if (!state) return nullptr;
  for (const auto& [window, shown] : state->controls)
    if (shown == &control) return window;
  return nullptr;
}

bool FormMessage(HWND window, MSG& message) {
  if (!StateOf(window)) return false;
  return FormShortCut(window, message) || IsDialogMessageW(window, &message);
}
