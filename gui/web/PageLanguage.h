#pragma once

#include <functional>
#include <span>
#include <string>

// Puts in place the catalogue of the first of |preferred| (language tags,
// best first, as the browser gives them) that one of ours serves, its
// compiled bytes given by |catalogueOf| for that language ("zh_TW"). A
// catalogue that is missing or does not read leaves the texts in English.
// Returns the language tag of what is now said, for the page: "zh-TW",
// "zh-CN" or "en".
std::string UsePageLanguage(std::span<const std::string> preferred,
                            const std::function<std::string(const std::string& language)>& catalogueOf);
