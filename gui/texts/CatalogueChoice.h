#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

// Where a compiled catalogue lies in a folder of them, as the C library's
// gettext finds it: |folder|/zh_TW/LC_MESSAGES/pintu.mo.
std::string CataloguePath(const std::string& folder, const std::string& language);

// Puts in place |language|'s compiled catalogue, |bytes|; English when they
// do not hold one. Returns the language now said: texts::Language().
const std::string& UseCompiledCatalogue(const std::string& language, std::string_view bytes);

// The same for the first of |preferred| that one of ours serves
// (ChooseLanguage). |bytesOf| gives a language's compiled catalogue, so a
// front end that carries its catalogues says only where they are.
const std::string& UseCompiledCatalogue(std::span<const std::string> preferred,
                                        const std::function<std::string(const std::string& language)>& bytesOf);
