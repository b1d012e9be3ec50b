#pragma once

#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "gui/form/Backend.h"
#include "gui/form/ControlView.h"
#include "gui/services/CommandLine.h"
#include "gui/services/PictureFiles.h"

// Everything a front end provides, in the order the program meets it.
// The program links one front end (gui/qt/, gui/win32/ or gui/web/); the
// top of its Platform.cpp says what it does of this list and what its
// platform cannot.
//
// 1. The entry functions declared below, which window/main.cpp calls:
//    the player's language first, then the command line and the answers
//    to it, so that --help needs no display.
// 2. A Backend (gui/form/Backend.h), which the application object drives:
//    it connects to the display, gives the screen's detail, shows the main
//    form and runs the event loop, and shows error boxes.
// 3. A view of each control on the form, made in Backend::Run: a widget,
//    a window or a canvas. It passes the player's presses and keys to the
//    control's events through the EventDelivery it is handed, so that a
//    failing handler is shown and play goes on.
// 4. The ControlView (gui/form/ControlView.h) of each picture control,
//    attached when its view is made, one to a control, and parted from it
//    by itself when either goes: through it the control asks for what
//    changed to be drawn again, for its new size, and for the keyboard.
//    The platform's own lists and buttons draw themselves and have none,
//    so the game cannot hand them the keyboard.
// 5. What a form asks of its window beyond its controls (gui/form/Form.h):
//    dropped and chosen files handed to OnOpenFiles, its ShortCuts, the
//    screen's detail followed as the window moves or the scale changes, and
//    what assistive technology hears of each control.
// 6. PictureFiles (gui/services/PictureFiles.h), the reader of the
//    pictures a player hands over, within PictureLimits.

// Puts in place the catalogue of the language the player's system asks
// for, before anything is said.
void UsePlayersLanguage();

// The arguments after the program's name, as the system gives them: the
// bytes on Linux, UTF-8 on Windows (whatever the console's code page).
std::vector<std::string> ProgramArguments(int argc, char** argv);

// The options the system's platform reads itself.
std::span<const PlatformOption> PlatformOptions();

// Writes |text|, UTF-8, to |stream| (standard output or error) in the
// characters the terminal reads: on Linux the locale's character set,
// which may be Big5 or GBK rather than UTF-8.
void SayOnTerminal(const std::string& text, std::FILE* stream = stderr);

// Says what --help, --version or a mistake on the command line call for,
// where the player will see it, and gives the exit status.
int AnswerOnPlatform(const CommandLine& command);

// The back end the application object drives, for |command| as read; a
// toolkit that reads its own options is handed |argc| and |argv|.
std::unique_ptr<Backend> MakeBackend(int& argc, char** argv, const CommandLine& command);

// The reader of the pictures a player names, drops or opens; made before
// the window, which reads through it, so that it outlives the window.
std::unique_ptr<PictureFiles> MakePictureFiles();
