#pragma once

#include <string>

// The program's command line, read by the usual conventions. This header is
// free of Qt, so the program's entry can use it without including Qt.
struct CommandLine {
  bool exit = false;    // --help, --version or a mistake: nothing to run
  int status = 0;       // the exit status then
  std::string picture;  // the picture to play with, if one was named
};

// Reads argv; prints help and the version to standard output, and a
// mistake with the usage to standard error (status 2). Needs no display.
CommandLine ReadCommandLine(int argc, char** argv);
