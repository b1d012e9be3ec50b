/*
 * Cuts a description's text into tokens in one forward pass, and words a token for error messages.
 * The main loop skips blanks and comments, notes the place, then chooses how to read on by the
 * next character. All movement goes through one method, which keeps position, line and column in
 * step. The list closes with a token that marks the end of the text, and the first error throws
 * instead of returning a partial list.
 */
#include "gui/form/DescriptionTokens.h"

#include <cctype>
#include <limits>

#include "gui/form/DescriptionError.h"

namespace {

// The casts matter: the <cctype> functions are undefined for negative values, which bytes of UTF-8
// text have where char is signed.
bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)); }

class Tokenizer {
 public:
  explicit Tokenizer(std::string_view text) : text_(text) {}

  std::vector<DescriptionToken> All() {
    std::vector<DescriptionToken> tokens;
    for (;;) {
      SkipSpaceAndComments();
      DescriptionToken t;
      // Noted after the skipping and before any reading, so the place is that of the token's first
      // character.
      t.line = line_;
      t.column = column_;
      if (AtEnd()) {
        tokens.push_back(std::move(t));
        return tokens;
      }
      const char c = Peek();
      if (IsNameStart(c)) {
        t.kind = DescriptionToken::Kind::Name;
        while (!AtEnd() && IsNameChar(Peek())) t.text += Consume();
      } else if (IsDigit(c) || c == '-') {
        t.kind = DescriptionToken::Kind::Integer;
        t.integer = Integer(t);
      } else if (c == '\'') {
        t.kind = DescriptionToken::Kind::String;
        t.text = String();
      } else if (std::string_view("=:.()[],").find(c) != std::string_view::npos) {
        t.kind = DescriptionToken::Kind::Symbol;
        t.text = std::string(1, Consume());
      } else {
        Fail(line_, column_, "unexpected character");
      }
      tokens.push_back(std::move(t));
    }
  }

 private:
  [[noreturn]] static void Fail(int line, int column, const std::string& what) {
    throw DescriptionError(line, column, what);
  }

  bool AtEnd() const { return pos_ >= text_.size(); }
  // The '\0' past the end is no digit, name character or quote, so callers can look ahead without
  // testing for the end first.
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  // Returns the next character and moves past it, counting lines and columns.
  char Consume() {
    // Not checked against the end, so callers must know that a character is left.
    const char c = text_[pos_++];
    if (c == '\n') {
      ++line_;
      column_ = 1;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++column_;  // count characters, not the continuation bytes of UTF-8
    }
    return c;
  }
  // Runs only between tokens, so // inside a quoted string is kept as text. A single '/' is left
  // for All() to refuse.
  void SkipSpaceAndComments() {
    while (!AtEnd()) {
      const char c = Peek();
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
        Consume();
      } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
        while (!AtEnd() && Peek() != '\n') Consume();
      } else {
        return;
      }
    }
  }

  std::int64_t Integer(const DescriptionToken& t) {
    const bool negative = Peek() == '-';
    if (negative) Consume();
    if (!IsDigit(Peek())) Fail(line_, column_, "expected a digit after '-'");
    // The limit is 2147483648, one more than the largest 32-bit value, because the sign is applied
    // last: -2147483648 passes, while 2147483648 without a sign is refused after the loop. Testing
    // at every digit also keeps |value| far from overflowing 64 bits.
    constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max() + std::int64_t{1};
    std::int64_t value = 0;
    while (IsDigit(Peek())) {
      value = value * 10 + (Consume() - '0');
      if (value > kLimit) Fail(t.line, t.column, "expected a number that fits in 32 bits");
    }
    if (!negative && value == kLimit) Fail(t.line, t.column, "expected a number that fits in 32 bits");
    // Without this, 12px would split into the number 12 and the name px.
    if (IsNameChar(Peek())) Fail(line_, column_, "expected a space or symbol after a number");
    return negative ? -value : value;
  }

  // A string in single quotes, '' standing for one quote; it ends on its line.
  std::string String() {
    std::string out;
    Consume();  // the opening quote
    for (;;) {
      if (AtEnd() || Peek() == '\n') Fail(line_, column_, "expected ' to close the string");
      const char c = Consume();
      if (c == '\'') {
        // A second quote right after the first is consumed and one is kept, so 'it''s' gives it's.
        // Any other character, or the end of the text, means the string is closed.
        if (Peek() != '\'') return out;
        Consume();
      }
      out += c;
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1, column_ = 1;
};

}  // namespace

std::vector<DescriptionToken> TokenizeDescription(std::string_view text) { return Tokenizer(text).All(); }

std::string DescribeToken(const DescriptionToken& token) {
  switch (token.kind) {
    case DescriptionToken::Kind::Name: return "'" + token.text + "'";
    case DescriptionToken::Kind::Integer: return "the number " + std::to_string(token.integer);
    // The contents are left out of the message.
    case DescriptionToken::Kind::String: return "a string";
    case DescriptionToken::Kind::Symbol: return "'" + token.text + "'";
    case DescriptionToken::Kind::End: return "the end of the description";
  }
  return "a token";
}
