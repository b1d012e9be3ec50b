#pragma once

#include <optional>
#include <string_view>
#include <vector>

// A catalogue's rule for which plural form fits a number: the C expression
// of its "Plural-Forms: nplurals=2; plural=(n != 1);" line, over n.
class PluralRule {
 public:
  // The rule English and an unreadable line get: one form for 1, another
  // for the rest.
  PluralRule();
  // The rule of a catalogue's header, or nothing when it cannot be read.
  static std::optional<PluralRule> FromHeader(std::string_view header);

  int Forms() const { return forms_; }
  // The form for |n|, from 0; may reach Forms() or beyond if the rule says so.
  unsigned long FormFor(unsigned long n) const;

  struct Node;

 private:
  int forms_ = 2;
  std::vector<Node> nodes_;  // the expression, its root last
};

struct PluralRule::Node {
  enum class Kind { Number, N, Not, Binary, Choice } kind;
  char op = 0;  // for Binary: one of "|&=!<>LG+-*/%" (L is <=, G is >=, = is ==, ! is !=)
  unsigned long value = 0;
  int a = -1, b = -1, c = -1;  // operands, as indices into the rule's nodes
};
