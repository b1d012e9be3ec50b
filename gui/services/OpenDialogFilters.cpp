#include "gui/services/OpenDialogFilters.h"

#include "gui/form/Texts.h"

std::vector<FileFilter> OpenDialogFilters(const TOpenDialogOptions& options) {
  std::vector<FileFilter> filters;
  if (options.Patterns)
    if (std::vector<std::string> patterns = options.Patterns(); !patterns.empty())
      filters.push_back({options.FilterName, std::move(patterns)});
  filters.push_back({_("All files"), {}});
  return filters;
}
