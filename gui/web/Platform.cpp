// The browser front end, compiled to WebAssembly: the program's platform
// as gui/services/Platform.h lists it.
//
// Done:
// - the player's language from the browser's preferred languages, with
//   every catalogue built into the program (PlayersLanguage.cpp);
// - the back end: the screen's detail from the device's ratio, the form
//   made a page, error boxes as a dialog in the page (WebBackend.cpp);
// - a real element for each control (FormPage.cpp); a picture's canvas
//   (ImageCanvas.cpp) is its control's view;
// - dropped files, and files chosen in the browser's picker by Ctrl+O or
//   the page's open button (page/page.js); the ratio followed, and what
//   screen readers hear told to the page (FormPage.cpp);
// - picture files that the page decodes and hands over (HandedPictures.cpp).
//
// Not done:
// - no command line: a page has no arguments and no platform options, so
//   nothing asks it to answer --help;
// - no terminal: SayOnTerminal writes to the browser's console;
// - no display to connect (Initialize does nothing), and no event loop of
//   its own: the browser's runs on after main returns;
// - no shortcut closes the window: a page cannot close its tab;
// - no file dialog of its own: the browser's picker chooses.

#include "gui/services/Platform.h"

#include <cstdio>

#include "gui/web/HandedPictures.h"
#include "gui/web/WebBackend.h"

// A page has no command line: a player hands pictures to it instead.
std::vector<std::string> ProgramArguments(int, char**) { return {}; }

std::span<const PlatformOption> PlatformOptions() { return {}; }

// The browser's console reads UTF-8.
void SayOnTerminal(const std::string& text, std::FILE* stream) { std::fputs(text.c_str(), stream); }

// Never asked, with no arguments; the browser's console would show it.
int AnswerOnPlatform(const CommandLine& command) { return AnswerCommandLine(command); }

std::unique_ptr<Backend> MakeBackend(int&, char**, const CommandLine&) { return MakeWebBackend(); }

std::unique_ptr<PictureFiles> MakePictureFiles() { return HandedPictures::Make(); }
