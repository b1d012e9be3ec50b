#pragma once

// What a dialog the code under test shows says, read as it shows, and the
// dialog answered, so that the test goes on.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gui/win32/FormWindow.h"
#include "gui/win32/Windows.h"

// Reads the dialog this thread shows next (a message box, the open
// dialog), then answers it, by default with Cancel. A dialog that never
// shows (a window of another class) must not hang the test until ctest's
// timeout: at the watch's deadline every window of the thread but the
// game's is closed.
struct DialogSeen {
  std::wstring title, text;
  HWND owner = nullptr;
};

struct DialogWatch {
  DialogSeen seen;
  std::function<void(HWND)> answer;
  int ticks = 0;     // of the watch's timer
  int deadline = 0;  // in ticks
};
inline DialogWatch g_watch;

inline constexpr UINT kWatchTick = 50;  // milliseconds

inline void Cancel(HWND dialog) { PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); }

inline void CALLBACK ReadTheDialog(HWND, UINT, UINT_PTR timer, DWORD) {
  if (++g_watch.ticks > g_watch.deadline) {
    KillTimer(nullptr, timer);
    ADD_FAILURE() << "no dialog showed";
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND shown, LPARAM) -> BOOL {
          if (IsWindowVisible(shown) && shown != FormWindow()) PostMessageW(shown, WM_CLOSE, 0, 0);
          return TRUE;
        },
        0);
    return;
  }
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND dialog, LPARAM) -> BOOL {
        wchar_t name[16];
        if (!IsWindowVisible(dialog) || !GetClassNameW(dialog, name, 16) || std::wstring(name) != L"#32770")
          return TRUE;
        wchar_t text[512] = {};
        GetWindowTextW(dialog, text, 512);
        g_watch.seen.title = text;
        text[0] = 0;
        GetDlgItemTextW(dialog, 0xFFFF, text, 512);  // a message box's own static text
        g_watch.seen.text = text;
        g_watch.seen.owner = GetWindow(dialog, GW_OWNER);
        g_watch.answer(dialog);
        return FALSE;
      },
      0);
  if (!g_watch.seen.title.empty()) KillTimer(nullptr, timer);
}

// Runs |open|, which shows a dialog, answers the dialog with |answer|, and
// says what the dialog was; gives up after |deadline| milliseconds.
inline DialogSeen WhenADialogOpens(const std::function<void()>& open, std::function<void(HWND)> answer = Cancel,
                                   UINT deadline = 10'000) {
  g_watch = {{}, std::move(answer), 0, static_cast<int>(deadline / kWatchTick)};
  const UINT_PTR timer = SetTimer(nullptr, 0, kWatchTick, ReadTheDialog);
  open();
  KillTimer(nullptr, timer);
  return g_watch.seen;
}
