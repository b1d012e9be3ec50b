// The Qt back end as the program's platform.

#include "gui/services/Platform.h"

#include <cstdio>

#include "gui/qt/LocaleCharset.h"
#include "gui/qt/PictureFile.h"
#include "gui/qt/QtBackend.h"

std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

std::span<const PlatformOption> PlatformOptions() { return QtOptions(); }

int AnswerOnPlatform(const CommandLine& command) {
  // The answer in the terminal's character set, which the catalogue's
  // UTF-8 may not be (a Taiwanese locale of Big5).
  const std::string text = InLocaleCharset(AnswerText(command));
  std::fputs(text.c_str(), command.action == CommandLine::Action::Mistake ? stderr : stdout);
  return AnswerStatus(command);
}

std::unique_ptr<Backend> MakeBackend(int& argc, char** argv, const CommandLine& command) {
  return MakeQtBackend(argc, argv, command);
}

std::unique_ptr<PictureFiles> MakePictureFiles() { return MakeQtPictureFiles(); }
