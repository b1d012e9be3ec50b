/*
 * Looks a key up in text compiled into the program, scanning its KEY=VALUE lines from the top at
 * every call.
 */
#include "tests/support/ExpectedTexts.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The data file's lines, as the build read them.
constexpr char kTexts[] =
#include "ExpectedTexts.inc"
    ;

}  // namespace

std::string ExpectedText(std::string_view key) {
  std::string_view rest = kTexts;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    // A last line without a newline makes end + 1 pass the text's end, hence the second min.
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (line.size() > key.size() && line.substr(0, key.size()) == key && line[key.size()] == '=')
      return std::string(line.substr(key.size() + 1));
  }
  throw std::out_of_range("no expected text for " + std::string(key));
}
