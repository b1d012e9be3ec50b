#pragma once

// The game's real window on the Windows API, made as the game makes it,
// with what the tests need to drive it and read what it shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "gui/raster/AreaScale.h"
#include "gui/raster/Exception.h"
#include "gui/services/ScreenDetail.h"
#include "gui/win32/FormWindow.h"
#include "gui/win32/PictureFile.h"
#include "gui/win32/Windows.h"
#include "tests/support/BoardModel.h"
#include "window/Source.h"

// While not 0, every allocation of at least this many bytes fails
// (Win32Main.cpp), as when memory runs out.
extern std::size_t g_refuseAllocationsFrom;

// Runs the messages waiting on this thread; a quit posted by a window
// closing is taken too, so it never ends a later loop.
inline void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) continue;
    if (FormMessage(FormWindow(), message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// The screen's pixels in |area|, given in screen coordinates, read back
// from the screen itself: row after row, four bytes a pixel, in the order
// blue, green, red and one unused.
inline std::vector<std::uint8_t> ScreenPixels(const RECT& area) {
  const int width = area.right - area.left, height = area.bottom - area.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP capture = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, capture);
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  GdiFlush();
  const auto* first = static_cast<const std::uint8_t*>(bits);
  std::vector<std::uint8_t> pixels(first, first + std::size_t(width) * std::size_t(height) * 4);
  SelectObject(memory, old);
  DeleteObject(capture);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// The annotation service, recording what each window was told to say:
// the system's own applies it to what a screen reader hears, where Wine's
// takes it and does nothing.
class Annotations : public IAccPropServices {
 public:
  struct Said {
    std::wstring name, description;
    long role = 0;
    long live = 0;         // UI Automation's LiveSetting: 0 off, 1 polite
    int descriptions = 0;  // how often the description was set
    bool cleared = false;
    bool clearedWhileShown = false;  // taken back while its window still existed
  };
  std::map<HWND, Said> said;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
    *out = id == IID_IUnknown || id == IID_IAccPropServices ? this : nullptr;
    return *out ? S_OK : E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE SetHwndProp(HWND window, DWORD object, DWORD child, MSAAPROPID id, VARIANT value) override {
    static const MSAAPROPID kLiveSetting = {
        0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
    if (object != DWORD(OBJID_CLIENT) || child != CHILDID_SELF || value.vt != VT_I4) return E_INVALIDARG;
    if (id == PROPID_ACC_ROLE) {
      said[window].role = value.lVal;
    } else if (id == kLiveSetting) {
      said[window].live = value.lVal;
    } else {
      return E_INVALIDARG;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetHwndPropStr(HWND window, DWORD object, DWORD child, MSAAPROPID id,
                                           LPCWSTR text) override {
    if (object != DWORD(OBJID_CLIENT) || child != CHILDID_SELF) return E_INVALIDARG;
    if (id == PROPID_ACC_NAME) {
      said[window].name = text;
    } else if (id == PROPID_ACC_DESCRIPTION) {
      said[window].description = text;
      ++said[window].descriptions;
    } else {
      return E_INVALIDARG;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ClearHwndProps(HWND window, DWORD, DWORD, const MSAAPROPID*, int) override {
    said[window].cleared = true;
    said[window].clearedWhileShown = IsWindow(window) != FALSE;
    return S_OK;
  }
  // Not used by the game.
  HRESULT STDMETHODCALLTYPE SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                          AnnoScope) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                              AnnoScope) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                               AnnoScope) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override {
    return E_NOTIMPL;
  }
};

// What owns the window, as the application object would: it knows the
// system's scale, which forms are made at.
inline TComponent SystemScreen() {
  TComponent owner;
  owner.SetScreenDetail(DetailForRatio(GetDpiForSystem() / 96.0));
  return owner;
}

class Win32Window : public ::testing::Test {
 protected:
  Win32Window() : model(form.Image2->Picture.Bitmap()) {
    form.UsePictureFiles(*pictures);
    window = MakeFormWindow(
        form,
        [this](const std::function<void()>& handler) {
          try {
            handler();
          } catch (const Exception& e) {
            errors.push_back(e.Message());
          } catch (const std::bad_alloc&) {
            ++outOfMemory;  // counted, for recording it could need memory too
          } catch (const std::exception& e) {
            errors.push_back(std::string("unexpected: ") + e.what());
          }
        },
        &annotations);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    Pump();
    board = ControlWindow(*form.Image1);
    tile = ControlWindow(*form.Image3);
    list = ControlWindow(*form.ComboBox1);
    start = ControlWindow(*form.Button1);
  }
  ~Win32Window() override {
    DestroyWindow(window);
    Pump();
  }

  // The scale the window is laid out at: its screen's, or the one a
  // WM_DPICHANGED the test sent last gave it.
  UINT Dpi() const { return movedTo ? movedTo : GetDpiForWindow(window); }
  // A control's or a font's length in device pixels, as Windows lays them
  // out at a scale: rounded to the nearest.
  int Device(int logical) const { return MulDiv(logical, static_cast<int>(Dpi()), 96); }
  // A picture's length in device pixels: every device pixel it touches,
  // rounded up as every front end shows a picture, so that it ends where
  // the first device pixel wholly past it begins.
  int PictureDevice(int logical) const { return FirstDevicePixel(logical); }
  // The first device pixel that lies wholly in logical pixel |logical|.
  int FirstDevicePixel(int logical) const { return (logical * static_cast<int>(Dpi()) + 95) / 96; }
  // Whether the screen's scale is a fraction, not a whole one.
  bool Fractional() const { return Dpi() % 96 != 0; }

  // A press at the board's pixel (x, y), as the mouse sends it.
  void Press(int x, int y, UINT message = WM_LBUTTONDOWN, WPARAM held = MK_LBUTTON) {
    SendMessageW(board, message, held, MAKELPARAM(FirstDevicePixel(x), FirstDevicePixel(y)));
    SendMessageW(board, message == WM_RBUTTONDOWN ? WM_RBUTTONUP : WM_LBUTTONUP, 0, 0);
    Pump();
  }
  void Click(HWND button) {
    SendMessageW(button, BM_CLICK, 0, 0);
    Pump();
  }
  // Picks entry |index| of the size list as a player does from the
  // keyboard: the list opened, the entry found with Home and Down, and
  // taken with Enter. One pick runs the list's handler once.
  void PickSize(int index) {
    int changes = 0;
    const auto handler = form.ComboBox1->OnChange;
    form.ComboBox1->OnChange = [&changes, &handler](TObject* sender) {
      ++changes;
      handler(sender);
    };
    SetFocus(list);
    SendMessageW(list, CB_SHOWDROPDOWN, TRUE, 0);
    ListKey(VK_HOME);
    for (int i = 0; i < index; ++i) ListKey(VK_DOWN);
    ListKey(VK_RETURN);
    Pump();
    form.ComboBox1->OnChange = handler;
    EXPECT_EQ(changes, 1) << "picking entry " << index << " ran the handler " << changes << " times";
    EXPECT_EQ(SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0), 0) << "the list stayed open";
    EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), index);
  }
  void ListKey(WPARAM key) {
    SendMessageW(list, WM_KEYDOWN, key, 1);
    SendMessageW(list, WM_KEYUP, key, 0xC0000001);
  }
  // Does what the system does when the window is dragged to a screen of
  // |dpi|. It asks the window what size it would have there, and scales the
  // outer rectangle linearly where the window does not answer. Then it
  // suggests that size, keeping the top-left corner. Returns the
  // suggestion.
  RECT MoveToScreenOf(UINT dpi) {
    RECT outer;
    GetWindowRect(window, &outer);
    const int from = static_cast<int>(Dpi()), to = static_cast<int>(dpi);
    const SIZE linear{MulDiv(outer.right - outer.left, to, from), MulDiv(outer.bottom - outer.top, to, from)};
    SIZE size = linear;
    if (!SendMessageW(window, WM_GETDPISCALEDSIZE, dpi, reinterpret_cast<LPARAM>(&size))) size = linear;
    RECT suggested{outer.left, outer.top, outer.left + size.cx, outer.top + size.cy};
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    movedTo = dpi;
    Pump();
    return suggested;
  }
  void Key(WPARAM key) {
    SendMessageW(board, WM_KEYDOWN, key, 1);
    SendMessageW(board, WM_KEYUP, key, 1);
    Pump();
  }

  // What |control| shows on the screen, its device pixels at the screen's
  // detail, read back from the screen itself.
  void Shown(HWND control, const TBitmap& like, TBitmap& out) const {
    RedrawWindow(control, nullptr, nullptr, RDW_UPDATENOW);
    RECT r;
    GetWindowRect(control, &r);
    const int width = like.DeviceWidth(), height = like.DeviceHeight();
    out.SetSize(0, 0);
    out.SetDetail(like.Detail());
    out.SetSize(like.Width(), like.Height());
    const std::vector<std::uint8_t> pixels = ScreenPixels({r.left, r.top, r.left + width, r.top + height});
    for (int y = 0; y < height; ++y) {
      const std::uint8_t* in = pixels.data() + std::size_t(y) * std::size_t(width) * 4;
      std::uint8_t* row = out.Scanline(y);
      for (int x = 0; x < width; ++x, in += 4, row += 3) std::copy(in, in + 3, row);
    }
  }

  // What |bitmap| looks like on this screen: its own device pixels where
  // the scale is its detail; at any other, scaled by area to the device
  // pixels its control covers, as a bitmap of those pixels.
  void OnScreen(const TBitmap& bitmap, TBitmap& out) const {
    if (Dpi() == 96u * static_cast<UINT>(bitmap.Detail())) {
      out.Assign(bitmap);
      return;
    }
    out.SetSize(0, 0);
    out.SetDetail(1);
    out.SetSize(PictureDevice(bitmap.Width()), PictureDevice(bitmap.Height()));
    ScaleArea(bitmap, out.Width(), out.Height(), {0, 0, out.Width(), out.Height()}, out.Scanline(0), out.Pitch());
  }

  void ExpectBoardLikeModel() {
    TBitmap shown, expected;
    OnScreen(model.Board(), expected);
    Shown(board, expected, shown);
    EXPECT_TRUE(shown == expected) << "the board on the screen differs from the model";
    EXPECT_TRUE(form.Image1->Picture.Bitmap() == model.Board()) << "the board's bitmap differs from the model";
  }

  Annotations annotations;
  std::unique_ptr<PictureFiles> pictures = MakeWin32PictureFiles();
  TComponent owner = SystemScreen();
  TForm1 form{&owner};
  BoardModel model;
  std::vector<std::string> errors;
  int outOfMemory = 0;  // how often the delivery answered memory running out
  HWND window = nullptr, board = nullptr, tile = nullptr, list = nullptr, start = nullptr;
  UINT movedTo = 0;  // the scale of the last WM_DPICHANGED sent; 0 for none
};
