// The program's entry. In order, it:
// - finds the player's language;
// - reads the command line, answering --help, --version and mistakes
//   before anything needs a display;
// - connects to the display and creates the window;
// - hands the window a picture named on the command line, before it shows;
// - runs the event loop.

#include <vector>

#include "gui/form/Application.h"
#include "gui/services/CommandLine.h"
#include "gui/services/Platform.h"
#include "window/Source.h"

int main(int argc, char** argv) {
  UsePlayersLanguage();
  const CommandLine command = ReadCommandLine(ProgramArguments(argc, argv), PlatformOptions());
  if (command.action != CommandLine::Action::Play) return AnswerOnPlatform(command);
  // Made before the application object, which owns the window that reads
  // through it, so that it outlives the window.
  const std::unique_ptr<PictureFiles> pictures = MakePictureFiles();
  TApplication application(MakeBackend(argc, argv, command), [](const std::string& line) { SayOnTerminal(line); });
  Application = &application;
  try {
    Application->Initialize();
    Application->CreateForm(Form1);
    Form1->UsePictureFiles(*pictures);
    // A picture that cannot be used is shown, whatever went wrong; the game
    // then opens with the built-in one.
    if (!command.picture.empty()) Application->Deliver([&] { Form1->OpenFiles({command.picture}); });
    Application->Run();
  } catch (...) {
    Application->HandleException();
    return 1;  // a failure shown is still a failure to whoever started us
  }
  return 0;
}
