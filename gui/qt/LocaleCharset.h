#pragma once

#include <string>

// |utf8| in the character set of the player's locale (LC_ALL, LC_CTYPE,
// LANG), so that a terminal set to Big5 or GBK shows what the program
// writes to it. As it is where that set is UTF-8, or the C locale's, which
// passes bytes through; a character the set lacks becomes its nearest, or
// '?'.
std::string InLocaleCharset(const std::string& utf8);
