// Reads a window's description: the tokenizer splits the text into tokens,
// and this parser builds the tree from them, never looking at characters.

#include "gui/form/Description.h"

#include "gui/form/DescriptionTokens.h"

namespace {

// Nested objects deeper than this are refused, which bounds the reader's
// stack whatever the text.
constexpr int kMaxDepth = 32;

using Token = DescriptionToken;
using TokenKind = DescriptionToken::Kind;
using ValueKind = DescriptionValue::Kind;

// Recursive descent with one token of lookahead: each reading method starts at the first token of
// its construct and leaves pos_ just past its last. The first mismatch throws, so no partial tree
// gets out.
class Parser {
 public:
  // The list must end in an End token, as TokenizeDescription's does: Peek() indexes without a
  // bounds check and relies on Consume() never stepping past that token.
  explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  DescriptionObject Document() {
    DescriptionObject root = Object(0);
    if (Peek().kind != TokenKind::End) Fail("the end of the description after the last 'end'");
    return root;
  }

 private:
  const Token& Peek() const { return tokens_[pos_]; }
  // Returns the next token and moves past it; the end token stays put.
  const Token& Consume() {
    // The reference stays good after pos_ moves, as tokens_ does not change once the parser is
    // built.
    const Token& t = tokens_[pos_];
    if (t.kind != TokenKind::End) ++pos_;
    return t;
  }
  // Refuses the next token, saying what was expected in its place.
  [[noreturn]] void Fail(const std::string& expected) const {
    const Token& t = Peek();
    throw DescriptionError(t.line, t.column, "expected " + expected + ", found " + DescribeToken(t));
  }
  const Token& Expect(TokenKind kind, const std::string& expected) {
    if (Peek().kind != kind) Fail(expected);
    return Consume();
  }
  void ExpectSymbol(char c, const std::string& expected) {
    if (!Peek().IsSymbol(c)) Fail(expected);
    Consume();
  }

  DescriptionObject Object(int depth) {
    DescriptionObject obj;
    obj.line = Peek().line;
    obj.column = Peek().column;
    if (!Peek().IsName("object")) Fail("'object'");
    // Checked before recursing further. The root is at depth 0, so an object at depth 32 still
    // passes and one at depth 33 is refused.
    if (depth > kMaxDepth) throw DescriptionError(obj.line, obj.column, "objects are nested too deeply");
    Consume();
    obj.name = Expect(TokenKind::Name, "an object name after 'object'").text;
    ExpectSymbol(':', "':' after the object name");
    obj.className = Expect(TokenKind::Name, "a class name after ':'").text;
    for (;;) {
      const Token& t = Peek();
      // Both keywords are tested before the general name case, so the first part of a property's
      // name can be neither 'end' nor 'object'.
      if (t.IsName("end")) {
        Consume();
        return obj;
      }
      if (t.IsName("object")) {
        // Children and properties go into separate lists, each in text order; how the two were
        // interleaved is not kept.
        obj.children.push_back(Object(depth + 1));
      } else if (t.kind == TokenKind::Name) {
        obj.properties.push_back(Property());
      } else if (t.kind == TokenKind::End) {
        Fail("'end' to close object '" + obj.name + "'");
      } else {
        Fail("a property name, 'object' or 'end'");
      }
    }
  }

  DescriptionProperty Property() {
    DescriptionProperty prop;
    const Token& first = Consume();
    prop.name = first.text;
    prop.line = first.line;
    prop.column = first.column;
    // Font.Height arrives as three tokens and is joined again into one name, so spaces around the
    // dot vanish. The property's place stays that of its first part.
    while (Peek().IsSymbol('.')) {
      Consume();
      prop.name += '.' + Expect(TokenKind::Name, "a name after '.'").text;
    }
    ExpectSymbol('=', "'=' after the property name");
    prop.value = Value();
    return prop;
  }

  DescriptionValue Value() {
    const Token& t = Peek();
    DescriptionValue v;
    v.line = t.line;
    v.column = t.column;
    switch (t.kind) {
      case TokenKind::String:
        v.kind = ValueKind::String;
        v.text = Consume().text;
        return v;
      case TokenKind::Integer:
        v.kind = ValueKind::Integer;
        v.integer = Consume().integer;
        return v;
      // Keywords are not special here: in "Color = end" the word is the value, and the object
      // still needs an 'end' of its own.
      case TokenKind::Name:
        v.kind = ValueKind::Identifier;
        v.text = Consume().text;
        return v;
      default: break;
    }
    if (t.IsSymbol('(')) {  // a list of strings, side by side
      Consume();
      v.kind = ValueKind::List;
      // The end token is no string, so Item() throws on an unclosed list and the loop cannot run
      // on. A comma is refused the same way.
      while (!Peek().IsSymbol(')'))
        v.items.push_back(Item(TokenKind::String, ValueKind::String, "a string or ')' in a list"));
      Consume();
      return v;
    }
    if (t.IsSymbol('[')) {  // a set of names, parted by commas
      Consume();
      v.kind = ValueKind::Set;
      // An empty set is allowed, but a comma must be followed by a name: [a, b] passes and [a, ]
      // does not.
      if (!Peek().IsSymbol(']')) {
        v.items.push_back(Item(TokenKind::Name, ValueKind::Identifier, "a name or ']' in a set"));
        while (!Peek().IsSymbol(']')) {
          ExpectSymbol(',', "',' or ']' in a set");
          v.items.push_back(Item(TokenKind::Name, ValueKind::Identifier, "a name after ',' in a set"));
        }
      }
      Consume();
      return v;
    }
    // Nothing has been consumed on this path, so the message names the token standing where the
    // value should be.
    Fail("a value after '='");
  }

  DescriptionValue Item(TokenKind kind, ValueKind valueKind, const std::string& expected) {
    const Token& t = Expect(kind, expected);
    DescriptionValue v;
    v.kind = valueKind;
    v.text = t.text;
    v.line = t.line;
    v.column = t.column;
    return v;
  }

  std::vector<Token> tokens_;
  std::size_t pos_ = 0;
};

}  // namespace

// The whole text is tokenized before parsing starts, so a bad character near its end is reported
// ahead of a misplaced token near its beginning.
DescriptionObject ParseDescription(std::string_view text) { return Parser(TokenizeDescription(text)).Document(); }
