#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Which of our catalogues speaks to a player, from the languages the
// player's system prefers.

// The languages we have catalogues for besides English (po/LINGUAS).
std::span<const char* const> CatalogueLanguages();

// The catalogue for the first of |preferred| that one of ours, or English,
// serves: "zh_TW", "zh_CN", or "" for English. Each preference may be a
// locale's name ("zh_HK.UTF-8") or a language tag ("zh-Hant-HK").
// - Hong Kong and Macau read the Traditional catalogue, and Singapore the
//   Simplified one.
// - The other Chinese languages read as Chinese of their region or script
//   ("nan_TW", "zh-cmn-Hans-CN").
// - A language we have no catalogue for gives way to the next preference,
//   and in the end to English.
std::string ChooseLanguage(std::span<const std::string> preferred);

// The items of a list of preferences apart by |separator|, empty ones left
// out: LANGUAGE's "fr:zh_TW", a browser's lines, Windows' NUL-ended names.
std::vector<std::string> ListItems(std::string_view list, char separator);

// The preferences as the C library's gettext reads them from the
// environment: LANGUAGE's list, unless the locale (LC_ALL, LC_MESSAGES,
// LANG) is C or POSIX, in which case only the locale. C.UTF-8 counts as a
// locale of its own, as older C libraries have it: LANGUAGE=zh_TW with
// LANG=C.UTF-8 asks for Chinese.
std::vector<std::string> LanguagesFromEnvironment(const std::function<const char*(const char*)>& variable);
