// The program's entry: reads the command line, creates the window, puts a
// picture named there in place before the window shows, and runs the event
// loop.

#include "gui/Application.h"
#include "gui/qt/CommandLine.h"
#include "gui/qt/PictureFile.h"
#include "gui/qt/QtBackend.h"
#include "window/Source.h"

int main(int argc, char** argv) {
  const CommandLine command = ReadCommandLine(argc, argv);
  if (command.exit) return command.status;
  TApplication application(MakeQtBackend(argc, argv));
  Application = &application;
  try {
    Application->Initialize();
    Application->CreateForm(Form1);
    if (!command.picture.empty()) {
      // A picture that cannot be used is reported; the game then opens
      // with the built-in one.
      try {
        OpenPicture(*Form1, command.picture);
      } catch (const Exception& e) {
        Application->ShowException(e);
      }
    }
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
