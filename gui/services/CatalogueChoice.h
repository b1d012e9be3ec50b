#pragma once

#include <functional>
#include <span>
#include <string>

// Puts in place the compiled catalogue of the first of |preferred| that one
// of ours serves (ChooseLanguage), its bytes given by |bytesOf| for that
// language: a front end that carries its catalogues says only where they
// are. English when there is none for that language, or it does not hold
// together. Returns the language now said: texts::Language().
const std::string& UseCompiledCatalogue(std::span<const std::string> preferred,
                                        const std::function<std::string(const std::string& language)>& bytesOf);
