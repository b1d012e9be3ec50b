#pragma once

#include <string>
#include <string_view>

// The compiled catalogue of |language| ("zh_TW") built into the program
// (CMakeLists.txt here); empty for a language it has none of.
std::string_view BuiltInCatalogue(const std::string& language);
