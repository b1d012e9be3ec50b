#include "gui/web/PageLanguage.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "gui/form/Texts.h"
#include "gui/services/CompiledCatalogue.h"
#include "gui/services/Languages.h"

namespace {

// The compiled catalogue's bytes, or none when there is no such file.
std::string CatalogueBytes(const std::string& folder, const std::string& language) {
  std::ifstream in(folder + "/" + language + "/LC_MESSAGES/pintu.mo", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::string UsePageLanguage(std::span<const std::string> preferred, const std::string& folder) {
  const std::string language = ChooseLanguage(preferred);
  texts::UseCatalogue(language.empty() ? nullptr : CompiledCatalogue::Read(CatalogueBytes(folder, language)), language);
  // Put in place or not, the language now said is Language()'s.
  std::string tag = texts::Language().empty() ? "en" : texts::Language();
  std::replace(tag.begin(), tag.end(), '_', '-');
  return tag;
}
