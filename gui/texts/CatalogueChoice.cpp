/*
 * Chooses a language from the user's preferences, puts its compiled catalogue in place for the
 * texts, and reports the language then in force.
 */
#include "gui/texts/CatalogueChoice.h"

#include "gui/form/Texts.h"
#include "gui/texts/CompiledCatalogue.h"
#include "gui/texts/Languages.h"

std::string CataloguePath(const std::string& folder, const std::string& language) {
  return folder + "/" + language + "/LC_MESSAGES/pintu.mo";
}

const std::string& UseCompiledCatalogue(const std::string& language, std::string_view bytes) {
  // UseCatalogue says English when there is no catalogue to put in place.
  texts::UseCatalogue(language.empty() ? nullptr : CompiledCatalogue::Read(bytes), language);
  return texts::Language();
}

const std::string& UseCompiledCatalogue(std::span<const std::string> preferred,
                                        const std::function<std::string(const std::string& language)>& bytesOf) {
  const std::string language = ChooseLanguage(preferred);
  // An empty language means English: bytesOf is then not called, and the other overload puts no
  // catalogue in place.
  return UseCompiledCatalogue(language, language.empty() ? std::string() : bytesOf(language));
}
