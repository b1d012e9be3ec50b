/*
 * Turns the text of a form description into a tree of objects, properties and values by recursive
 * descent. ParseDescription runs a Parser whose Document takes a single root object; Object calls
 * Value for a property and itself for a nested object, and Value calls itself for the items of a
 * list or set. They share one cursor of offset, line and column, which Advance moves on and Object
 * alone sets back. The first error ends the parse with a DescriptionError.
 */
#include "gui/Description.h"

#include <cctype>
#include <limits>

namespace {

// Nested objects and lists deeper than this are refused, which bounds the
// reader's stack whatever the text.
constexpr int kMaxDepth = 32;

class Parser {
 public:
  // Keeps only a view, so the text must outlive the parser.
  explicit Parser(std::string_view text) : text_(text) {}

  DescriptionObject Document() {
    SkipSpace();
    DescriptionObject root = Object(0);
    SkipSpace();
    if (!AtEnd()) Fail("expected the end of the description after the last 'end'");
    return root;
  }

 private:
  // Reports where the cursor stands, which may be past the offending word: a text starting with
  // "Object" fails at column 7.
  [[noreturn]] void Fail(const std::string& what) const { throw DescriptionError(line_, column_, what); }

  bool AtEnd() const { return pos_ >= text_.size(); }
  // The '\0' at the end matches no token, so callers can compare without checking bounds first.
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  // Must not be called at the end of the text, as it reads text_[pos_] unchecked.
  void Advance() {
    if (text_[pos_] == '\n') {
      ++line_;
      column_ = 1;
    } else if ((static_cast<unsigned char>(text_[pos_]) & 0xC0) != 0x80) {
      ++column_;  // count characters, not the continuation bytes of UTF-8
    }
    ++pos_;
  }
  void SkipSpace() {
    while (!AtEnd()) {
      const char c = Peek();
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
        Advance();
      } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
        while (!AtEnd() && Peek() != '\n') Advance();
      } else {
        break;
      }
    }
  }
  // The cast matters: isalpha is undefined for negative values, which bytes of UTF-8 are where
  // char is signed.
  static bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
  static bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

  std::string Identifier(const char* expected) {
    if (!IsIdentStart(Peek())) Fail(std::string("expected ") + expected);
    std::string out;
    while (!AtEnd() && IsIdentChar(Peek())) {
      out += Peek();
      Advance();
    }
    return out;
  }
  void Expect(char c, const char* what) {
    SkipSpace();
    if (Peek() != c) Fail(std::string("expected '") + c + "' " + what);
    Advance();
  }

  DescriptionObject Object(int depth) {
    // Objects and values count on the same depth, the root being 0, so a list inside a deeply
    // nested object has fewer levels left.
    if (depth > kMaxDepth) Fail("objects are nested too deeply");
    DescriptionObject obj;
    obj.line = line_;
    obj.column = column_;
    if (Identifier("'object'") != "object") Fail("expected 'object'");
    SkipSpace();
    obj.name = Identifier("an object name after 'object'");
    Expect(':', "after the object name");
    SkipSpace();
    obj.className = Identifier("a class name after ':'");
    for (;;) {
      SkipSpace();
      if (AtEnd()) Fail("expected 'end' to close object '" + obj.name + "'");
      // Kept for two uses: to go back when the word opens a nested object, and to place errors
      // about the property at its name.
      const int line = line_, column = column_;
      const std::size_t start = pos_;
      const std::string word = Identifier("a property name, 'object' or 'end'");
      if (word == "end") return obj;
      if (word == "object") {
        // The nested call reads the word 'object' itself and records its position, so the cursor
        // returns to the start of it.
        pos_ = start;
        line_ = line;
        column_ = column;
        obj.children.push_back(Object(depth + 1));
        continue;
      }
      DescriptionProperty prop;
      prop.name = word;
      prop.line = line;
      prop.column = column;
      // No space is allowed before the dot. Font.Color becomes one property named "Font.Color",
      // not a nested one.
      while (Peek() == '.') {
        Advance();
        prop.name += '.' + Identifier("a name after '.'");
      }
      Expect('=', "after property name");
      SkipSpace();
      prop.value = Value(depth);
      obj.properties.push_back(std::move(prop));
    }
  }

  DescriptionValue Value(int depth) {
    if (depth > kMaxDepth) Fail("values are nested too deeply");
    DescriptionValue v;
    v.line = line_;
    v.column = column_;
    const char c = Peek();
    if (c == '\'') {
      v.kind = DescriptionValue::Kind::String;
      v.text = String();
    } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
      v.kind = DescriptionValue::Kind::Integer;
      v.integer = Integer();
    } else if (IsIdentStart(c)) {
      v.kind = DescriptionValue::Kind::Identifier;
      v.text = Identifier("a value");
    } else if (c == '(' || c == '[') {
      const char close = c == '(' ? ')' : ']';
      v.kind = c == '(' ? DescriptionValue::Kind::List : DescriptionValue::Kind::Set;
      Advance();
      for (;;) {
        SkipSpace();
        if (AtEnd()) Fail(std::string("expected '") + close + "' to close the list");
        if (Peek() == close) {
          Advance();
          break;
        }
        // Commas are optional and belong to sets only: [a b] and [a, b] read the same, while (a,
        // b) and [a,] fail in Value, which finds no value at the comma or bracket.
        if (Peek() == ',' && v.kind == DescriptionValue::Kind::Set && !v.items.empty()) {
          Advance();
          SkipSpace();
        }
        v.items.push_back(Value(depth + 1));
      }
    } else {
      Fail("expected a value after '='");
    }
    return v;
  }

  std::string String() {
    std::string out;
    Advance();  // the opening quote
    for (;;) {
      if (AtEnd() || Peek() == '\n') Fail("expected ' to close the string");
      // A doubled quote stands for one: in 'it''s' the first inner quote is skipped and the second
      // is added below, giving it's. A single one ends the string.
      if (Peek() == '\'') {
        Advance();
        if (Peek() != '\'') return out;
      }
      out += Peek();
      Advance();
    }
  }

  std::int64_t Integer() {
    bool negative = false;
    if (Peek() == '-') {
      negative = true;
      Advance();
    }
    if (!std::isdigit(static_cast<unsigned char>(Peek()))) Fail("expected a digit");
    std::int64_t value = 0;
    while (std::isdigit(static_cast<unsigned char>(Peek()))) {
      value = value * 10 + (Peek() - '0');
      // Lets 2147483648 through, as it fits once negated; the check after the sign refuses it when
      // positive. Testing at each digit also keeps the 64-bit value from overflowing on long
      // input.
      if (value > std::numeric_limits<std::int32_t>::max() + std::int64_t{1})
        Fail("expected a number that fits in 32 bits");
      Advance();
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<std::int32_t>::max()) Fail("expected a number that fits in 32 bits");
    return value;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1, column_ = 1;
};

}  // namespace

DescriptionError::DescriptionError(int line, int column, const std::string& what)
    : Exception("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what),
      line_(line),
      column_(column) {}

DescriptionObject ParseDescription(std::string_view text) { return Parser(text).Document(); }
