// The Qt back end as the program's platform.

#include "gui/services/Platform.h"

#include "gui/qt/PictureFile.h"
#include "gui/qt/QtBackend.h"

std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

std::span<const PlatformOption> PlatformOptions() { return QtOptions(); }

int AnswerOnPlatform(const CommandLine& command) { return AnswerCommandLine(command); }

std::unique_ptr<Backend> MakeBackend(int& argc, char** argv, const CommandLine& command) {
  return MakeQtBackend(argc, argv, command);
}

std::unique_ptr<PictureFiles> MakePictureFiles() { return MakeQtPictureFiles(); }
