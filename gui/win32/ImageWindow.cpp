#include "gui/win32/ImageWindow.h"

#include "gui/services/Input.h"
#include "gui/services/ScaledPicture.h"
#include "gui/services/ScreenDetail.h"
#include "gui/win32/Dpi.h"
#include "gui/win32/Keys.h"
#include "gui/win32/OurClass.h"

namespace {

constexpr wchar_t kClassName[] = L"PintuImage";

// The picture control's view: its window, and what that window holds.
// It is attached to the control while both live, and comes off it by
// itself.
struct ImageState : ControlView {
  ImageState(HWND window, TImage& image, const EventDelivery& deliver)
      : window(window), image(image), deliver(deliver) {
    image.Attach(this);
  }

  void Redraw(const TRect& r) override {
    scaled.Changed(r);
    const UINT dpi = LaidOutDpi(window);
    // Rounded outwards, so that a scaled picture's mixed edge pixels are
    // drawn again too.
    RECT area{MulDiv(r.Left, static_cast<int>(dpi), 96) - 1, MulDiv(r.Top, static_cast<int>(dpi), 96) - 1,
              MulDiv(r.Right, static_cast<int>(dpi), 96) + 1, MulDiv(r.Bottom, static_cast<int>(dpi), 96) + 1};
    InvalidateRect(window, &area, FALSE);
  }
  void Resized() override {
    const UINT dpi = LaidOutDpi(window);
    SetWindowPos(window, nullptr, 0, 0, Scaled(image.Width, dpi), Scaled(image.Height, dpi),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  void TakeFocus() override {
    // Only a control with a key handler takes the keyboard.
    if (image.OnKeyDown) SetFocus(window);
  }

  HWND window;
  // Held by reference, so the control has to outlive the window: WM_NCDESTROY still writes to it.
  TImage& image;
  EventDelivery deliver;
  ScaledPicture scaled;  // what a screen of a scale other than the bitmap's detail shows
};

// Null until MakeImageWindow has stored the state, and again once WM_NCDESTROY has cleared it.
ImageState* StateOf(HWND window) { return reinterpret_cast<ImageState*>(GetWindowLongPtrW(window, GWLP_USERDATA)); }

// The bitmap's rows as a top-down 24-bit device-independent bitmap: the
// rows are already blue, green, red, padded to four bytes.
BITMAPINFO DescribeBitmap(const TBitmap& bitmap) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = bitmap.DeviceWidth();
  // A negative height tells GDI that the first row is the top one; a positive one would show the
  // picture upside down.
  info.bmiHeader.biHeight = -bitmap.DeviceHeight();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

// The device pixels a picture's logical |length| covers at |dpi|.
int PictureDevicePixels(int length, UINT dpi) { return DevicePixels(length, dpi / 96.0); }

// Draws |bitmap| at |dpi|, as ScaledPicture shows it; where that cannot
// be made the system scales it meanwhile.
void DrawPicture(HDC dc, const TBitmap& bitmap, UINT dpi, ScaledPicture& scaled) {
  const int width = PictureDevicePixels(bitmap.Width(), dpi), height = PictureDevicePixels(bitmap.Height(), dpi);
  if (const TBitmap* shown = scaled.Shown(bitmap, dpi / 96.0, width, height)) {
    const BITMAPINFO info = DescribeBitmap(*shown);
    SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(shown->DeviceWidth()), static_cast<DWORD>(shown->DeviceHeight()), 0,
                      0, 0, static_cast<UINT>(shown->DeviceHeight()), shown->Bits(), &info, DIB_RGB_COLORS);
    return;
  }
  const BITMAPINFO info = DescribeBitmap(bitmap);
  SetStretchBltMode(dc, HALFTONE);
  SetBrushOrgEx(dc, 0, 0, nullptr);
  StretchDIBits(dc, 0, 0, width, height, 0, 0, bitmap.DeviceWidth(), bitmap.DeviceHeight(), bitmap.Bits(), &info,
                DIB_RGB_COLORS, SRCCOPY);
}

void Paint(HWND window, ImageState& state) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  if (state.image.Picture.HasGraphic()) {
    const TBitmap& bitmap = state.image.Picture.Bitmap();
    const UINT dpi = LaidOutDpi(window);
    // The picture covers every device pixel it touches, rounded as every
    // front end rounds a picture's size, not as Windows rounds a control's.
    const int width = PictureDevicePixels(bitmap.Width(), dpi), height = PictureDevicePixels(bitmap.Height(), dpi);
    if (bitmap.DeviceWidth() > 0 && bitmap.DeviceHeight() > 0) DrawPicture(dc, bitmap, dpi, state.scaled);
    ExcludeClipRect(dc, 0, 0, width, height);
  }
  // What no picture covers shows the form's face: its window's own
  // background, so that the two agree whatever colour the theme gives it.
  FillRect(dc, &paint.rcPaint, reinterpret_cast<HBRUSH>(GetClassLongPtrW(GetParent(window), GCLP_HBRBACKGROUND)));
  EndPaint(window, &paint);
}

void Press(HWND window, ImageState& state, TMouseButton button, WPARAM held, LPARAM at, bool doubleClick) {
  if (state.image.OnKeyDown) SetFocus(window);  // a click gives the board the keyboard
  HeldKeys keys = HeldKeysOf();
  keys.left = held & MK_LBUTTON;
  keys.right = held & MK_RBUTTON;
  keys.middle = held & MK_MBUTTON;
  keys.doubleClick = doubleClick;
  const TShiftState shift = ShiftStateOf(keys);
  const int dpi = static_cast<int>(LaidOutDpi(window));
  const int x = LogicalPixel(static_cast<short>(LOWORD(at)), dpi);
  const int y = LogicalPixel(static_cast<short>(HIWORD(at)), dpi);
  TImage& image = state.image;
  if (image.OnMouseDown)
    state.deliver([&image, button, shift, x, y] { image.OnMouseDown(&image, button, shift, x, y); });
}

bool ArrowKey(WPARAM key) { return key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN; }

LRESULT CALLBACK ImageProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  ImageState* state = StateOf(window);
  if (!state) return DefWindowProcW(window, message, w, l);
  switch (message) {
    case WM_PAINT: Paint(window, *state); return 0;
    case WM_ERASEBKGND: return 1;  // painting covers it all
    case WM_LBUTTONDOWN: Press(window, *state, TMouseButton::mbLeft, w, l, false); return 0;
    case WM_RBUTTONDOWN: Press(window, *state, TMouseButton::mbRight, w, l, false); return 0;
    case WM_MBUTTONDOWN: Press(window, *state, TMouseButton::mbMiddle, w, l, false); return 0;
    case WM_LBUTTONDBLCLK: Press(window, *state, TMouseButton::mbLeft, w, l, true); return 0;
    case WM_RBUTTONDBLCLK: Press(window, *state, TMouseButton::mbRight, w, l, true); return 0;
    case WM_MBUTTONDBLCLK: Press(window, *state, TMouseButton::mbMiddle, w, l, true); return 0;
    case WM_GETDLGCODE:
      // The board plays the arrow keys; Tab stays the dialog's.
      return state->image.OnKeyDown ? DLGC_WANTARROWS : 0;
    case WM_KEYDOWN:
      if (const HeldKeys held = HeldKeysOf(); state->image.OnKeyDown && ArrowKey(w) && KeyIsTheGames(held)) {
        std::uint16_t key = static_cast<std::uint16_t>(w);
        const TShiftState shift = ShiftStateOf(held);
        TImage& image = state->image;
        state->deliver([&image, &key, shift] { image.OnKeyDown(&image, key, shift); });
        if (key == 0) return 0;
      }
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      // The keyboard's mark: a ring around the board, drawn by the parent.
      const RECT ring = FocusRingArea(window);
      InvalidateRect(GetParent(window), &ring, TRUE);
      break;
    }
    case WM_NCDESTROY:
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      delete state;
      break;
  }
  return DefWindowProcW(window, message, w, l);
}

void RegisterOnce() {
  static const bool registered =
      RegisterOurClass({.name = kClassName, .procedure = ImageProcedure, .style = CS_DBLCLKS});
  (void)registered;
}

}  // namespace

HWND MakeImageWindow(TImage& image, const EventDelivery& deliver, HWND parent, UINT dpi) {
  RegisterOnce();
  DWORD style = WS_CHILD;
  if (image.OnKeyDown) style |= WS_TABSTOP;
  HWND window = CreateWindowExW(0, kClassName, L"", style, Scaled(image.Left, dpi), Scaled(image.Top, dpi),
                                Scaled(image.Width, dpi), Scaled(image.Height, dpi), parent, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  if (!window) return nullptr;
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new ImageState(window, image, deliver)));
  return window;
}

RECT FocusRingArea(HWND window) {
  RECT area;
  GetWindowRect(window, &area);
  // Converts from screen to parent coordinates; the rectangle is passed as its two corner points.
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&area), 2);
  const int width = Scaled(3, LaidOutDpi(window));
  InflateRect(&area, width, width);
  return area;
}

bool IsImageWindow(HWND window) { return IsOfClass(window, kClassName); }
