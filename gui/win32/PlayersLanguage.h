#pragma once

#include <span>
#include <string>
#include <vector>

#include "gui/win32/Windows.h"

// The player's language on Windows: the languages the player asked
// Windows for, and the compiled catalogues the program carries as
// resources of the type "CATALOGUE", each named by its language ("zh_TW").

// The languages the player prefers, most wanted first, as tags ("zh-TW").
std::vector<std::string> PreferredLanguages();

// Puts in place the catalogue that |preferred| chooses, read from the
// resources of |module|; English when it has none for that language, or
// the one it has cannot be read.
void UseCatalogueFrom(HMODULE module, std::span<const std::string> preferred);
