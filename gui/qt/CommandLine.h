#pragma once

#include <optional>
#include <string>

// The program's command line, read by the usual conventions in two steps.
// This header is free of Qt, so the program's entry can use it without
// including Qt.
struct CommandLine {
  bool exit = false;    // a mistake: nothing to run
  int status = 0;       // the exit status then
  std::string picture;  // the picture to play with, if one was named: its bytes as given
};

// Before anything needs a display: answers --help and --version, printing
// to standard output, and gives the exit status; nothing when neither was
// asked for.
std::optional<int> AnswerInformationOptions(int argc, char** argv);

// After the application object has taken Qt's own options out of argv:
// reads what is left, and prints a mistake with the usage to standard
// error (status 2).
CommandLine ReadCommandLine(int argc, char** argv);
