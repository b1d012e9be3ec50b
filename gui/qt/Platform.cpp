// The Qt 6 Widgets front end, for Linux on Wayland or X11: the program's
// platform as gui/services/Platform.h lists it.
//
// Done:
// - the player's language from the environment, with Qt's own
//   translations in the same one (PlayersLanguage.cpp);
// - the command line as the system's bytes, with Qt's documented options
//   (QtBackend.cpp);
// - answers on the terminal in the locale's character set
//   (LocaleCharset.cpp);
// - the back end: a display chosen and connected (DisplayChoice.cpp), the
//   event loop and Qt's messages (QtBackend.cpp, StartMessages.cpp), error
//   boxes (ErrorBox.cpp);
// - a widget for each control (Widgets.cpp); a picture's (ImageWidget.cpp)
//   is its control's view;
// - drops, shortcuts and the open dialog (WindowBehaviours.cpp), the
//   screen's detail followed (ScreenFollower.cpp), roles and descriptions
//   for screen readers (Accessibility.cpp);
// - picture files read with Qt's image readers (PictureFile.cpp), of the
//   kinds the installed readers know.
//
// Not done: nothing on the list.

#include "gui/services/Platform.h"

#include <cstdio>

#include "gui/qt/LocaleCharset.h"
#include "gui/qt/PictureFile.h"
#include "gui/qt/QtBackend.h"

// Leaves out argv[0], the program's name; argc must be at least 1, or the range would run
// backwards.
std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

std::span<const PlatformOption> PlatformOptions() { return QtOptions(); }

void SayOnTerminal(const std::string& text, std::FILE* stream) {
  // The terminal's character set may not be the catalogue's UTF-8 (a
  // Taiwanese locale of Big5).
  std::fputs(InLocaleCharset(text).c_str(), stream);
}

int AnswerOnPlatform(const CommandLine& command) {
  SayOnTerminal(AnswerText(command), command.action == CommandLine::Action::Mistake ? stderr : stdout);
  return AnswerStatus(command);
}

// The back end keeps the argv pointer, so the array must outlive it; argc is only read.
std::unique_ptr<Backend> MakeBackend(int& argc, char** argv, const CommandLine& command) {
  return MakeQtBackend(argc, argv, command);
}

// No limits are passed, so PictureLimits' defaults apply.
std::unique_ptr<PictureFiles> MakePictureFiles() { return MakeQtPictureFiles(); }
