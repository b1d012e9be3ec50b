#pragma once

#include <memory>

#include "gui/form/Backend.h"

// The back end on the Windows API itself: a window of the system's own
// controls, its message loop, and error boxes.
std::unique_ptr<Backend> MakeWin32Backend();
