// The Windows API front end, for Windows 10 (version 1607 or later) and
// 11: the program's platform as gui/services/Platform.h lists it.
//
// Done:
// - the player's language from Windows' display languages, with the
//   catalogues among the program's resources (PlayersLanguage.cpp);
// - the command line from the system's UTF-16 words, "/?" asking for help
//   (here);
// - answers where the output was sent, else on the console the program was
//   started from, else in a box (here);
// - the back end: the system's controls started, the message loop, error
//   boxes (Win32Backend.cpp, ErrorBox.cpp);
// - a window for each control: the system's list and button, and our
//   picture window (Controls.cpp), which is its control's view
//   (ImageWindow.cpp);
// - drops (Drops.cpp), shortcuts (ShortCuts.cpp), the open dialog
//   (OpenDialog.cpp), the screen's scale followed (FormWindow.cpp), the
//   keyboard's mark around the board (FocusRing.cpp), what screen readers
//   hear (Accessibility.cpp);
// - picture files read with the system's imaging component
//   (PictureFile.cpp).
//
// Not done:
// - no platform options: Windows reads none from the command line;
// - SayOnTerminal writes UTF-8 bytes, not the console's code page; the
//   error box that follows a failure shows its words whole.

#include "gui/services/Platform.h"

#include <cstdio>

#include "gui/form/Application.h"
#include "gui/win32/PictureFile.h"
#include "gui/win32/Text.h"
#include "gui/win32/Win32Backend.h"
#include "gui/win32/Windows.h"

std::vector<std::string> ProgramArguments(int, char**) {
  // The system's own words, in UTF-16: any name survives, whatever the
  // code page.
  std::vector<std::string> arguments;
  int count = 0;
  LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!words) return arguments;
  // "/?" asks for the help, as it does of any Windows program; no file can
  // be named so.
  bool options = true;
  for (int i = 1; i < count; ++i) {
    const std::wstring word = words[i];
    options = options && word != L"--";
    arguments.push_back(options && word == L"/?" ? "--help" : Utf8(word));
  }
  LocalFree(words);
  return arguments;
}

std::span<const PlatformOption> PlatformOptions() { return {}; }

namespace {

// Whether |handle| is one to write to: set, and a console, file or pipe.
bool IsOpenHandle(HANDLE handle) {
  return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// Writes |text| to |handle|: as the console's own characters when it is
// one, as UTF-8 bytes to a file or pipe.
bool WriteToHandle(HANDLE handle, const std::string& text) {
  const std::wstring wide = Wide(text);
  DWORD mode = 0, written = 0;
  if (GetConsoleMode(handle, &mode))
    return WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) != 0;
  return WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != 0;
}

}  // namespace

// A failure's words go out as UTF-8 bytes; the error box that follows
// shows them whole, whatever the console's code page.
void SayOnTerminal(const std::string& text, std::FILE* stream) { std::fputs(text.c_str(), stream); }

int AnswerOnPlatform(const CommandLine& command) {
  const bool mistake = command.action == CommandLine::Action::Mistake;
  const std::string text = AnswerText(command);
  // The game's output where it was sent (pintu.exe --help > help.txt), else
  // the console it was started from; started from the desktop there is
  // none, and a box says it.
  HANDLE out = GetStdHandle(mistake ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  if (IsOpenHandle(out) && WriteToHandle(out, text)) return AnswerStatus(command);
  if (AttachConsole(ATTACH_PARENT_PROCESS)) {
    HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    const bool said = IsOpenHandle(console) && WriteToHandle(console, text);
    if (console != INVALID_HANDLE_VALUE) CloseHandle(console);
    if (said) return AnswerStatus(command);
  }
  MessageBoxW(nullptr, Wide(text).c_str(), Wide(ErrorBoxTitle()).c_str(),
              MB_OK | (mistake ? MB_ICONERROR : MB_ICONINFORMATION));
  return AnswerStatus(command);
}

std::unique_ptr<Backend> MakeBackend(int&, char**, const CommandLine&) { return MakeWin32Backend(); }

std::unique_ptr<PictureFiles> MakePictureFiles() { return MakeWin32PictureFiles(); }
