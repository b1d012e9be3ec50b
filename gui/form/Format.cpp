#include "gui/form/Format.h"

#include <cstddef>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string Format(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  std::string out;
  out.reserve(pattern.size());
  std::size_t next = 0;  // the argument an unnumbered placeholder takes
  std::size_t i = 0;
  while (i < pattern.size()) {
    const std::size_t percent = pattern.find('%', i);
    out.append(pattern.substr(i, percent - i));
    if (percent == std::string_view::npos) break;
    std::size_t j = percent + 1;
    if (j < pattern.size() && pattern[j] == '%') {
      out += '%';
      i = j + 1;
      continue;
    }
    // An argument's number: digits, then '$'.
    std::size_t number = 0;
    std::size_t k = j;
    while (k < pattern.size() && IsDigit(pattern[k]) && number < 1000) number = number * 10 + (pattern[k++] - '0');
    const bool numbered = k > j && k < pattern.size() && pattern[k] == '$';
    if (numbered) j = k + 1;
    while (j < pattern.size() && (pattern[j] == 'l' || pattern[j] == 'h' || pattern[j] == 'z' || pattern[j] == 'j'))
      ++j;
    if (j == pattern.size() || std::string_view("sdiu").find(pattern[j]) == std::string_view::npos) {
      out += '%';  // not a placeholder we fill: kept as written
      i = percent + 1;
      continue;
    }
    const std::size_t index = numbered ? number - 1 : next++;
    if (index < arguments.size()) out += arguments.begin()[index].text;
    i = j + 1;
  }
  return out;
}
