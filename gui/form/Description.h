#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gui/form/DescriptionError.h"

// A window's description, read into a tree. The text looks like this:
//
//   object Form1: TForm1
//     Caption = 'Title'         strings in single quotes, '' for a quote
//     Font.Height = -11         integers; dotted property names
//     Color = clBtnFace         identifiers
//     Items = ('a' 'b')         lists of strings in parentheses
//     Font.Style = [a, b]       sets of names in brackets, parted by commas
//     object Button1: TButton   nested objects
//     end
//   end

struct DescriptionValue {
  enum class Kind { Integer, String, Identifier, List, Set };
  Kind kind = Kind::Integer;
  std::int64_t integer = 0;
  std::string text;  // a string's contents or an identifier
  std::vector<DescriptionValue> items;
  int line = 0, column = 0;
};

struct DescriptionProperty {
  std::string name;
  DescriptionValue value;
  int line = 0, column = 0;
};

struct DescriptionObject {
  std::string name;
  std::string className;
  std::vector<DescriptionProperty> properties;
  std::vector<DescriptionObject> children;
  int line = 0, column = 0;
};

// Reads the text into a tree, token by token (gui/form/DescriptionTokens.h).
// Throws DescriptionError at the first token that is wrong.
DescriptionObject ParseDescription(std::string_view text);
