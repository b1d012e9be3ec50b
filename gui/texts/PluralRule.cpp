/*
 * Reads the plural rule out of a catalogue's header and works out which form a number takes.
 * FromHeader finds the Plural-Forms line, takes the form count and the expression from it with
 * Field, and has ExpressionReader append the expression's nodes to a new rule; a failure on the
 * way gives no rule. The nodes lie flat in one vector, operands before the node that uses them and
 * the root last. FormFor relies on that order to evaluate without recursion.
 */
#include "gui/texts/PluralRule.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <string>

namespace {

// Reads "plural=EXPRESSION;" by recursive descent, C's precedence, into
// nodes that operands precede.
class ExpressionReader {
 public:
  ExpressionReader(std::string_view text, std::vector<PluralRule::Node>& nodes) : text_(text), nodes_(nodes) {}

  bool ReadAll() {
    if (Choice() < 0) return false;
    Skip();
    // Reading stops at the first text that cannot go on the expression, so leftovers mean a
    // malformed rule: "n = 1" stops after n and is refused.
    return at_ == text_.size() && nodes_.size() <= kMaxNodes;
  }

 private:
  using Node = PluralRule::Node;
  static constexpr std::size_t kMaxNodes = 200;  // real rules have a few dozen
  // Choice and Unary both count, so a pair of parentheses costs two levels: n inside 19 pairs
  // reaches 40 and is read, while a twentieth pair is refused. This bounds the recursion.
  static constexpr int kMaxDepth = 40;

  void Skip() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n')) ++at_;
  }
  // Moves past |token| if the rule goes on with it, after any spaces.
  bool Accept(std::string_view token) {
    Skip();
    // at_ never passes the text's end, so substr cannot throw; at the end it gives an empty view,
    // which matches no token.
    if (text_.substr(at_, token.size()) != token) return false;
    at_ += token.size();
    return true;
  }
  // Gives the new node's index. Here and in Binary, Choice, Level and Unary, -1 means failure and
  // is passed up to ReadAll.
  int Add(Node node) {
    if (nodes_.size() > kMaxNodes) return -1;
    nodes_.push_back(node);
    return static_cast<int>(nodes_.size() - 1);
  }
  int Binary(char op, int a, int b) { return a < 0 || b < 0 ? -1 : Add({Node::Kind::Binary, op, 0, a, b}); }

  int Choice() {
    if (++depth_ > kMaxDepth) return -1;
    int condition = Level(0);
    if (condition >= 0 && Accept("?")) {
      const int yes = Choice();
      if (yes < 0 || !Accept(":")) return -1;
      const int no = Choice();
      condition = no < 0 ? -1 : Add({Node::Kind::Choice, 0, 0, condition, yes, no});
    }
    --depth_;
    return condition;
  }
  // C's binary operators, one row for each level of precedence, the
  // loosest first. Within a row, a longer token comes before a token it
  // starts with ("<=" before "<").
  struct Operator {
    std::string_view token;
    char op;
  };
  static constexpr Operator kOr[] = {{"||", '|'}};
  static constexpr Operator kAnd[] = {{"&&", '&'}};
  static constexpr Operator kEquality[] = {{"==", '='}, {"!=", '!'}};
  static constexpr Operator kRelation[] = {{"<=", 'L'}, {">=", 'G'}, {"<", '<'}, {">", '>'}};
  static constexpr Operator kSum[] = {{"+", '+'}, {"-", '-'}};
  static constexpr Operator kProduct[] = {{"*", '*'}, {"/", '/'}, {"%", '%'}};
  static constexpr std::span<const Operator> kLevels[] = {kOr, kAnd, kEquality, kRelation, kSum, kProduct};

  // Operands of the operators of |level| and tighter, joined left to right.
  int Level(std::size_t level) {
    if (level == std::size(kLevels)) return Unary();
    int a = Level(level + 1);
    while (a >= 0) {
      const std::span<const Operator> row = kLevels[level];
      // Accept moves past the token it matches, and find_if stops there, so one operator at most
      // is consumed in each round.
      const auto taken = std::find_if(row.begin(), row.end(), [&](const Operator& o) { return Accept(o.token); });
      if (taken == row.end()) break;
      // The right operand is read before Binary adds its node, which keeps operands first: n%10==1
      // becomes n, 10, %, 1, ==, where % at index 2 points to 0 and 1, and == at index 4 points to
      // 2 and 3.
      a = Binary(taken->op, a, Level(level + 1));
    }
    return a;
  }
  int Unary() {
    if (++depth_ > kMaxDepth) return -1;
    int result = -1;
    if (Accept("!")) {
      const int a = Unary();
      result = a < 0 ? -1 : Add({Node::Kind::Not, 0, 0, a});
    } else if (Accept("(")) {
      result = Choice();
      if (!Accept(")")) result = -1;
    } else if (Accept("n")) {
      result = Add({Node::Kind::N});
    } else if (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
      unsigned long value = 0;
      while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9' && value < 1000000000)
        value = value * 10 + static_cast<unsigned long>(text_[at_++] - '0');
      result = Add({Node::Kind::Number, 0, value});
    }
    --depth_;
    return result;
  }

  std::string_view text_;
  std::vector<Node>& nodes_;
  std::size_t at_ = 0;
  int depth_ = 0;
};

// The value after "name=" in |line|, up to the next ';' or the line's end.
std::optional<std::string_view> Field(std::string_view line, std::string_view name) {
  std::size_t at = 0;
  while ((at = line.find(name, at)) != std::string_view::npos) {
    // A name counts only at the start of a word: looking for "plural" in " nplurals=2; plural=n;"
    // passes over the match inside "nplurals", which follows an n, and takes the second.
    const bool starts = at == 0 || line[at - 1] == ' ' || line[at - 1] == ';' || line[at - 1] == ':';
    std::size_t after = at + name.size();
    while (after < line.size() && line[after] == ' ') ++after;
    if (starts && after < line.size() && line[after] == '=') {
      const std::size_t end = std::min(line.find(';', after), line.size());
      return line.substr(after + 1, end - after - 1);
    }
    at = after;
  }
  return std::nullopt;
}

}  // namespace

PluralRule::PluralRule() {
  // n != 1
  nodes_ = {{Node::Kind::N}, {Node::Kind::Number, 0, 1}, {Node::Kind::Binary, '!', 0, 0, 1}};
}

std::optional<PluralRule> PluralRule::FromHeader(std::string_view header) {
  std::string_view line;
  for (std::size_t at = 0; at < header.size();) {
    std::size_t end = header.find('\n', at);
    if (end == std::string_view::npos) end = header.size();
    if (header.substr(at, 13) == "Plural-Forms:") line = header.substr(at + 13, end - at - 13);
    at = end + 1;
  }
  const std::optional<std::string_view> forms = Field(line, "nplurals");
  const std::optional<std::string_view> expression = Field(line, "plural");
  if (!forms || !expression) return std::nullopt;
  PluralRule rule;
  rule.forms_ = 0;
  for (char c : *forms) {
    if (c == ' ') continue;
    // Checked before the next digit is added, so the count cannot grow past 1009 and overflow.
    if (c < '0' || c > '9' || rule.forms_ > 100) return std::nullopt;
    rule.forms_ = rule.forms_ * 10 + (c - '0');
  }
  if (rule.forms_ < 1) return std::nullopt;
  rule.nodes_.clear();
  if (!ExpressionReader(*expression, rule.nodes_).ReadAll()) return std::nullopt;
  return rule;
}

unsigned long PluralRule::FormFor(unsigned long n) const {
  // Operands precede their node, so one pass in order evaluates them all.
  std::vector<unsigned long> values(nodes_.size());
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const Node& node = nodes_[i];
    const unsigned long a = node.a >= 0 ? values[node.a] : 0, b = node.b >= 0 ? values[node.b] : 0;
    unsigned long& v = values[i];
    switch (node.kind) {
      case Node::Kind::Number: v = node.value; break;
      case Node::Kind::N: v = n; break;
      case Node::Kind::Not: v = !a; break;
      case Node::Kind::Choice: v = a ? b : values[node.c]; break;
      case Node::Kind::Binary:
        switch (node.op) {
          case '|': v = a || b; break;
          case '&': v = a && b; break;
          case '=': v = a == b; break;
          case '!': v = a != b; break;
          case '<': v = a < b; break;
          case '>': v = a > b; break;
          case 'L': v = a <= b; break;
          case 'G': v = a >= b; break;
          case '+': v = a + b; break;
          case '-': v = a - b; break;
          case '*': v = a * b; break;
          // Both branches of a Choice are computed before one is picked, so a division by zero can
          // come up even in a branch not taken; it gives 0 instead of undefined behaviour.
          case '/': v = b ? a / b : 0; break;
          case '%': v = b ? a % b : 0; break;
        }
        break;
    }
  }
  return values.empty() ? 0 : values.back();
}
