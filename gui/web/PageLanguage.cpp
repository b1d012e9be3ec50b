#include "gui/web/PageLanguage.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "gui/services/CatalogueChoice.h"

namespace {

// The compiled catalogue's bytes, or none when there is no such file.
std::string CatalogueBytes(const std::string& folder, const std::string& language) {
  std::ifstream in(folder + "/" + language + "/LC_MESSAGES/pintu.mo", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::string UsePageLanguage(std::span<const std::string> preferred, const std::string& folder) {
  const std::string& language =
      UseCompiledCatalogue(preferred, [&](const std::string& name) { return CatalogueBytes(folder, name); });
  std::string tag = language.empty() ? "en" : language;
  std::replace(tag.begin(), tag.end(), '_', '-');
  return tag;
}
