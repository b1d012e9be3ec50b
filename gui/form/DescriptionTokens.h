#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The words of a window's description, each with the line and column of its
// first character (columns count characters, not bytes).
struct DescriptionToken {
  enum class Kind { Name, Integer, String, Symbol, End };
  Kind kind = Kind::End;
  std::string text;  // a name, a string's contents, or the symbol itself
  std::int64_t integer = 0;
  int line = 1, column = 1;

  bool IsSymbol(char c) const { return kind == Kind::Symbol && text.size() == 1 && text[0] == c; }
  bool IsName(std::string_view name) const { return kind == Kind::Name && text == name; }
};

// Splits the text into tokens, ending with one of kind End; throws
// DescriptionError at a character that starts no token.
std::vector<DescriptionToken> TokenizeDescription(std::string_view text);

// How a token reads in an error message: "'end'", "the number 5", "the end
// of the description".
std::string DescribeToken(const DescriptionToken& token);
