// The Windows API as the program's platform.

#include "gui/Platform.h"

#include <cstdio>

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
  for (int i = 1; i < count; ++i) arguments.push_back(Utf8(words[i]));
  LocalFree(words);
  return arguments;
}

std::span<const PlatformOption> PlatformOptions() { return {}; }

int AnswerOnPlatform(const CommandLine& command) {
  // Printed to the console the game was started from; started from the
  // desktop, there is none, and a box says it.
  if (AttachConsole(ATTACH_PARENT_PROCESS)) {
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
    return AnswerCommandLine(command);
  }
  std::string text;
  switch (command.action) {
    case CommandLine::Action::Help: text = UsageText(); break;
    case CommandLine::Action::Version: text = VersionText(); break;
    default: text = "pintu: " + command.mistake + "\n\n" + UsageText(); break;
  }
  MessageBoxW(nullptr, Wide(text).c_str(), L"pintu",
              MB_OK | (command.action == CommandLine::Action::Mistake ? MB_ICONERROR : MB_ICONINFORMATION));
  return command.action == CommandLine::Action::Mistake ? 2 : 0;
}

std::unique_ptr<Backend> MakeBackend(int&, char**, const CommandLine&) { return MakeWin32Backend(); }

std::unique_ptr<PictureFiles> MakePictureFiles() { return MakeWin32PictureFiles(); }
