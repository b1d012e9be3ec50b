#pragma once

#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "gui/form/Backend.h"
#include "gui/services/CommandLine.h"
#include "gui/services/PictureFiles.h"

// What each system's front end gives the program's entry; one back end is
// linked in.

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

std::unique_ptr<Backend> MakeBackend(int& argc, char** argv, const CommandLine& command);

std::unique_ptr<PictureFiles> MakePictureFiles();
