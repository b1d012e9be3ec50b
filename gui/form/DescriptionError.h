#pragma once

#include <string>

#include "gui/raster/Exception.h"

// An error in a window's description, at the place it was found: what the
// tokenizer, the parser and the form builder each throw.
class DescriptionError : public Exception {
 public:
  DescriptionError(int line, int column, const std::string& what)
      : Exception("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what),
        line_(line),
        column_(column) {}
  int Line() const { return line_; }
  int Column() const { return column_; }

 private:
  int line_, column_;
};
