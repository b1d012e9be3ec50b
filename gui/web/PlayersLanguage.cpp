// The player's language in the browser: the page speaks the first of the
// browser's preferred languages that one of our catalogues serves. Every
// catalogue is built into the program, so that they are there offline and
// before the first text.

#include <string>
#include <vector>

#include "gui/services/CommandLine.h"
#include "gui/services/Platform.h"
#include "gui/texts/Languages.h"
#include "gui/web/Browser.h"
#include "gui/web/BuiltInCatalogues.h"
#include "gui/web/PageLanguage.h"

namespace {

std::vector<std::string> PreferredLanguages() {
  std::string tags(static_cast<std::size_t>(pintu_web_preferred_languages(nullptr, 0)), '\0');
  // The browser writes the terminating NUL into the string's own.
  pintu_web_preferred_languages(tags.data(), static_cast<int>(tags.size()) + 1);
  return ListItems(tags, '\n');
}

}  // namespace

void UsePlayersLanguage() {
  const std::string tag = UsePageLanguage(
      PreferredLanguages(), [](const std::string& language) { return std::string(BuiltInCatalogue(language)); });
  pintu_web_use_language(tag.c_str(), SummaryText().c_str());
}
