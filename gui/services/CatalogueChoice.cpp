#include "gui/services/CatalogueChoice.h"

#include "gui/form/Texts.h"
#include "gui/services/CompiledCatalogue.h"
#include "gui/services/Languages.h"

const std::string& UseCompiledCatalogue(std::span<const std::string> preferred,
                                        const std::function<std::string(const std::string& language)>& bytesOf) {
  const std::string language = ChooseLanguage(preferred);
  // UseCatalogue says English when there is no catalogue to put in place.
  texts::UseCatalogue(language.empty() ? nullptr : CompiledCatalogue::Read(bytesOf(language)), language);
  return texts::Language();
}
