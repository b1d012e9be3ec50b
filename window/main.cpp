// The program's entry: creates the window and runs the event loop.

#include "gui/Application.h"
#include "gui/qt/QtBackend.h"
#include "window/Source.h"

int main(int argc, char** argv) {
  TApplication application(MakeQtBackend(argc, argv));
  Application = &application;
  try {
    Application->Initialize();
    Application->CreateForm(Form1);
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
