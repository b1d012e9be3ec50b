#include "gui/win32/PlayersLanguage.h"

#include <string>

#include "gui/services/Platform.h"
#include "gui/texts/CatalogueChoice.h"
#include "gui/texts/Languages.h"
#include "gui/win32/Text.h"

std::vector<std::string> PreferredLanguages() {
  // The display languages in the order the player put them in Settings.
  ULONG count = 0, size = 0;
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) return {};
  std::wstring names(size, L'\0');
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) return {};
  // The names follow each other, each ended by a NUL, the list by another.
  return ListItems(Utf8(names), '\0');
}

namespace {

// The bytes of |module|'s catalogue for |language|, or none.
std::string CatalogueBytes(HMODULE module, const std::string& language) {
  HRSRC found = FindResourceW(module, Wide(language).c_str(), L"CATALOGUE");
  HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) return {};
  return {static_cast<const char*>(bytes), static_cast<std::size_t>(SizeofResource(module, found))};
}

}  // namespace

void UseCatalogueFrom(HMODULE module, std::span<const std::string> preferred) {
  UseCompiledCatalogue(preferred, [module](const std::string& language) { return CatalogueBytes(module, language); });
}

void UsePlayersLanguage() { UseCatalogueFrom(GetModuleHandleW(nullptr), PreferredLanguages()); }
