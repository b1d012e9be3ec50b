// The game's window on the Windows API: laid out at the system's scale,
// played with presses, keys and size picks against the model, read back
// from the screen; what assistive technology hears; the wheel; dropped
// files; the error box.

#include <gtest/gtest-spi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>

#include "gui/pictures/Refusal.h"
#include "gui/win32/ErrorBox.h"
#include "gui/win32/ImageWindow.h"
#include "gui/win32/Layout.h"
#include "gui/win32/Text.h"
#include "tests/support/ExpectedTexts.h"
#include "tests/support/FrameLines.h"
#include "tests/support/Pixels.h"
#include "tests/support/RandomPlay.h"
#include "tests/win32/DialogWatch.h"
#include "tests/win32/Win32Window.h"

namespace {

RECT RectIn(HWND parent, HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The face the system draws |control|'s text in, and whether it is an
// outline font, which scales, as a bitmap font does not.
struct DrawnFont {
  std::wstring face;
  bool outline = false;
};
DrawnFont DrawnFontOf(HWND control) {
  HDC dc = GetDC(control);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, face);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return {face, (metrics.tmPitchAndFamily & (TMPF_TRUETYPE | TMPF_VECTOR)) != 0};
}

class Win32Layout : public Win32Window {
 protected:
  // The controls where the form puts them and with its font, at the scale
  // the window is laid out at.
  void ExpectLaidOut() {
    // Inside the frame a screen of this scale puts round it, the client
    // area is the form's at this scale. (Wine keeps the frame of the
    // screen the window is really on, so it is reckoned here.)
    RECT frame96{0, 0, 0, 0}, frame{0, 0, 0, 0}, outer;
    AdjustWindowRectExForDpi(&frame96, WS_OVERLAPPEDWINDOW, FALSE, 0, 96);
    AdjustWindowRectExForDpi(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0, Dpi());
    GetWindowRect(window, &outer);
    EXPECT_EQ((outer.right - outer.left) - (frame.right - frame.left),
              Device(form.Width - (frame96.right - frame96.left)));
    EXPECT_EQ((outer.bottom - outer.top) - (frame.bottom - frame.top),
              Device(form.Height - (frame96.bottom - frame96.top)));
    for (const TControl* control : {static_cast<TControl*>(form.Image1), static_cast<TControl*>(form.Image3),
                                    static_cast<TControl*>(form.ComboBox1), static_cast<TControl*>(form.Button1)}) {
      SCOPED_TRACE(control->Name);
      const RECT r = RectIn(window, ControlWindow(*control));
      EXPECT_EQ(r.left, Device(control->Left));
      EXPECT_EQ(r.top, Device(control->Top));
      EXPECT_EQ(r.right - r.left, Device(control->Width));
      // The system sets a closed list's height from its font.
      if (control != form.ComboBox1) {
        EXPECT_EQ(r.bottom - r.top, Device(control->Height));
      }
    }
    // The form names a bitmap face, which would stay at one size; its
    // outline successor of the same design is what the controls hold.
    for (HWND control : {start, list}) {
      LOGFONTW font{};
      GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
      EXPECT_EQ(font.lfHeight, -Device(11));
      EXPECT_EQ(std::wstring(font.lfFaceName), L"Microsoft Sans Serif");
      EXPECT_TRUE(DrawnFontOf(control).outline) << "drawn in " << Utf8(DrawnFontOf(control).face);
    }
  }
};

TEST_F(Win32Layout, TheWindowIsLaidOutAtItsScreensScale) {
  wchar_t caption[16] = {};
  GetWindowTextW(window, caption, 16);
  EXPECT_EQ(std::wstring(caption), Wide(ExpectedText("caption")));

  // The form's size is the outer one at 96 dots per inch; its client area
  // is laid out at the screen's scale.
  RECT frame96{0, 0, 0, 0};
  AdjustWindowRectExForDpi(&frame96, WS_OVERLAPPEDWINDOW, FALSE, 0, 96);
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, Device(form.Width - (frame96.right - frame96.left)));
  EXPECT_EQ(client.bottom, Device(form.Height - (frame96.bottom - frame96.top)));
  RECT outer;
  GetWindowRect(window, &outer);
  EXPECT_EQ(outer.left, form.Left);
  EXPECT_EQ(outer.top, form.Top);
  if (Dpi() == 96) {
    EXPECT_EQ(outer.right - outer.left, 765);
    EXPECT_EQ(outer.bottom - outer.top, 700);
  }
  ExpectLaidOut();
  EXPECT_FALSE(IsWindowVisible(ControlWindow(*form.Image2))) << "the untouched picture shows";
  wchar_t label[16] = {};
  GetWindowTextW(start, label, 16);
  EXPECT_EQ(std::wstring(label), L"Start");
}

// A font height's size is the characters' height, whichever its sign, as
// Qt and the page read it: 11 and -11 both ask the system for characters
// 11 pixels high at 96 dots per inch (a negative height, to the system),
// and so many more at a larger scale.
TEST_F(Win32Window, AFontHeightOfEitherSignIsTheCharactersHeight) {
  const int described = form.Font.Height;
  for (const int height : {-11, 11, 0}) {  // 0: the form's default, 11
    for (const UINT dpi : {96u, 192u}) {
      SCOPED_TRACE(testing::Message() << "height " << height << " at " << dpi << " dpi");
      form.Font.Height = height;
      const HFONT font = MakeFont(form, dpi);
      LOGFONTW asked{};
      ASSERT_TRUE(GetObjectW(font, sizeof asked, &asked));
      EXPECT_EQ(asked.lfHeight, -11 * static_cast<int>(dpi) / 96);
      DeleteObject(font);
    }
  }
  form.Font.Height = described;
}

// The scale the run asked for is the one the window has: a Wine prefix
// left at another would pass every test here at the wrong one.
TEST_F(Win32Window, TheScreensScaleIsTheOneTheRunAskedFor) {
  const char* asked = std::getenv("PINTU_EXPECTED_DPI");
  if (asked == nullptr) GTEST_SKIP() << "no scale asked for";
  EXPECT_EQ(GetDpiForWindow(window), static_cast<UINT>(std::atoi(asked)));
  EXPECT_EQ(GetDpiForSystem(), static_cast<UINT>(std::atoi(asked)));
}

// The controls are those players get: the game's manifest asks for
// version 6 of the common controls, and the tests carry the same manifest.
// The list's window procedure is then that version's, which the system
// keeps apart from the old one, under its side-by-side folder.
TEST_F(Win32Window, TheControlsAreThoseOfTheGamesManifest) {
  HMODULE from = nullptr;
  ASSERT_TRUE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                 reinterpret_cast<LPCWSTR>(GetWindowLongPtrW(list, GWLP_WNDPROC)), &from));
  wchar_t name[MAX_PATH] = {};
  GetModuleFileNameW(from, name, MAX_PATH);
  std::wstring path = name;
  std::transform(path.begin(), path.end(), path.begin(), towlower);
  EXPECT_NE(path.find(L"common-controls"), std::wstring::npos) << Utf8(path);
}

// Dragged from screen to screen, the window follows each one's scale with
// the frame the system suggests. The play stays as it was, and the
// pictures keep their detail. So back where it began, the screen shows
// what it showed before, pixel for pixel.
TEST_F(Win32Layout, TheWindowFollowsEachScreensScaleAndThePlayStays) {
  // The model keeps the picture at the detail it had: raised, the game's
  // pictures are magnified, so the model's board magnified is the game's.
  TBitmap picture;
  picture.Assign(form.Image2->Picture.Bitmap());
  BoardModel kept(picture);
  Click(start);
  kept.Start();
  const UINT own = Dpi();
  int blankCol = form.BlankCol;
  const int blankRow = form.BlankRow;
  TBitmap before, like;
  OnScreen(kept.Board(), like);
  Shown(board, like, before);
  const int detail = form.Image2->Picture.Bitmap().Detail();

  const UINT scales[] = {96, 144, 192, 96, own};
  for (std::size_t step = 0; step < std::size(scales); ++step) {
    const UINT dpi = scales[step];
    SCOPED_TRACE(std::to_string(dpi) + " dpi");
    const RECT suggested = MoveToScreenOf(dpi);
    RECT outer;
    GetWindowRect(window, &outer);
    EXPECT_TRUE(EqualRect(&outer, &suggested)) << "the window is not where the system suggested";
    ExpectLaidOut();
    EXPECT_EQ(form.BlankCol, blankCol);
    EXPECT_EQ(form.BlankRow, blankRow);
    // The board is the model's, at whatever detail it holds now.
    TBitmap expected;
    expected.Assign(kept.Board());
    ChangeDetail(expected, form.Image1->Picture.Bitmap().Detail());
    EXPECT_TRUE(form.Image1->Picture.Bitmap() == expected) << "a piece moved";
    TBitmap shownLike, shown;
    OnScreen(expected, shownLike);
    Shown(board, shownLike, shown);
    EXPECT_TRUE(shown == shownLike) << "the board on the screen differs from the model";
    // A press finds its cell at this scale: the blank goes left at 144
    // dots per inch, and back at 192.
    if (step == 1 || step == 2) {
      const int cell = form.CellSize(), along = step == 1 ? -1 : 1;
      const int x = (blankCol + along) * cell + cell / 2, y = blankRow * cell + cell / 2;
      Press(x, y);
      kept.Press(x, y);
      blankCol += along;
      EXPECT_EQ(form.BlankCol, blankCol) << "the press missed its cell";
    }
  }
  EXPECT_GE(form.Image2->Picture.Bitmap().Detail(), detail) << "the picture's detail was lowered";
  TBitmap after;
  Shown(board, like, after);
  EXPECT_TRUE(after == before) << "back at " << own << " dpi the board is not as it was";
  EXPECT_TRUE(errors.empty());
}

// The keyboard's mark around the board, from the screen: a pixel of its
// outer edge, half-way down the board's left side.
COLORREF RingEdge(HWND window, HWND board) {
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  RECT r;
  GetWindowRect(board, &r);
  HDC screen = GetDC(nullptr);
  const COLORREF edge =
      GetPixel(screen, r.left - MulDiv(3, static_cast<int>(GetDpiForWindow(window)), 96), (r.top + r.bottom) / 2);
  ReleaseDC(nullptr, screen);
  return edge;
}

TEST_F(Win32Window, TheKeyboardsMarkGoesWhollyWhenTheBoardLosesIt) {
  SetFocus(board);
  Pump();
  EXPECT_EQ(RingEdge(window, board), GetSysColor(COLOR_HIGHLIGHT));
  SetFocus(list);
  Pump();
  EXPECT_EQ(RingEdge(window, board), GetSysColor(COLOR_BTNFACE)) << "a strip of the mark stayed behind";
}

// The game window's client area as the screen shows it, row after row, a
// COLORREF a pixel.
std::vector<COLORREF> ClientOnScreen(HWND window, int& width, int& height) {
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  RECT client;
  GetClientRect(window, &client);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  width = client.right - client.left;
  height = client.bottom - client.top;
  const std::vector<std::uint8_t> bgrx = ScreenPixels(client);
  std::vector<COLORREF> pixels(std::size_t(width) * std::size_t(height));
  const std::uint8_t* in = bgrx.data();
  for (COLORREF& pixel : pixels) {
    pixel = RGB(in[2], in[1], in[0]);
    in += 4;
  }
  return pixels;
}

// Moved to a screen of another scale, the board's mark is whole where the
// board is now, and nothing of it stays where it was. The test reads every
// pixel round the old and the new mark that no control covers. Each must
// be the mark's colour inside the new mark, and the window's elsewhere.
TEST_F(Win32Window, TheKeyboardsMarkFollowsTheBoardToAScreenOfAnotherScale) {
  SetActiveWindow(window);
  SetFocus(board);
  Pump();
  for (const UINT dpi : {144u, 96u, 192u, 120u, GetDpiForWindow(window)}) {
    SCOPED_TRACE(std::to_string(dpi) + " dpi");
    RECT around = FocusRingArea(board);
    MoveToScreenOf(dpi);
    ASSERT_EQ(GetFocus(), board);
    const RECT ring = FocusRingArea(board), inside = RectIn(window, board);
    UnionRect(&around, &around, &ring);
    InflateRect(&around, 2, 2);
    int width = 0, height = 0;
    const std::vector<COLORREF> shown = ClientOnScreen(window, width, height);
    std::vector<RECT> covered;
    for (HWND control : {board, tile, list, start}) covered.push_back(RectIn(window, control));
    int wrong = 0;
    POINT first{-1, -1};
    for (int y = std::max(0L, around.top); y < std::min<LONG>(height, around.bottom); ++y)
      for (int x = std::max(0L, around.left); x < std::min<LONG>(width, around.right); ++x) {
        const POINT at{x, y};
        if (std::any_of(covered.begin(), covered.end(), [at](const RECT& r) { return PtInRect(&r, at); })) continue;
        const bool marked = PtInRect(&ring, at) && !PtInRect(&inside, at);
        if (shown[std::size_t(y) * std::size_t(width) + std::size_t(x)] !=
                GetSysColor(marked ? COLOR_HIGHLIGHT : COLOR_BTNFACE) &&
            wrong++ == 0)
          first = at;
      }
    EXPECT_EQ(wrong, 0) << "pixels round the board unlike the mark, the first at (" << first.x << ", " << first.y
                        << ")";
  }
}

// A click as the mouse sends it, at |at| on the screen, and the messages
// it brings run.
void ClickAt(POINT at) {
  SetCursorPos(at.x, at.y);
  INPUT press[2]{};
  press[0].type = press[1].type = INPUT_MOUSE;
  press[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  press[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, press, sizeof press[0]);
  for (int i = 0; i < 10; ++i) {
    Sleep(20);
    Pump();
  }
}

// The centre of |r|, given in |window|'s client coordinates, on the screen.
POINT ScreenCentre(HWND window, const RECT& r) {
  POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ClientToScreen(window, &centre);
  return centre;
}

// A pick by mouse in the size list: a click opens it, another takes an
// entry, even the one already shown (a reset). One pick is one change,
// though the list tells its parent of it twice: as it closes, and again
// once it has closed.
TEST_F(Win32Window, APickByMouseInTheSizeListRunsItsHandlerOnce) {
  SetForegroundWindow(window);
  int changes = 0;
  const auto handler = form.ComboBox1->OnChange;
  form.ComboBox1->OnChange = [&changes, &handler](TObject* sender) {
    ++changes;
    handler(sender);
  };
  for (const int index : {1, 3, 3}) {
    SCOPED_TRACE("entry " + std::to_string(index));
    changes = 0;
    RECT closed;
    GetClientRect(list, &closed);
    ClickAt(ScreenCentre(list, closed));
    ASSERT_NE(SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0), 0) << "the click did not open the list";
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    ASSERT_TRUE(GetComboBoxInfo(list, &parts));
    RECT entry;
    ASSERT_NE(
        SendMessageW(parts.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&entry)),
        LB_ERR);
    ClickAt(ScreenCentre(parts.hwndList, entry));
    EXPECT_EQ(SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0), 0) << "the list stayed open";
    EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), index);
    EXPECT_EQ(changes, 1) << "one pick ran the handler " << changes << " times";
    model.PickSize(index);
    ExpectBoardLikeModel();
  }
  form.ComboBox1->OnChange = handler;
  EXPECT_TRUE(errors.empty());
}

// A key as the keyboard sends it: to the window that has the keyboard,
// through the message loop.
void Type(WPARAM key) {
  HWND focused = GetFocus();
  PostMessageW(focused, WM_KEYDOWN, key, 1);
  PostMessageW(focused, WM_KEYUP, key, 0xC0000001);
  Pump();
}

// |key| held down or let go as the keyboard does it, for the thread's key
// state that the window reads the held keys from. Under Wine the key comes
// back through the X server, a moment later on a busy machine: the thread
// reads its messages until its key state says so, for a second at most.
void Hold(WORD key, bool down) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  SendInput(1, &input, sizeof input);
  Pump();
  for (int i = 0; i < 100 && (GetKeyState(key) < 0) != down; ++i) {
    Sleep(10);
    Pump();
  }
}

// An arrow with either Windows key held is the desktop's: the board does
// not move. Let go, the same arrow plays, so the keys did reach the board.
TEST_F(Win32Window, AnArrowWithTheWindowsKeyHeldIsTheDesktops) {
  Click(start);
  model.Start();
  for (const WORD logo : {VK_LWIN, VK_RWIN}) {
    SCOPED_TRACE(logo == VK_LWIN ? "left Windows key" : "right Windows key");
    SetActiveWindow(window);
    SetFocus(board);
    Hold(logo, true);
    ASSERT_LT(GetKeyState(logo), 0);
    Key(VK_DOWN);
    Hold(logo, false);
    ExpectBoardLikeModel();
    Key(VK_DOWN);
    model.Arrow('D');
    ExpectBoardLikeModel();
    // Up is the game's too, and puts the board back as Start left it for
    // the other Windows key.
    Key(VK_UP);
    model.Arrow('U');
    ExpectBoardLikeModel();
  }
  EXPECT_TRUE(errors.empty());
}

// Enter and Space press the focused button, as everywhere on Windows.
TEST_F(Win32Window, EnterAndSpacePressTheFocusedStart) {
  for (const WPARAM key : {VK_RETURN, VK_SPACE}) {
    SCOPED_TRACE(key == VK_RETURN ? "Enter" : "Space");
    PickSize(1);
    model.PickSize(1);
    SetFocus(start);
    Type(key);
    model.Start();
    ExpectBoardLikeModel();
    EXPECT_EQ(GetFocus(), board) << "Start did not run";
  }
}

// A window of another program's, to activate instead of the game's.
HWND OtherWindow() {
  return CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

// Whatever took the keyboard away, coming back gives it to the control
// that had it, and the arrows play again.
TEST_F(Win32Window, ComingBackTheBoardHasTheKeyboardAgain) {
  const struct {
    const char* away;
    std::function<void(HWND)> leave;
  } ways[] = {
      {"another window activated",
       [](HWND game) {
         HWND other = OtherWindow();
         SetActiveWindow(other);
         Pump();
         DestroyWindow(other);
         SetActiveWindow(game);
       }},
      {"the game minimised and restored",
       [](HWND game) {
         ShowWindow(game, SW_MINIMIZE);
         Pump();
         ShowWindow(game, SW_RESTORE);
         SetActiveWindow(game);
       }},
  };
  Click(start);
  model.Start();
  for (const auto& way : ways) {
    SCOPED_TRACE(way.away);
    SetActiveWindow(window);
    SetFocus(board);
    Pump();
    way.leave(window);
    Pump();
    EXPECT_EQ(GetActiveWindow(), window);
    EXPECT_EQ(GetFocus(), board);
    Type(VK_LEFT);
    model.Arrow('L');
    ExpectBoardLikeModel();
  }
}

// Tab as the keyboard sends it, through the message loop.
TEST_F(Win32Window, TabGoesFromTheListToStartToTheBoard) {
  SetActiveWindow(window);
  SetFocus(list);
  Pump();
  for (HWND next : {start, board, list}) {
    Type(VK_TAB);
    EXPECT_EQ(GetFocus(), next);
  }
}

TEST_F(Win32Window, PressesKeysAndSizePicksShowWhatTheModelSays) {
  ExpectBoardLikeModel();
  PickSize(4);  // 8 x 8
  model.PickSize(4);
  ExpectBoardLikeModel();

  Click(start);
  model.Start();
  ExpectBoardLikeModel();
  EXPECT_EQ(GetFocus(), board) << "Start hands the keyboard to the board";

  // The blank is at (7, 7), cells of 45 pixels.
  const struct {
    int x, y;
    UINT message;
    WPARAM held;
  } presses[] = {
      {300, 330, WM_LBUTTONDOWN, MK_LBUTTON},    // left of the blank: a move
      {300, 300, WM_LBUTTONDOWN, MK_LBUTTON},    // diagonal: refused
      {250, 330, WM_RBUTTONDOWN, MK_RBUTTON},    // right button: a move
      {250, 280, WM_LBUTTONDBLCLK, MK_LBUTTON},  // a double click is a press
      {10, 10, WM_MBUTTONDOWN, MK_MBUTTON},      // far away: refused
  };
  for (const auto& p : presses) {
    Press(p.x, p.y, p.message, p.held);
    model.Press(p.x, p.y);
  }
  ExpectBoardLikeModel();

  for (const char key : std::string("LUURDDL")) {
    Key(key == 'L' ? VK_LEFT : key == 'R' ? VK_RIGHT : key == 'U' ? VK_UP : VK_DOWN);
    model.Arrow(key);
  }
  ExpectBoardLikeModel();
  // The blank tile: the model's, at the tile's detail, on the screen.
  TBitmap tileModel, tileShown;
  model.RenderTile(tileModel);
  const TBitmap& tileBitmap = form.Image3->Picture.Bitmap();
  ASSERT_EQ(tileBitmap.Width(), tileModel.Width());
  int differing = 0;
  for (int y = 0; y < tileModel.Height(); ++y)
    for (int x = 0; x < tileModel.Width(); ++x) differing += tileBitmap.Pixel(x, y) != tileModel.Pixel(x, y);
  EXPECT_EQ(differing, 0);
  TBitmap tileExpected;
  OnScreen(tileBitmap, tileExpected);
  Shown(tile, tileExpected, tileShown);
  EXPECT_TRUE(tileShown == tileExpected) << "the tile on the screen differs from its bitmap";

  // Picking the size already shown puts the whole picture back too.
  PickSize(4);
  model.PickSize(4);
  ExpectBoardLikeModel();
  EXPECT_TRUE(errors.empty());
}

// Every device pixel of the blank-tile control, read from the screen and
// held against the model. The model puts its tile at the control's
// top-left corner, as this screen shows a bitmap: at its own device
// pixels, or scaled by area to the device pixels it covers. The tile is
// cut to the control, and the form's face shows wherever it does not
// reach.
class Win32TileArea : public Win32Window {
 protected:
  void ExpectTileAreaLikeModel() {
    const int detail = form.ScreenDetail();
    const bool oneToOne = Dpi() == 96u * static_cast<UINT>(detail);
    const TImage& image = *form.Image3;
    TBitmap expected;
    expected.SetDetail(oneToOne ? detail : 1);
    expected.SetSize(oneToOne ? image.Width : Device(image.Width), oneToOne ? image.Height : Device(image.Height));
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const std::uint8_t bgr[3] = {GetBValue(face), GetGValue(face), GetRValue(face)};
    for (int y = 0; y < expected.DeviceHeight(); ++y)
      for (int x = 0; x < expected.DeviceWidth(); ++x) std::copy(bgr, bgr + 3, expected.Scanline(y) + x * 3);
    TBitmap tileModel;
    model.RenderTile(tileModel);
    if (tileModel.Width() > 0) {
      TBitmap atDetail, shownLike;
      Magnified(tileModel, detail, atDetail);
      OnScreen(atDetail, shownLike);
      const int rows = std::min(shownLike.DeviceHeight(), expected.DeviceHeight());
      const int bytes = std::min(shownLike.DeviceWidth(), expected.DeviceWidth()) * 3;
      for (int y = 0; y < rows; ++y) std::copy_n(shownLike.Scanline(y), bytes, expected.Scanline(y));
    }
    TBitmap shown;
    Shown(tile, expected, shown);
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < expected.DeviceHeight(); ++y)
      for (int x = 0; x < expected.DeviceWidth(); ++x)
        if (std::memcmp(shown.Scanline(y) + x * 3, expected.Scanline(y) + x * 3, 3) != 0 && differing++ == 0) {
          firstX = x;
          firstY = y;
        }
    EXPECT_EQ(differing, 0) << "device pixels of the blank-tile control differ from the model, the first at (" << firstX
                            << ", " << firstY << ")";
  }
};

// One thing a player does, to the window and the model alike: Start, a
// pick of the size list's entry |item|, or a press at the board's (x, y).
struct PlayerStep {
  enum { kStart, kSize, kPress } what;
  int item = 0, x = 0, y = 0;
};

struct TilePath {
  const char* name;
  std::vector<PlayerStep> steps;
};

// Each path, in a window of its own, ends with a tile smaller than the one
// before it, whose pixels the control must not keep where the new one does
// not reach.
const TilePath kTilePaths[] = {
    // A 120 x 120 tile shown cut to 105, then one of 36 x 36.
    {"From3x3To10x10", {{PlayerStep::kStart}, {PlayerStep::kSize, 6}, {PlayerStep::kStart}}},
    // A move before any Start: a fresh black bitmap of the control's
    // 105 x 105, then one of 90.
    {"FromAFreshTileTo4x4", {{PlayerStep::kPress, 0, 180, 60}, {PlayerStep::kSize, 1}, {PlayerStep::kStart}}},
    // 60 x 60, then 45 x 45.
    {"From6x6To8x8", {{PlayerStep::kSize, 3}, {PlayerStep::kStart}, {PlayerStep::kSize, 4}, {PlayerStep::kStart}}},
};

class Win32TilePath : public Win32TileArea, public ::testing::WithParamInterface<TilePath> {
 protected:
  void Do(const PlayerStep& step) {
    switch (step.what) {
      case PlayerStep::kStart:
        Click(start);
        model.Start();
        break;
      case PlayerStep::kSize:
        PickSize(step.item);
        model.PickSize(step.item);
        break;
      case PlayerStep::kPress:
        Press(step.x, step.y);
        model.Press(step.x, step.y);
        break;
    }
  }
};

TEST_P(Win32TilePath, ShowsTheTileWhereItIsAndTheFaceEverywhereElse) {
  ExpectTileAreaLikeModel();  // before anything: no tile, all face
  const std::vector<PlayerStep>& steps = GetParam().steps;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "after step " << i + 1);
    Do(steps[i]);
    ExpectTileAreaLikeModel();
  }
  EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Paths, Win32TilePath, ::testing::ValuesIn(kTilePaths),
                         [](const ::testing::TestParamInfo<TilePath>& info) { return std::string(info.param.name); });

// The same after every action of random play, sizes and Starts coming
// often so that the tile changes size often.
TEST_F(Win32TileArea, RandomPlayShowsTheTileWhereItIsAndTheFaceEverywhereElse) {
  unsigned seed = std::random_device{}();
  if (const char* given = std::getenv("PINTU_TEST_SEED"))
    seed = static_cast<unsigned>(std::strtoul(given, nullptr, 10));
  std::printf("seed %u (replay with PINTU_TEST_SEED=%u)\n", seed, seed);
  SCOPED_TRACE(::testing::Message() << "seed " << seed);
  RandomPlay play(form, model, seed, {200, 200, 0, 100, 400});
  for (int step = 0; step < 60; ++step) {
    SCOPED_TRACE(::testing::Message() << "step " << step);
    play.Step();
    Pump();  // the handlers were called directly: the window paints from its messages
    ASSERT_TRUE(play.Agrees());
    ExpectTileAreaLikeModel();
    if (HasFailure()) break;
  }
  EXPECT_TRUE(errors.empty());
}

// In a dark theme the face is the theme's, in the control as on the form.
TEST_F(Win32TileArea, InADarkThemeTheFaceIsTheThemes) {
  const int which = COLOR_BTNFACE;
  const COLORREF light = GetSysColor(which), dark = RGB(0x20, 0x22, 0x25);
  ASSERT_TRUE(SetSysColors(1, &which, &dark));
  struct Again {
    int which;
    COLORREF light;
    ~Again() { SetSysColors(1, &which, &light); }
  } again{which, light};
  ASSERT_EQ(GetSysColor(which), dark);
  Pump();
  ExpectTileAreaLikeModel();  // no tile yet: all face
  Click(start);
  model.Start();
  ExpectTileAreaLikeModel();
  PickSize(6);
  model.PickSize(6);
  Click(start);
  model.Start();
  ExpectTileAreaLikeModel();
}

// A picture of |k| device pixels to a logical one that tells its device
// pixels apart: no two neighbours alike.
void Speckled(int k, TBitmap& out) {
  out.SetSize(0, 0);
  out.SetDetail(k);
  out.SetSize(360, 360);
  for (int y = 0; y < out.DeviceHeight(); ++y)
    for (int x = 0; x < out.DeviceWidth(); ++x) {
      std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u;
      h = (h ^ (h >> 13)) * 1274126177u;
      std::uint8_t* p = out.Scanline(y) + std::size_t(x) * 3;
      p[0] = std::uint8_t(h), p[1] = std::uint8_t(h >> 8), p[2] = std::uint8_t(h >> 16);
    }
}

// The screen shows each frame line's white for a black picture, at every
// size.
TEST_F(Win32Window, AtAFractionalScaleEveryFrameLineCarriesTheSameWhite) {
  if (!Fractional()) GTEST_SKIP() << "a whole scale, " << Dpi() << " dpi";
  const double ratio = Dpi() / 96.0;
  TBitmap black;
  black.SetDetail(form.ScreenDetail());
  black.SetSize(360, 360);
  form.UsePicture(black);
  for (int item = 0; item < 7; ++item) {
    PickSize(item);
    SCOPED_TRACE(form.ComboBox1->Items[std::size_t(item)]);
    TBitmap like, shown;
    OnScreen(form.Image1->Picture.Bitmap(), like);
    Shown(board, like, shown);
    ExpectEveryFrameLineCarriesItsWhite(form.GridSize, ratio, shown.Width(),
                                        [&](int x, int y) { return RedOf(shown.Pixel(x, y)); });
  }
}

// A picture with detail of its own keeps it: neighbouring device pixels
// differ, where a magnified 360 x 360 picture, or one scaled by blocks,
// repeats its pixels.
TEST_F(Win32Window, AtAFractionalScaleThePictureIsNotMadeOfBlocks) {
  if (!Fractional()) GTEST_SKIP() << "a whole scale, " << Dpi() << " dpi";
  TBitmap picture;
  Speckled(form.ScreenDetail(), picture);
  form.UsePicture(picture);
  Pump();
  TBitmap like, shown;
  OnScreen(form.Image1->Picture.Bitmap(), like);
  Shown(board, like, shown);
  int same = 0, pairs = 0;
  // Inside the first cell, clear of its frame.
  for (int y = 10; y < 100; ++y)
    for (int x = 10; x < 100; ++x, ++pairs) same += shown.Pixel(x, y) == shown.Pixel(x + 1, y);
  EXPECT_LT(same, pairs / 20) << same << " of " << pairs << " neighbours alike";
}

std::vector<HWND> g_descriptionChanges;

void CALLBACK DescriptionChanged(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
  if (object == OBJID_CLIENT && child == CHILDID_SELF) g_descriptionChanges.push_back(window);
}

TEST_F(Win32Window, AssistiveTechnologyHearsWhatEachControlIs) {
  auto said = [this](HWND control) { return annotations.said[control]; };
  EXPECT_EQ(said(board).name, L"Puzzle board");
  EXPECT_EQ(said(board).role, ROLE_SYSTEM_GRAPHIC);
  EXPECT_EQ(said(board).description, Wide(form.BoardDescription()));
  EXPECT_EQ(said(tile).name, L"Blank tile");
  EXPECT_EQ(said(tile).role, ROLE_SYSTEM_GRAPHIC);
  EXPECT_EQ(said(list).name, L"Grid size");
  EXPECT_EQ(said(list).role, 0) << "the list keeps the system's role";
  EXPECT_EQ(said(start).name, L"") << "Start keeps the system's name, its caption";
  EXPECT_EQ(said(start).role, 0) << "Start keeps the system's role, a button";

  // Each change of the board's description sends one notice. Events that
  // change nothing send none.
  g_descriptionChanges.clear();
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr,
                                       DescriptionChanged, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  Click(start);  // the blank is drawn, bottom right
  const int cell = form.CellSize();
  Press(form.BlankCol * cell + cell / 2, 0);                                      // not beside it: no change
  Press((form.BlankCol - 1) * cell + cell / 2, form.BlankRow * cell + cell / 2);  // the blank moves left
  Pump();
  UnhookWinEvent(hook);
  EXPECT_EQ(g_descriptionChanges, (std::vector<HWND>{board, board}));
  EXPECT_EQ(annotations.said[board].description, Wide(form.BoardDescription()));
  EXPECT_EQ(annotations.said[board].descriptions, 3) << "the description was set again with no change";
  EXPECT_NE(form.BoardDescription().find("column " + std::to_string(form.BlankCol + 1)), std::string::npos);
}

std::vector<HWND> g_liveChanges;

void CALLBACK LiveRegionChanged(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
  if (object == OBJID_CLIENT && child == CHILDID_SELF) g_liveChanges.push_back(window);
}

// A screen reader says a change of a description only where it is told
// of it as a live region's: the board is one, and each move is told so,
// and nothing that changes nothing.
TEST_F(Win32Window, EachMoveIsToldAsALiveRegionsChange) {
  EXPECT_EQ(annotations.said[board].live, 1) << "the board is no polite live region";
  for (HWND control : {tile, list, start}) EXPECT_EQ(annotations.said[control].live, 0);
  g_liveChanges.clear();
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                                       LiveRegionChanged, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  Click(start);
  const int cell = form.CellSize();
  Press(form.BlankCol * cell + cell / 2, 0);                                      // not beside the blank
  Press((form.BlankCol - 1) * cell + cell / 2, form.BlankRow * cell + cell / 2);  // a move
  Key(VK_RIGHT);                                                                  // and back
  Pump();
  UnhookWinEvent(hook);
  EXPECT_EQ(g_liveChanges, (std::vector<HWND>{board, board, board}));
}

TEST_F(Win32Window, TheWheelTurnsTheListOnlyWhenItHasTheKeyboard) {
  const LRESULT before = SendMessageW(list, CB_GETCURSEL, 0, 0);
  SetFocus(board);
  SendMessageW(list, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
  Pump();
  EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), before) << "a wheel passing over the list turned it";
  SetFocus(list);
  SendMessageW(list, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
  Pump();
  EXPECT_NE(SendMessageW(list, CB_GETCURSEL, 0, 0), before) << "the wheel on the focused list did nothing";
}

// A drop of |names| as the shell makes it.
HGLOBAL DropOf(const std::vector<std::wstring>& names) {
  std::wstring list;
  for (const std::wstring& name : names) list += name + L'\0';
  list += L'\0';
  const std::size_t bytes = sizeof(DROPFILES) + list.size() * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GHND, bytes);
  auto* files = static_cast<DROPFILES*>(GlobalLock(memory));
  files->pFiles = sizeof(DROPFILES);
  files->fWide = TRUE;
  std::memcpy(reinterpret_cast<char*>(files) + sizeof(DROPFILES), list.data(), list.size() * sizeof(wchar_t));
  GlobalUnlock(memory);
  return memory;
}

void Drop(HWND window, const std::vector<std::wstring>& names) {
  SendMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(DropOf(names)), 0);
  Pump();
}

std::wstring TempName(const wchar_t* leaf) {
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  return std::wstring(folder) + leaf;
}

// Writes |bitmap|'s device pixels to a BMP file named |name|.
bool WriteBmp(const std::wstring& name, const TBitmap& bitmap) {
  HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  BITMAPINFOHEADER header{sizeof header, bitmap.DeviceWidth(), -bitmap.DeviceHeight(), 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  const DWORD pixels = static_cast<DWORD>(bitmap.Pitch()) * static_cast<DWORD>(bitmap.DeviceHeight());
  BITMAPFILEHEADER head{0x4D42, static_cast<DWORD>(sizeof head + sizeof header) + pixels, 0, 0,
                        static_cast<DWORD>(sizeof head + sizeof header)};
  DWORD written = 0;
  const bool wrote = WriteFile(file, &head, sizeof head, &written, nullptr) &&
                     WriteFile(file, &header, sizeof header, &written, nullptr) &&
                     WriteFile(file, bitmap.Bits(), pixels, &written, nullptr);
  CloseHandle(file);
  return wrote;
}

TEST_F(Win32Window, ADroppedPictureBecomesThePuzzleAndARefusedOneChangesNothing) {
  EXPECT_NE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
  Click(start);
  model.Start();
  TBitmap picture, boardBefore;
  picture.Assign(form.Image2->Picture.Bitmap());
  boardBefore.Assign(form.Image1->Picture.Bitmap());
  const std::wstring missing = TempName(L"拼圖-missing.png");
  Drop(window, {missing});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], refusal::Message(Utf8(missing), refusal::Text(refusal::Reason::NoSuchFile)));
  EXPECT_TRUE(form.Image2->Picture.Bitmap() == picture);
  EXPECT_TRUE(form.Image1->Picture.Bitmap() == boardBefore);

  // The built-in picture, written out and dropped back with another file
  // after it: the first is taken.
  const std::wstring own = TempName(L"拼圖-own.bmp");
  ASSERT_TRUE(WriteBmp(own, form.Image2->Picture.Bitmap()));
  Drop(window, {own, missing});
  DeleteFileW(own.c_str());
  EXPECT_EQ(errors.size(), 1u);
  model.UsePicture(form.Image2->Picture.Bitmap());
  EXPECT_TRUE(form.Image2->Picture.Bitmap() == picture);
  ExpectBoardLikeModel();
}

// Memory running out while a drop is read reaches the delivery, which
// answers it, not the system's frames under the window procedure.
TEST_F(Win32Window, MemoryRunningOutInADropIsAnsweredInsideTheDelivery) {
  const std::wstring name = TempName(L"") + std::wstring(20000, L'x') + L".png";
  HGLOBAL drop = DropOf({name});
  {
    g_refuseAllocationsFrom = 30000;
    struct Again {
      ~Again() { g_refuseAllocationsFrom = 0; }
    } again;
    SendMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
  }
  Pump();
  EXPECT_EQ(outOfMemory, 1);
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(IsWindow(window));
}

// So does memory running out as the window is laid out at a new scale:
// here every allocation fails.
TEST_F(Win32Window, MemoryRunningOutInARelayoutIsAnsweredInsideTheDelivery) {
  RECT outer;
  GetWindowRect(window, &outer);
  {
    g_refuseAllocationsFrom = 1;
    struct Again {
      ~Again() { g_refuseAllocationsFrom = 0; }
    } again;
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&outer));
  }
  Pump();
  EXPECT_GE(outOfMemory, 1);
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(IsWindow(window));
}

// Memory running out as the board is painted at a new scale ends that
// paint as every paint ends, nothing thrown through the system's frames;
// with memory back, the board shows its bitmap whole.
TEST_F(Win32Window, MemoryRunningOutInAPaintEndsThePaint) {
  const UINT other = Dpi() == 120 ? 144 : 120;  // a fraction, not the window's own
  bool thrown = false;
  {
    g_refuseAllocationsFrom = 200000;
    struct Again {
      ~Again() { g_refuseAllocationsFrom = 0; }
    } again;
    try {
      MoveToScreenOf(other);
      RedrawWindow(board, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    } catch (...) {
      thrown = true;
    }
  }
  EXPECT_FALSE(thrown) << "an exception left a window procedure";
  ASSERT_TRUE(IsWindow(window));
  RECT unpainted;
  EXPECT_FALSE(GetUpdateRect(board, &unpainted, FALSE)) << "the paint was left unended";
  // Meanwhile the board shows its picture at the new size, scaled some
  // other way: near what scaling by area gives, not what was there before.
  {
    TBitmap expected, shown;
    OnScreen(form.Image1->Picture.Bitmap(), expected);
    Shown(board, expected, shown);
    long difference = 0;
    for (int y = 0; y < expected.DeviceHeight(); ++y)
      for (int x = 0; x < expected.DeviceWidth() * 3; ++x)
        difference += std::abs(int(expected.Scanline(y)[x]) - int(shown.Scanline(y)[x]));
    const long mean = difference / (long(expected.DeviceWidth()) * 3 * expected.DeviceHeight());
    EXPECT_LT(mean, 12) << "the board does not show its picture while memory runs out";
  }
  MoveToScreenOf(other);
  TBitmap expected, shown;
  OnScreen(form.Image1->Picture.Bitmap(), expected);
  InvalidateRect(board, nullptr, FALSE);
  Shown(board, expected, shown);
  EXPECT_TRUE(shown == expected) << "the board on the screen differs from its bitmap";
}

// A window of another class than a dialog's, shown modally, is no dialog
// to the watch: at its deadline it closes it, so the test ends and says so.
TEST_F(Win32Window, AWindowThatIsNoDialogEndsAtTheWatchsDeadline) {
  HWND other = nullptr;
  const auto showModally = [&] {
    other = CreateWindowExW(0, L"STATIC", L"not a dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 0, 0, 200,
                            100, window, nullptr, GetModuleHandleW(nullptr), nullptr);
    MSG message;
    while (IsWindow(other) && GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  };
  DialogSeen seen;
  EXPECT_NONFATAL_FAILURE(seen = WhenADialogOpens(showModally, Cancel, 1000), "no dialog showed");
  EXPECT_FALSE(IsWindow(other));
  EXPECT_TRUE(seen.title.empty());
}

TEST_F(Win32Window, AFailureIsShownInABoxOwnedByTheWindow) {
  const std::string message = refusal::Message("C:\\拼圖\\cat.png", refusal::Text(refusal::Reason::NotAPicture));
  const DialogSeen box = WhenADialogOpens([&] { ShowErrorBox(message); });
  EXPECT_EQ(box.title, L"pintu");
  EXPECT_EQ(box.text, Wide(message));
  EXPECT_EQ(box.owner, window);
}

// An error box takes the keyboard while it shows; closed, it gives the
// window back, and the window gives the board back its keyboard.
TEST_F(Win32Window, AfterAnErrorBoxTheBoardHasTheKeyboardAgain) {
  Click(start);
  model.Start();
  SetActiveWindow(window);
  SetFocus(board);
  Pump();
  WhenADialogOpens([] { ShowErrorBox("a picture could not be opened"); });
  Pump();
  EXPECT_EQ(GetFocus(), board);
  Type(VK_LEFT);
  model.Arrow('L');
  ExpectBoardLikeModel();
}

TEST_F(Win32Window, CtrlOOpensTheOpenDialogAndCtrlQCloses) {
  SetForegroundWindow(window);
  SetFocus(board);
  Hold(VK_CONTROL, true);
  ASSERT_LT(GetKeyState(VK_CONTROL), 0);
  const DialogSeen dialog = WhenADialogOpens([] { Type('O'); });
  EXPECT_EQ(dialog.title, L"Open a picture");
  EXPECT_EQ(dialog.owner, window);
  EXPECT_TRUE(IsWindow(window)) << "cancelling the dialog closed the game";
  Pump();
  EXPECT_EQ(GetFocus(), board) << "the cancelled dialog left the board without the keyboard";
  Hold(VK_CONTROL, true);  // the dialog took the keyboard, and what it held
  Type('Q');
  Hold(VK_CONTROL, false);
  EXPECT_FALSE(IsWindow(window)) << "Ctrl+Q left the window open";
  EXPECT_TRUE(errors.empty());
}

// A shortcut is Ctrl and its letter alone: with Shift or a Windows key
// held as well, the letter is not the form's, and Q leaves the game open.
TEST_F(Win32Window, CtrlQWithAnotherKeyHeldLeavesTheWindowOpen) {
  const struct {
    const char* name;
    WORD also;
  } cases[] = {
      {"Ctrl+Shift+Q", VK_SHIFT},
      {"Ctrl+left Windows key+Q", VK_LWIN},
      {"Ctrl+right Windows key+Q", VK_RWIN},
  };
  SetForegroundWindow(window);
  SetFocus(board);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Hold(VK_CONTROL, true);
    Hold(c.also, true);
    ASSERT_LT(GetKeyState(c.also), 0);
    Type('Q');
    Hold(c.also, false);
    Hold(VK_CONTROL, false);
    ASSERT_TRUE(IsWindow(window)) << "the shortcut closed the game";
  }
  EXPECT_TRUE(errors.empty());
}

// Types |name| into the open dialog's file name box, and opens it.
std::wstring g_chosen;
void ChooseThe(HWND dialog) {
  EnumChildWindows(
      dialog,
      [](HWND child, LPARAM) -> BOOL {
        wchar_t name[16];
        if (!IsWindowVisible(child) || !GetClassNameW(child, name, 16) || _wcsicmp(name, L"Edit") != 0) return TRUE;
        SetWindowTextW(child, g_chosen.c_str());
        return FALSE;
      },
      0);
  PostMessageW(dialog, WM_COMMAND, IDOK, 0);
}

// A picture chosen in the open dialog becomes the puzzle; the dialog
// keeps the system's own options, among them that the process's current
// folder stays where it was.
TEST_F(Win32Window, APictureChosenInTheOpenDialogBecomesThePuzzle) {
  wchar_t before[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, before);
  TBitmap picture;
  picture.Assign(form.Image2->Picture.Bitmap());
  for (int y = 0; y < picture.DeviceHeight() / 3; ++y)  // not the built-in picture
    std::fill_n(picture.Scanline(y), picture.DeviceWidth(), std::uint8_t{0});
  g_chosen = TempName(L"拼圖-chosen.bmp");
  ASSERT_TRUE(WriteBmp(g_chosen, picture));
  SetFocus(board);
  Hold(VK_CONTROL, true);
  const DialogSeen dialog = WhenADialogOpens([] { Type('O'); }, ChooseThe);
  Hold(VK_CONTROL, false);
  DeleteFileW(g_chosen.c_str());
  EXPECT_EQ(dialog.title, L"Open a picture");
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(form.Image2->Picture.Bitmap() == picture) << "the chosen picture is not the puzzle";
  wchar_t after[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, after);
  EXPECT_EQ(std::wstring(after), std::wstring(before)) << "the dialog moved the current folder";
}

TEST_F(Win32Window, ClosingTheWindowTakesItsAnnotationsBack) {
  DestroyWindow(window);
  Pump();
  for (HWND control : {board, tile, list}) {
    EXPECT_TRUE(annotations.said[control].cleared);
    EXPECT_TRUE(annotations.said[control].clearedWhileShown) << "taken back after the window was gone";
  }
}

}  // namespace
