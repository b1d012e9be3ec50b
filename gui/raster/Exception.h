#pragma once

#include <stdexcept>
#include <string>

// The one exception type of our window-class layer: what the application
// object shows in its error box.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};
