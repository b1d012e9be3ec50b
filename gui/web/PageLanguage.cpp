#include "gui/web/PageLanguage.h"

#include <algorithm>

#include "gui/services/CatalogueChoice.h"
#include "gui/services/WholeFile.h"

std::string UsePageLanguage(std::span<const std::string> preferred, const std::string& folder) {
  const std::string& language = UseCompiledCatalogue(
      preferred, [&](const std::string& name) { return WholeFile(CataloguePath(folder, name)); });
  std::string tag = language.empty() ? "en" : language;
  std::replace(tag.begin(), tag.end(), '_', '-');
  return tag;
}
