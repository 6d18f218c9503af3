#include "tools/hotfix/hot_fix_scan.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <span>
#include <sstream>

namespace hot_fix_scan {

namespace {

constexpr std::string_view kFoundation[] = {"engine", "protocol", "script", "config", "core",
                                            "util",   "net",      "assets", "ui",     "hotupdate"};

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string Squeeze(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (!std::isspace(static_cast<unsigned char>(c))) out += c;
  }
  return out;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  return text;
}

// The code with comments, literals and preprocessor lines blanked out, offsets kept.
std::string CodeOf(std::string_view text) {
  std::string code(text);
  const std::size_t n = code.size();
  bool line_start = true;
  for (std::size_t i = 0; i < n;) {
    const char c = code[i];
    if (line_start && c == '#') {
      while (i < n && code[i] != '\n') {
        const bool continued = code[i] == '\\' && i + 1 < n && code[i + 1] == '\n';
        code[i] = ' ';
        i += continued ? 2 : 1;
      }
      continue;
    }
    if (c == '\n') {
      line_start = true;
      ++i;
      continue;
    }
    if (!std::isspace(static_cast<unsigned char>(c))) line_start = false;
    if (c == '/' && i + 1 < n && code[i + 1] == '/') {
      while (i < n && code[i] != '\n') code[i++] = ' ';
    } else if (c == '/' && i + 1 < n && code[i + 1] == '*') {
      while (i < n && !(code[i] == '*' && i + 1 < n && code[i + 1] == '/')) {
        if (code[i] != '\n') code[i] = ' ';
        ++i;
      }
      if (i < n) code[i++] = ' ';
      if (i < n) code[i++] = ' ';
    } else if (c == 'R' && i + 1 < n && code[i + 1] == '"' &&
               (i == 0 || !IsWordChar(code[i - 1]))) {
      const std::size_t open = code.find('(', i);
      const std::string close = ")" + std::string(code.substr(i + 2, open - i - 2)) + "\"";
      const std::size_t end = code.find(close, open);
      for (std::size_t k = i + 1; k < std::min(n, end + close.size()); ++k) {
        if (code[k] != '\n') code[k] = ' ';
      }
      code[i] = '"';
      i = end + close.size();
    } else if (c == '"' ||
               (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(code[i - 1]))))) {
      ++i;
      while (i < n && code[i] != c) {
        if (code[i] == '\\') code[i++] = ' ';
        if (i < n && code[i] != '\n') code[i] = ' ';
        ++i;
      }
      ++i;
    } else {
      ++i;
    }
  }
  return code;
}

// The offset of the bracket that closes the one at `open`, within `text`.
std::size_t Closing(std::string_view text, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == '(' || text[i] == '[' || text[i] == '{') ++depth;
    if (text[i] == ')' || text[i] == ']' || text[i] == '}') {
      if (--depth == 0) return i;
    }
  }
  return std::string_view::npos;
}

std::size_t Opening(std::string_view text, std::size_t close) {
  int depth = 0;
  for (std::size_t i = close + 1; i-- > 0;) {
    if (text[i] == ')' || text[i] == ']' || text[i] == '>') ++depth;
    if (text[i] == '(' || text[i] == '[' || text[i] == '<') {
      if (--depth == 0) return i;
    }
  }
  return std::string_view::npos;
}

// Splits at the commas outside brackets.
std::vector<std::string_view> SplitTopLevel(std::string_view text) {
  std::vector<std::string_view> parts;
  int depth = 0;
  std::size_t begin = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(' || c == '[' || c == '{' || c == '<') ++depth;
    if (c == ')' || c == ']' || c == '}' || c == '>') --depth;
    if (c == ',' && depth == 0) {
      parts.push_back(Trim(text.substr(begin, i - begin)));
      begin = i + 1;
    }
  }
  if (!Trim(text.substr(begin)).empty()) parts.push_back(Trim(text.substr(begin)));
  return parts;
}

bool IsTypeWord(std::string_view word) {
  static const std::set<std::string_view> words = {
      "int",     "char",     "long",     "short",   "unsigned", "signed",   "double",
      "float",   "bool",     "auto",     "void",    "const",    "volatile", "struct",
      "class",   "enum",     "int8_t",   "int16_t", "int32_t",  "int64_t",  "size_t",
      "uint8_t", "uint16_t", "uint32_t", "uint64_t"};
  return words.contains(word);
}

// The parameter's name, or "" when it has none.
std::string ParameterName(std::string_view parameter) {
  const std::size_t equals = [&] {
    int depth = 0;
    for (std::size_t i = 0; i < parameter.size(); ++i) {
      const char c = parameter[i];
      if (c == '(' || c == '[' || c == '{' || c == '<') ++depth;
      if (c == ')' || c == ']' || c == '}' || c == '>') --depth;
      if (c == '=' && depth == 0) return i;
    }
    return parameter.size();
  }();
  parameter = Trim(parameter.substr(0, equals));
  if (parameter == "void" || parameter.ends_with("...")) return "";
  std::size_t end = parameter.size();
  // An array parameter: "int values[3]".
  if (parameter.ends_with(']')) end = parameter.rfind('[');
  std::size_t begin = end;
  while (begin > 0 && IsWordChar(parameter[begin - 1])) --begin;
  if (begin == end || begin == 0) return "";
  const std::string_view name = parameter.substr(begin, end - begin);
  if (IsTypeWord(name) || std::isdigit(static_cast<unsigned char>(name[0]))) return "";
  const std::string_view before = Trim(parameter.substr(0, begin));
  if (before.empty() || before.ends_with("::")) return "";
  const char last = before.back();
  if (!(IsWordChar(last) || last == '>' || last == '*' || last == '&')) return "";
  if (IsWordChar(last)) {
    std::size_t word = before.size();
    while (word > 0 && IsWordChar(before[word - 1])) --word;
    const std::string_view previous = before.substr(word);
    if (previous == "const" || previous == "volatile") {
      // "const Foo": the name is the type's.
      return "";
    }
  }
  return std::string(name);
}

struct Declarator {
  std::string ret;
  std::string qualifier;  // "Class" of "Class::Method", or ""
  std::string name;
  std::string parameters;
  std::string qualifiers;
  bool is_static = false;
  bool is_constexpr = false;
  bool is_template = false;
  std::vector<std::string> template_parameters;  // of a member template: "T" of "class T"
};

// Reads a head such as "std::string Foo::Bar(int x) const" as a function's declarator.
bool ReadDeclarator(std::string_view head, Declarator& out) {
  head = Trim(head);
  while (head.starts_with("public:") || head.starts_with("private:") ||
         head.starts_with("protected:")) {
    head = Trim(head.substr(head.find(':') + 1));
  }
  if (head.empty() || head.starts_with(',') || head.starts_with(':')) return false;
  // A trailing return type.
  std::string_view qualifiers;
  std::size_t close = std::string_view::npos;
  {
    // The last parameter list: the last ')' at the top level that is followed only by qualifiers.
    std::string_view rest = head;
    if (const std::size_t arrow = rest.rfind("->");
        arrow != std::string_view::npos && rest.find(')', arrow) == std::string_view::npos) {
      rest = Trim(rest.substr(0, arrow));
    }
    std::size_t end = rest.size();
    for (;;) {
      const std::string_view tail = Trim(rest.substr(0, end));
      if (tail.ends_with(')')) {
        close = tail.size() - 1;
        // "noexcept(...)" is a qualifier, not the parameters.
        const std::size_t open = Opening(tail, close);
        if (open != std::string_view::npos && Trim(tail.substr(0, open)).ends_with("noexcept")) {
          end = Trim(tail.substr(0, open)).size() - std::string_view("noexcept").size();
          continue;
        }
        break;
      }
      bool stripped = false;
      for (const std::string_view word :
           {"const", "override", "final", "noexcept", "&&", "&", "volatile", "= 0"}) {
        if (tail.ends_with(word) && (!IsWordChar(word.front()) || tail.size() == word.size() ||
                                     !IsWordChar(tail[tail.size() - word.size() - 1]))) {
          end = tail.size() - word.size();
          stripped = true;
          break;
        }
      }
      if (!stripped) return false;
    }
    qualifiers = head.substr(close + 1);
  }
  const std::size_t open = Opening(head, close);
  if (open == std::string_view::npos || open == 0) return false;
  // The name, perhaps qualified.
  std::size_t begin = open;
  while (begin > 0 && Trim(head.substr(0, begin)).size() == begin) {
    const char c = head[begin - 1];
    if (IsWordChar(c) || c == '~') {
      --begin;
    } else if (c == ':' && begin >= 2 && head[begin - 2] == ':') {
      begin -= 2;
    } else if (c == '>') {
      const std::size_t angle = Opening(head, begin - 1);
      if (angle == std::string_view::npos) return false;
      begin = angle;
    } else {
      break;
    }
  }
  const std::string_view full = head.substr(begin, open - begin);
  if (full.empty() || full.find("operator") != std::string_view::npos) return false;
  const std::size_t scope = full.rfind("::");
  out.name = std::string(scope == std::string_view::npos ? full : full.substr(scope + 2));
  if (scope != std::string_view::npos) {
    std::string_view qualifier = full.substr(0, scope);
    if (const std::size_t outer = qualifier.rfind("::"); outer != std::string_view::npos) {
      qualifier = qualifier.substr(outer + 2);
    }
    out.qualifier = std::string(qualifier.substr(0, qualifier.find('<')));
  }
  std::string_view ret = Trim(head.substr(0, begin));
  out.is_static = false;
  out.is_constexpr = false;
  out.is_template = false;
  out.template_parameters.clear();
  for (;;) {
    bool stripped = false;
    for (const std::string_view word :
         {"static", "virtual", "inline", "constexpr", "explicit", "friend", "[[nodiscard]]"}) {
      if (ret.starts_with(word) && (ret.size() == word.size() || !IsWordChar(ret[word.size()]))) {
        out.is_static |= word == "static";
        out.is_constexpr |= word == "constexpr";
        ret = Trim(ret.substr(word.size()));
        stripped = true;
      }
    }
    if (ret.starts_with("template")) {
      const std::size_t angle = ret.find('<');
      const std::size_t end = angle == std::string_view::npos ? angle : [&] {
        int depth = 0;
        for (std::size_t i = angle; i < ret.size(); ++i) {
          if (ret[i] == '<') ++depth;
          if (ret[i] == '>' && --depth == 0) return i;
        }
        return std::string_view::npos;
      }();
      if (end == std::string_view::npos) return false;
      for (std::string_view parameter : SplitTopLevel(ret.substr(angle + 1, end - angle - 1))) {
        parameter = Trim(parameter.substr(0, parameter.find('=')));
        std::size_t begin = parameter.size();
        while (begin > 0 && IsWordChar(parameter[begin - 1])) --begin;
        out.template_parameters.emplace_back(parameter.substr(begin));
      }
      ret = Trim(ret.substr(end + 1));
      out.is_template = true;
      stripped = true;
    }
    if (!stripped) break;
  }
  if (ret.empty() || ret.find_first_of("=;(){}") != std::string_view::npos) return false;
  out.ret = Squeeze(ret);
  out.parameters = std::string(head.substr(open + 1, close - open - 1));
  out.qualifiers = Squeeze(qualifiers);
  return true;
}

std::string_view FolderOf(const std::string& file) {
  std::string_view path = file;
  if (path.starts_with("src/")) path.remove_prefix(4);
  return path.substr(0, path.find('/'));
}

std::string ExpectedLine(const Declarator& declarator, bool is_static) {
  std::vector<std::string> arguments = {is_static ? "nullptr" : "this"};
  for (const std::string_view parameter : SplitTopLevel(declarator.parameters)) {
    if (Trim(parameter) == "void") continue;
    const std::string name = ParameterName(parameter);
    arguments.push_back(name.empty() ? "nullptr" : name);
  }
  return fmt::format("{}({});", declarator.ret == "void" ? "HOTFIX" : "HOTFIX_RETURN",
                     fmt::join(arguments, ", "));
}

enum class Scope { kNamespace, kClass, kFunction, kOther };

// Whether a brace after `head` (whitespace removed) opens the body of something callable.
bool LooksLikeABody(std::string_view head) {
  for (bool stripped = true; stripped;) {
    stripped = false;
    for (const std::string_view word : {"const", "override", "final", "noexcept", "mutable"}) {
      if (head.ends_with(word)) {
        head.remove_suffix(word.size());
        stripped = true;
      }
    }
  }
  return head.ends_with(')');
}

struct Frame {
  Scope scope;
  std::string name;  // of a class
  bool is_template = false;
};

// Past the lines at the start of [head, end) that only call a macro ("GIFT_WINDOW(A, B)"), which
// end with no semicolon and would otherwise run into the head of what follows them.
std::size_t SkipMacroCalls(std::string_view code, std::size_t head, std::size_t end) {
  for (;;) {
    std::size_t at = head;
    while (at < end && std::isspace(static_cast<unsigned char>(code[at]))) ++at;
    std::size_t word = at;
    bool upper = false;
    while (word < end &&
           (std::isupper(static_cast<unsigned char>(code[word])) ||
            std::isdigit(static_cast<unsigned char>(code[word])) || code[word] == '_')) {
      upper |= std::isupper(static_cast<unsigned char>(code[word])) != 0;
      ++word;
    }
    if (!upper || word >= end || code[word] != '(') return head;
    const std::size_t close = Closing(code.substr(0, end), word);
    if (close == std::string_view::npos) return head;
    std::size_t next = close + 1;
    while (next < end && (code[next] == ' ' || code[next] == '\t')) ++next;
    if (next >= end || code[next] != '\n') return head;
    head = next;
  }
}

// Walks the braces of `code`, calling `found` for each function body with its declarator.
template <class Found, class Declared>
void Walk(std::string_view code, Found found, Declared declared) {
  std::vector<Frame> frames = {{Scope::kNamespace, ""}};
  std::size_t head = 0;
  int parens = 0;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    const Scope scope = frames.back().scope;
    const bool outside_bodies = scope == Scope::kNamespace || scope == Scope::kClass;
    if (c == '(' || c == '[') ++parens;
    if (c == ')' || c == ']') --parens;
    if (c == '{') {
      Frame frame{Scope::kOther, ""};
      if (outside_bodies && parens == 0) {
        head = SkipMacroCalls(code, head, i);
        const std::string_view text = Trim(code.substr(head, i - head));
        Declarator declarator;
        const std::string squeezed = Squeeze(text);
        if (text.starts_with("namespace") || text.starts_with("extern \"") ||
            text.starts_with("extern\"")) {
          frame.scope = Scope::kNamespace;
          std::string_view name = Trim(text.substr(std::string_view("namespace").size()));
          declared(Scope::kNamespace, std::string(name), Declarator{});
        } else if (const std::size_t keyword =
                       [&] {
                         for (const std::string_view word : {"class ", "struct ", "union "}) {
                           const std::size_t at = text.find(word);
                           if (at != std::string_view::npos &&
                               (at == 0 || text.substr(0, at).ends_with("> ") ||
                                text.substr(0, at).ends_with(">\n"))) {
                             return at + word.size();
                           }
                         }
                         return std::string_view::npos;
                       }();
                   keyword != std::string_view::npos && text.find('(') == std::string_view::npos) {
          std::string_view rest = Trim(text.substr(keyword));
          std::size_t end = 0;
          while (end < rest.size() && IsWordChar(rest[end])) ++end;
          frame = {Scope::kClass, std::string(rest.substr(0, end)), text.starts_with("template")};
          // "class [[nodiscard]] Name" and the like are not in this tree.
        } else if (!text.starts_with("enum") && ReadDeclarator(text, declarator) &&
                   squeezed.find(")=") == std::string::npos) {
          frame.scope = Scope::kFunction;
          found(frames, declarator, i, head);
        } else if (LooksLikeABody(squeezed)) {
          // A constructor after its initialisers, a lambda: a body, though not a method's.
          frame.scope = Scope::kFunction;
        }
      }
      frames.push_back(frame);
      if (frame.scope != Scope::kOther && frame.scope != Scope::kFunction) head = i + 1;
    } else if (c == '}') {
      // A brace within a statement ("int x = {}", "void F(Id id = {})") does not end it.
      const bool ends_a_statement = frames.size() > 1 && frames.back().scope != Scope::kOther;
      if (frames.size() > 1) frames.pop_back();
      if (ends_a_statement &&
          (frames.back().scope == Scope::kNamespace || frames.back().scope == Scope::kClass)) {
        head = i + 1;
      }
    } else if (c == ';' && outside_bodies && parens == 0) {
      if (scope == Scope::kClass) {
        Declarator declarator;
        if (ReadDeclarator(code.substr(head, i - head), declarator)) {
          declared(Scope::kClass, frames.back().name, declarator);
        }
      }
      head = i + 1;
    } else if (c == ':' && scope == Scope::kClass && parens == 0) {
      const std::string_view text = Trim(code.substr(head, i - head));
      if (text == "public" || text == "private" || text == "protected") head = i + 1;
    }
  }
}

std::string FirstStatement(std::string_view code, std::size_t body) {
  int depth = 0;
  for (std::size_t i = body; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '(' || c == '[' || c == '{') ++depth;
    if (c == ')' || c == ']') --depth;
    if (c == '}' && depth-- == 0) return Squeeze(code.substr(body, i - body));
    if (c == ';' && depth == 0) return Squeeze(code.substr(body, i + 1 - body));
  }
  return "";
}

bool IsRoutine(std::string_view code, std::size_t body) {
  const std::size_t end = Closing(code, body - 1);
  const std::string_view text = code.substr(body, end - body);
  for (const std::string_view word : {"co_await", "co_return", "co_yield"}) {
    if (text.find(word) != std::string_view::npos) return true;
  }
  return false;
}

// The tokens of `code`: words, numbers, and operators of one or two characters.
std::vector<std::string_view> Tokens(std::string_view code) {
  static constexpr std::string_view kPairs[] = {
      "->", "::", "==", "!=", "<=", ">=", "&&", "||", "++", "--",
      "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<", ">>"};
  std::vector<std::string_view> tokens;
  for (std::size_t i = 0; i < code.size();) {
    if (std::isspace(static_cast<unsigned char>(code[i]))) {
      ++i;
    } else if (IsWordChar(code[i])) {
      const std::size_t begin = i;
      while (i < code.size() && IsWordChar(code[i])) ++i;
      tokens.push_back(code.substr(begin, i - begin));
    } else {
      const std::string_view pair = code.substr(i, 2);
      const bool two = std::ranges::find(kPairs, pair) != std::end(kPairs);
      tokens.push_back(code.substr(i, two ? 2 : 1));
      i += two ? 2 : 1;
    }
  }
  return tokens;
}

bool IsName(std::string_view token) {
  return !token.empty() && IsWordChar(token.front()) &&
         !std::isdigit(static_cast<unsigned char>(token.front()));
}

// A member, a parameter or a constant and what reads them: names, literals, the operators that
// compare and combine, member access, subscripts, casts, "?:", and the queries of a container or
// a text that take nothing ("items_.size()", "name_.empty()", "slots_.begin()"). No other call,
// no assignment, no "++", no lambda, no "new".
bool IsSimpleExpression(std::span<const std::string_view> tokens) {
  static const std::set<std::string_view> queries = {"size",      "empty", "length", "c_str",
                                                     "has_value", "value", "begin",  "end"};
  static const std::set<std::string_view> casts = {"static_cast", "const_cast"};
  static const std::set<std::string_view> banned = {
      "=",  "+=", "-=",  "*=",     "/=",    "%=",       "&=",        "|=",      "^=",
      "++", "--", "new", "delete", "throw", "co_await", "co_return", "co_yield"};
  if (tokens.empty()) return false;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string_view token = tokens[i];
    if (banned.contains(token)) return false;
    const std::string_view before = i > 0 ? tokens[i - 1] : std::string_view();
    if (token == "[" && !(IsName(before) || before == "]" || before == ")")) return false;
    if (token != "(" || !(IsName(before) || before == ">" || before == ")" || before == "]")) {
      continue;
    }
    // A call, then; only a cast or a query passes.
    if (before == ">") {
      int depth = 0;
      std::size_t at = i - 1;
      for (;; --at) {
        if (tokens[at] == ">") ++depth;
        if (tokens[at] == "<" && --depth == 0) break;
        if (at == 0) return false;
      }
      if (at == 0 || !casts.contains(tokens[at - 1])) return false;
    } else if (IsTypeWord(before) && before != "auto" && before != "void") {
      // "float(count_)".
    } else if (!(queries.contains(before) && i >= 2 &&
                 (tokens[i - 2] == "." || tokens[i - 2] == "->") && i + 1 < tokens.size() &&
                 tokens[i + 1] == ")")) {
      return false;
    }
  }
  return true;
}

// Whether a member template takes what its own parameters make ("List&&", "F action",
// "Rest... rest", "const auto& map"): generic code over any list or callable, which no script
// could be handed.
bool IsGeneric(const Declarator& declarator) {
  for (const std::string_view parameter : SplitTopLevel(declarator.parameters)) {
    const std::vector<std::string_view> tokens = Tokens(parameter);
    if (std::ranges::find(tokens, "auto") != tokens.end()) return true;
    for (const std::string& name : declarator.template_parameters) {
      if (std::ranges::find(tokens, name) != tokens.end()) return true;
    }
  }
  return false;
}

// Whether the body that opens at `body` is an accessor, which may stay in its header without the
// hook: one statement that either returns a simple expression (above) of the object's members,
// or sets one member ("name_", "this->name_", "info_.name") to a parameter, as it stands or
// moved ("std::move(name)"). An empty body does nothing a script could stand in for and is one
// too. Anything else (a call, more than one statement, a branch, a loop) is an operation, which
// belongs in the class's source file, with the hook.
bool IsAccessor(std::string_view code, std::size_t body, const Declarator& declarator) {
  const std::size_t end = Closing(code, body - 1);
  if (end == std::string_view::npos) return false;
  std::vector<std::string_view> tokens = Tokens(code.substr(body, end - body));
  if (tokens.empty()) return true;
  if (tokens.back() != ";") return false;
  tokens.pop_back();
  if (std::ranges::find(tokens, ";") != tokens.end()) return false;
  if (tokens.front() == "return") {
    return IsSimpleExpression(std::span(tokens).subspan(1));
  }
  // "member = parameter;"
  std::size_t at = 0;
  if (tokens.size() > 2 && tokens[0] == "this" && tokens[1] == "->") at = 2;
  for (;;) {
    if (at >= tokens.size() || !IsName(tokens[at])) return false;
    ++at;
    if (at < tokens.size() && (tokens[at] == "." || tokens[at] == "->")) {
      ++at;
      continue;
    }
    break;
  }
  if (at >= tokens.size() || tokens[at] != "=") return false;
  std::span<const std::string_view> value = std::span(tokens).subspan(at + 1);
  if (value.size() == 6 && value[0] == "std" && value[1] == "::" && value[2] == "move" &&
      value[3] == "(" && value[5] == ")") {
    value = value.subspan(4, 1);
  }
  if (value.size() != 1) return false;
  for (const std::string_view parameter : SplitTopLevel(declarator.parameters)) {
    if (ParameterName(parameter) == value[0]) return true;
  }
  return false;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ostringstream read;
  read << std::ifstream(path).rdbuf();
  return read.str();
}

}  // namespace

bool Method::Hooked() const { return first_statement == Squeeze(expected); }

bool Method::MustMove() const { return in_header && !is_template && !Hooked(); }

std::string Method::Problem() const {
  if (MustMove()) {
    return fmt::format(
        "{}::{} is an operation written in its header: move it to the class's source "
        "file, where `hotfix --fix` gives it {}",
        class_name, name, expected);
  }
  return fmt::format("{}::{} opens without {} (`hotfix --fix` inserts it)", class_name, name,
                     expected);
}

const std::set<std::string>& FoundationClasses() {
  static const std::set<std::string> classes = {
      "MessageManger",          "WaitManager",
      "Window_WifiTip",         "ChatWaitManager",
      "ConfigExtend",           "GameConfigManager",
      "GlobalConstants",        "WindowMemoryManager",
      "SplashScreen",           "ScreenMoveCtl",
      "ScreenMoveParam",        "SetScreenMoveParam",
      "MessageQueueManager",    "BlackTransitionsManager",
      "GameUpdateManager",      "VersionCompatibilityModel",
      "BeforInGameLoadManager", "EffectAnimation",
      "EffectSuperBoom"};
  return classes;
}

const std::set<std::string>& AppClasses() {
  // The start window and the bar that it draws, and the one-time set-up, whose first tables are
  // the layer's to read. The rest of the folder is the frame tick, the start-up routines and the
  // application's services, which are the framework's.
  static const std::set<std::string> classes = {"StartWindow", "StartProgress", "GameLoop"};
  return classes;
}

const std::set<std::string>& UnhookedClasses() {
  // Records, a window that always runs its own operations, ambient scenery, the ad and device
  // services and an idle touch handler.
  static const std::set<std::string> classes = {"ChapterInfo",
                                                "LevelInfo",
                                                "WindowChapterMissionScript",
                                                "HomeBirdFlockLogic",
                                                "Window_TroopConvertScript",
                                                "EquipmentSData",
                                                "BattleSHero",
                                                "BattleTeamModel",
                                                "BattleTouch",
                                                "ArtifactFurnaceData",
                                                "AllianceInfo",
                                                "AllianceMemberInfo",
                                                "AllianceMemberRequestInfo",
                                                "MemberDamageInfo",
                                                "AdManager",
                                                "DeviceInfo",
                                                "PingParams",
                                                "PingUtil"};
  return classes;
}

void Learn(std::string_view text, Facts& facts) {
  const std::string code = CodeOf(text);
  Walk(
      code, [](const std::vector<Frame>&, const Declarator&, std::size_t, std::size_t) {},
      [&](Scope scope, const std::string& name, const Declarator& declarator) {
        if (scope == Scope::kNamespace) {
          if (!name.empty()) facts.namespaces.insert(name);
        } else if (declarator.is_static && declarator.qualifier.empty()) {
          facts.statics.insert(name + "::" + declarator.name);
        }
      });
  // Static members defined in their class have a body, and count too.
  Walk(
      code,
      [&](const std::vector<Frame>& frames, const Declarator& declarator, std::size_t,
          std::size_t) {
        if (frames.back().scope == Scope::kClass && declarator.is_static) {
          facts.statics.insert(frames.back().name + "::" + declarator.name);
        }
      },
      [](Scope, const std::string&, const Declarator&) {});
}

std::vector<Method> Scan(const std::string& file, std::string_view text, const Facts& facts,
                         const std::set<std::string>* only_classes) {
  const std::string code = CodeOf(text);
  std::vector<Method> methods;
  Walk(
      code,
      [&](const std::vector<Frame>& frames, const Declarator& declarator, std::size_t brace,
          std::size_t head) {
        std::string class_name = declarator.qualifier;
        // A listed step of the foundation that is a function of its own, not a class's.
        bool free_function = false;
        if (frames.back().scope == Scope::kClass) {
          if (!class_name.empty()) return;
          class_name = frames.back().name;
        } else {
          for (const Frame& frame : frames) {
            if (frame.scope != Scope::kNamespace) return;
          }
          free_function = class_name.empty() && frames.size() == 1 && only_classes &&
                          only_classes->contains(declarator.name);
          if (free_function) {
            class_name = declarator.name;
          } else if (class_name.empty() || facts.namespaces.contains(class_name)) {
            return;
          }
        }
        if (!free_function && (declarator.name == class_name || declarator.name.starts_with('~'))) {
          return;
        }
        // What a method hands out by reference a script cannot give back. Those of the listed
        // classes stand for fields and properties: GameConfigManager::Instance() for the build
        // settings, which the layer reads as `GameConfigManager.Instance`; GlobalConstants::
        // Instance() for the class's shared values, which cross one by one as fields; and
        // ScreenMoveCtl's isElementOperate() and isClickElement(), two flags that the layer reads
        // and sets as properties.
        if (declarator.ret.ends_with('&')) return;
        if (only_classes && !only_classes->contains(class_name)) return;
        // A routine's frames outlive the call; a constant expression is worked out by the compiler,
        // where no script runs.
        if (IsRoutine(code, brace + 1) || declarator.is_constexpr) return;
        const bool header = file.ends_with(".h");
        if (header && (IsAccessor(code, brace + 1, declarator) || IsGeneric(declarator))) return;
        const bool is_static = free_function || declarator.is_static ||
                               facts.statics.contains(class_name + "::" + declarator.name);
        Method method;
        method.file = file;
        method.line = static_cast<int>(std::count(code.begin(), code.begin() + brace, '\n')) + 1;
        method.class_name = class_name;
        method.name = declarator.name;
        method.body = brace + 1;
        method.signature = head;
        method.first_statement = FirstStatement(code, brace + 1);
        method.expected = ExpectedLine(declarator, is_static);
        method.in_header = header;
        method.is_template =
            declarator.is_template ||
            std::ranges::any_of(frames, [](const Frame& f) { return f.is_template; });
        methods.push_back(std::move(method));
      },
      [](Scope, const std::string&, const Declarator&) {});
  return methods;
}

std::vector<Method> ScanTree(const std::filesystem::path& root) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const auto extension = entry.path().extension();
    if (extension == ".cpp" || extension == ".h") files.push_back(entry.path());
  }
  std::ranges::sort(files);
  Facts facts;
  for (const auto& path : files) Learn(ReadFile(path), facts);
  std::vector<Method> methods;
  for (const auto& path : files) {
    const std::string file = path.lexically_relative(root.parent_path()).generic_string();
    const std::string_view folder = FolderOf(file);
    const bool foundation = std::ranges::find(kFoundation, folder) != std::end(kFoundation);
    const std::set<std::string>* only_classes = folder == "app" ? &AppClasses()
                                                : foundation    ? &FoundationClasses()
                                                                : nullptr;
    for (Method& method : Scan(file, ReadFile(path), facts, only_classes)) {
      if (!foundation && UnhookedClasses().contains(method.class_name)) continue;
      methods.push_back(std::move(method));
    }
  }
  return methods;
}

bool NameParameters(std::string& text, const std::vector<Method>& methods) {
  bool changed = false;
  for (const Method& method : methods) {
    if (method.Hooked()) continue;
    // "int /*count*/" in the parameters of a method that is about to pass them on.
    for (std::size_t at = text.find("/*", method.signature); at < method.body;
         at = text.find("/*", at + 1)) {
      const std::size_t end = text.find("*/", at);
      if (end == std::string::npos || end > method.body) break;
      const std::string name(Trim(std::string_view(text).substr(at + 2, end - at - 2)));
      const std::size_t after = text.find_first_not_of(' ', end + 2);
      const bool is_name = !name.empty() && std::ranges::all_of(name, IsWordChar) &&
                           after != std::string::npos && (text[after] == ',' || text[after] == ')');
      if (!is_name) continue;
      text.replace(at, end + 2 - at, name);
      changed = true;
      break;  // The offsets of the others moved; the caller scans again.
    }
  }
  return changed;
}

bool Fix(std::string& text, const std::vector<Method>& methods) {
  bool changed = false;
  // From the last, so that the offsets before stay good.
  std::vector<const Method*> order;
  for (const Method& method : methods) order.push_back(&method);
  std::ranges::sort(order, [](const Method* a, const Method* b) { return a->body > b->body; });
  for (const Method* method : order) {
    if (method->Hooked() || method->MustMove()) continue;
    const std::string slot = fmt::format("RunSlot(\"{}.{}\"", method->class_name, method->name);
    const std::string code = CodeOf(text);
    const std::size_t end = Closing(code, method->body - 1);
    const std::string body =
        Squeeze(std::string_view(text).substr(method->body, end - method->body));
    // A body that is only the slot of this very method becomes the hook.
    const bool only_slot = body.starts_with(slot) && body.find(';') == body.size() - 1;
    const bool slot_or_return =
        body.starts_with("if(" + slot) && body.find(";") == body.find(")return;") + 7;
    if (method->first_statement.starts_with("HOTFIX")) {
      // A line that no longer matches the method's parameters is written anew.
      const std::size_t end_of_line = code.find(';', method->body);
      const std::size_t begin = code.find("HOTFIX", method->body);
      text.replace(begin, end_of_line + 1 - begin, method->expected);
    } else if (only_slot) {
      text.replace(method->body, end - method->body, "\n" + method->expected + "\n");
    } else if (slot_or_return) {
      // "if (RunSlot(...)) return;" gives way to the hook; the rest of the body stays.
      const std::size_t statement_end = code.find(';', code.find("return", method->body));
      text.replace(method->body, statement_end + 1 - method->body, "\n" + method->expected);
    } else {
      // Its own line; clang-format indents it.
      const bool on_its_own = text.compare(method->body, 1, "\n") == 0;
      text.insert(method->body, "\n" + method->expected + (on_its_own ? "" : "\n"));
    }
    changed = true;
  }
  if (changed && text.find("#include \"script/hot_fix.h\"") == std::string::npos) {
    // After the file's own header, in the block of the project's includes.
    const std::size_t own = text.starts_with("#include \"") ? 0 : text.find("\n#include \"");
    if (own != std::string::npos) {
      const std::size_t next = text.find("\n#include \"", own + 1);
      const std::size_t at = next != std::string::npos ? next : text.find('\n', own + 1);
      text.insert(at, "\n#include \"script/hot_fix.h\"");
    }
  }
  return changed;
}

}  // namespace hot_fix_scan
