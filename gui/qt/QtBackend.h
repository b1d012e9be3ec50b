#pragma once

#include <memory>

#include "gui/Backend.h"

// The Qt 6 Widgets back end. This header is free of Qt, so the program's
// entry can choose it without including Qt.
std::unique_ptr<Backend> MakeQtBackend(int& argc, char** argv);
