// The program's entry: answers --help and --version, connects to the
// display (which takes Qt's own options out of the command line), reads the
// rest of the command line, creates the window, hands it a picture named
// there before the window shows, and runs the event loop.

#include "gui/Application.h"
#include "gui/qt/CommandLine.h"
#include "gui/qt/PictureFile.h"
#include "gui/qt/QtBackend.h"
#include "window/Source.h"

int main(int argc, char** argv) {
  if (const std::optional<int> answered = AnswerInformationOptions(argc, argv)) return *answered;
  TApplication application(MakeQtBackend(argc, argv));
  Application = &application;
  const std::unique_ptr<PictureFiles> pictures = MakeQtPictureFiles();
  try {
    Application->Initialize();
    const CommandLine command = ReadCommandLine(argc, argv);
    if (command.exit) return command.status;
    Application->CreateForm(Form1);
    Form1->UsePictureFiles(*pictures);
    // A picture that cannot be used is shown, whatever went wrong; the game
    // then opens with the built-in one.
    if (!command.picture.empty()) Application->Deliver([&] { Form1->OpenFiles({command.picture}); });
    Application->Run();
  } catch (const Exception& e) {
    Application->ShowException(e);
    return 1;  // a failure shown is still a failure to whoever started us
  } catch (...) {
    Application->ShowException(Exception(""));
    return 1;
  }
  return 0;
}
