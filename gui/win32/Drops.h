#pragma once

#include <string>
#include <vector>

#include "gui/win32/Windows.h"

// The names of the files in a drop, in UTF-8; the caller finishes the drop.
std::vector<std::string> DroppedFiles(HDROP drop);
