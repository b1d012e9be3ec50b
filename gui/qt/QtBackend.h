#pragma once

#include <memory>
#include <span>

#include "gui/form/Backend.h"
#include "gui/services/CommandLine.h"

// The Qt 6 Widgets back end. This header is free of Qt, so the program's
// entry can choose it without including Qt.
// |command| is the command line as read before: the platform it names, if
// any, is the one Qt will start.
std::unique_ptr<Backend> MakeQtBackend(int& argc, char** argv, const CommandLine& command);

// Qt's documented options, which the application object takes out of the
// command line itself.
std::span<const PlatformOption> QtOptions();
