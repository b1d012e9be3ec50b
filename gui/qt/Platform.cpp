// The Qt back end as the program's platform.

#include "gui/services/Platform.h"

#include <cstdio>

#include "gui/qt/LocaleCharset.h"
#include "gui/qt/PictureFile.h"
#include "gui/qt/QtBackend.h"

std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

std::span<const PlatformOption> PlatformOptions() { return QtOptions(); }

void SayOnTerminal(const std::string& text, std::FILE* stream) {
  // The terminal's character set may not be the catalogue's UTF-8 (a
  // Taiwanese locale of Big5).
  std::fputs(InLocaleCharset(text).c_str(), stream);
}

int AnswerOnPlatform(const CommandLine& command) {
  SayOnTerminal(AnswerText(command), command.action == CommandLine::Action::Mistake ? stderr : stdout);
  return AnswerStatus(command);
}

std::unique_ptr<Backend> MakeBackend(int& argc, char** argv, const CommandLine& command) {
  return MakeQtBackend(argc, argv, command);
}

std::unique_ptr<PictureFiles> MakePictureFiles() { return MakeQtPictureFiles(); }
