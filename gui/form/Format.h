#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

// One value for a placeholder: a text, or a whole number.
struct FormatArgument {
  FormatArgument(std::string_view text) : text(text) {}
  FormatArgument(const char* text) : text(text) {}
  FormatArgument(const std::string& text) : text(text) {}
  template <std::integral Number>
  FormatArgument(Number number) : text(std::to_string(number)) {}
  std::string text;
};

// |pattern| with its placeholders filled in as the C library's printf fills
// them, so a translator writes them as in every other program:
// - "%s" and "%d" take the arguments in turn;
// - "%2$s" names the second argument, so a translation can reorder them;
// - "%%" is a percent sign.
// A placeholder with no argument comes out empty. Anything else after a '%'
// stays as it is.
std::string Format(std::string_view pattern, std::initializer_list<FormatArgument> arguments);
