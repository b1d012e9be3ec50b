#include "gui/web/PageLanguage.h"

#include <algorithm>

#include "gui/texts/CatalogueChoice.h"

std::string UsePageLanguage(std::span<const std::string> preferred,
                            const std::function<std::string(const std::string& language)>& catalogueOf) {
  const std::string& language = UseCompiledCatalogue(preferred, catalogueOf);
  std::string tag = language.empty() ? "en" : language;
  std::replace(tag.begin(), tag.end(), '_', '-');
  return tag;
}
