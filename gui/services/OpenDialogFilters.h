#pragma once

#include <string>
#include <vector>

#include "gui/form/Form.h"

// One entry of an open dialog's list of kinds: its name, and the patterns
// of the files it shows. No patterns stand for every file.
struct FileFilter {
  std::string name;
  std::vector<std::string> patterns;
};

// The kinds the open dialog of |options| offers: the form's own kind, when
// its patterns are known, then every file.
std::vector<FileFilter> OpenDialogFilters(const TOpenDialogOptions& options);
