// The browser as the program's platform.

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
