#include "hotupdate/script_patterns.h"

#include <lua.hpp>

#include <cctype>
#include <cstring>
#include <string_view>

namespace {

constexpr int kMostCaptures = 32;
constexpr int kDeepestMatch = 200;
constexpr int kStepsBetweenChecks = 4'096;
constexpr std::ptrdiff_t kUnfinished = -1;
constexpr std::ptrdiff_t kPosition = -2;
constexpr char kEscape = '%';
constexpr const char* kSpecials = "^$*+?.([%-";

struct Capture {
  const char* start = nullptr;
  std::ptrdiff_t length = 0;
};

// One search of a pattern in a subject; the rules are those of the string library.
class Matcher {
 public:
  Matcher(lua_State* lua, std::string_view subject, std::string_view pattern, SpendSteps spend)
      : lua_(lua),
        spend_(spend),
        subject_(subject.data()),
        subject_end_(subject.data() + subject.size()),
        pattern_end_(pattern.data() + pattern.size()) {}

  // The end of a match that starts at `s`, or null.
  const char* MatchAt(const char* s, const char* p) {
    level_ = 0;
    depth_left_ = kDeepestMatch;
    return Match(s, p);
  }

  const char* Subject() const { return subject_; }
  const char* SubjectEnd() const { return subject_end_; }
  int Level() const { return level_; }

  // Pushes capture `i`, or the whole match when there are none.
  void PushCapture(int i, const char* s, const char* e) const {
    if (i >= level_) {
      if (i != 0) luaL_error(lua_, "invalid capture index %%%d", i + 1);
      lua_pushlstring(lua_, s, static_cast<std::size_t>(e - s));
      return;
    }
    const Capture& capture = captures_[i];
    if (capture.length == kUnfinished) luaL_error(lua_, "unfinished capture");
    if (capture.length == kPosition) {
      lua_pushinteger(lua_, capture.start - subject_ + 1);
    } else {
      lua_pushlstring(lua_, capture.start, static_cast<std::size_t>(capture.length));
    }
  }

  // With `s` null, only the captures themselves.
  int PushCaptures(const char* s, const char* e) const {
    const int count = level_ == 0 && s ? 1 : level_;
    luaL_checkstack(lua_, count, "too many captures");
    for (int i = 0; i < count; ++i) PushCapture(i, s, e);
    return count;
  }

 private:
  void Step() {
    if (--steps_before_check_ > 0) return;
    steps_before_check_ = kStepsBetweenChecks;
    spend_(lua_);
  }

  static bool MatchesClass(int c, int class_letter) {
    bool matches = false;
    switch (std::tolower(class_letter)) {
      case 'a': matches = std::isalpha(c); break;
      case 'c': matches = std::iscntrl(c); break;
      case 'd': matches = std::isdigit(c); break;
      case 'g': matches = std::isgraph(c); break;
      case 'l': matches = std::islower(c); break;
      case 'p': matches = std::ispunct(c); break;
      case 's': matches = std::isspace(c); break;
      case 'u': matches = std::isupper(c); break;
      case 'w': matches = std::isalnum(c); break;
      case 'x': matches = std::isxdigit(c); break;
      default: return class_letter == c;
    }
    return std::isupper(class_letter) ? !matches : matches;
  }

  // `p` is at the '[' of a set and `last` at its ']'.
  static bool MatchesSet(int c, const char* p, const char* last) {
    bool found = true;
    if (p[1] == '^') {
      found = false;
      ++p;
    }
    while (++p < last) {
      if (*p == kEscape) {
        ++p;
        if (MatchesClass(c, static_cast<unsigned char>(*p))) return found;
      } else if (p[1] == '-' && p + 2 < last) {
        p += 2;
        if (static_cast<unsigned char>(p[-2]) <= c && c <= static_cast<unsigned char>(*p)) {
          return found;
        }
      } else if (static_cast<unsigned char>(*p) == c) {
        return found;
      }
    }
    return !found;
  }

  // Past the single-character class at `p`.
  const char* ClassEnd(const char* p) const {
    const char c = *p++;
    if (c == kEscape) {
      if (p == pattern_end_) luaL_error(lua_, "malformed pattern (ends with '%%')");
      return p + 1;
    }
    if (c == '[') {
      if (p < pattern_end_ && *p == '^') ++p;
      // The first character of a set is taken as it is, so "[]]" holds a ']'.
      do {
        if (p == pattern_end_) luaL_error(lua_, "malformed pattern (missing ']')");
        if (*p++ == kEscape && p < pattern_end_) ++p;
      } while (p == pattern_end_ || *p != ']');
      return p + 1;
    }
    return p;
  }

  bool MatchesOne(const char* s, const char* p, const char* ep) const {
    if (s >= subject_end_) return false;
    const int c = static_cast<unsigned char>(*s);
    switch (*p) {
      case '.': return true;
      case kEscape: return MatchesClass(c, static_cast<unsigned char>(p[1]));
      case '[': return MatchesSet(c, p, ep - 1);
      default: return static_cast<unsigned char>(*p) == c;
    }
  }

  const char* MatchBalance(const char* s, const char* p) {
    if (p + 1 >= pattern_end_) luaL_error(lua_, "malformed pattern (missing arguments to '%%b')");
    if (s >= subject_end_ || *s != *p) return nullptr;
    const char open = p[0];
    const char close = p[1];
    int depth = 1;
    while (++s < subject_end_) {
      Step();
      if (*s == close) {
        if (--depth == 0) return s + 1;
      } else if (*s == open) {
        ++depth;
      }
    }
    return nullptr;
  }

  const char* MaxExpand(const char* s, const char* p, const char* ep) {
    std::ptrdiff_t count = 0;
    while (MatchesOne(s + count, p, ep)) {
      Step();
      ++count;
    }
    for (; count >= 0; --count) {
      if (const char* end = Match(s + count, ep + 1)) return end;
    }
    return nullptr;
  }

  const char* MinExpand(const char* s, const char* p, const char* ep) {
    for (;;) {
      if (const char* end = Match(s, ep + 1)) return end;
      if (!MatchesOne(s, p, ep)) return nullptr;
      ++s;
    }
  }

  const char* StartCapture(const char* s, const char* p, std::ptrdiff_t what) {
    if (level_ >= kMostCaptures) luaL_error(lua_, "too many captures");
    captures_[level_] = {s, what};
    ++level_;
    const char* end = Match(s, p);
    if (!end) --level_;
    return end;
  }

  const char* EndCapture(const char* s, const char* p) {
    int open = level_ - 1;
    while (open >= 0 && captures_[open].length != kUnfinished) --open;
    if (open < 0) luaL_error(lua_, "invalid pattern capture");
    captures_[open].length = s - captures_[open].start;
    const char* end = Match(s, p);
    if (!end) captures_[open].length = kUnfinished;
    return end;
  }

  const char* MatchCapture(const char* s, int letter) {
    const int index = letter - '1';
    if (index < 0 || index >= level_ || captures_[index].length == kUnfinished) {
      luaL_error(lua_, "invalid capture index %%%d", index + 1);
    }
    const auto length = static_cast<std::size_t>(captures_[index].length);
    if (static_cast<std::size_t>(subject_end_ - s) < length) return nullptr;
    if (std::memcmp(captures_[index].start, s, length) != 0) return nullptr;
    return s + length;
  }

  const char* Match(const char* s, const char* p) {
    if (depth_left_-- == 0) luaL_error(lua_, "pattern too complex");
    const char* end = MatchHere(s, p);
    ++depth_left_;
    return end;
  }

  const char* MatchHere(const char* s, const char* p) {
    for (;;) {
      Step();
      if (p == pattern_end_) return s;
      switch (*p) {
        case '(':
          if (p + 1 < pattern_end_ && p[1] == ')') return StartCapture(s, p + 2, kPosition);
          return StartCapture(s, p + 1, kUnfinished);
        case ')': return EndCapture(s, p + 1);
        case '$':
          if (p + 1 == pattern_end_) return s == subject_end_ ? s : nullptr;
          break;
        case kEscape:
          if (p + 1 == pattern_end_) break;
          if (p[1] == 'b') {
            s = MatchBalance(s, p + 2);
            if (!s) return nullptr;
            p += 4;
            continue;
          }
          if (p[1] == 'f') {
            p += 2;
            if (p == pattern_end_ || *p != '[') {
              luaL_error(lua_, "missing '[' after '%%f' in pattern");
            }
            const char* ep = ClassEnd(p);
            const int previous = s == subject_ ? 0 : static_cast<unsigned char>(s[-1]);
            const int current = s < subject_end_ ? static_cast<unsigned char>(*s) : 0;
            if (MatchesSet(previous, p, ep - 1) || !MatchesSet(current, p, ep - 1)) {
              return nullptr;
            }
            p = ep;
            continue;
          }
          if (std::isdigit(static_cast<unsigned char>(p[1]))) {
            s = MatchCapture(s, static_cast<unsigned char>(p[1]));
            if (!s) return nullptr;
            p += 2;
            continue;
          }
          break;
        default: break;
      }
      const char* ep = ClassEnd(p);
      const bool matches = MatchesOne(s, p, ep);
      const char suffix = ep < pattern_end_ ? *ep : '\0';
      if (suffix == '?') {
        if (matches) {
          if (const char* end = Match(s + 1, ep + 1)) return end;
        }
        p = ep + 1;
        continue;
      }
      if (suffix == '+') return matches ? MaxExpand(s + 1, p, ep) : nullptr;
      if (suffix == '*') return MaxExpand(s, p, ep);
      if (suffix == '-') return MinExpand(s, p, ep);
      if (!matches) return nullptr;
      ++s;
      p = ep;
    }
  }

  lua_State* lua_;
  SpendSteps spend_;
  const char* subject_;
  const char* subject_end_;
  const char* pattern_end_;
  int level_ = 0;
  int depth_left_ = kDeepestMatch;
  int steps_before_check_ = kStepsBetweenChecks;
  Capture captures_[kMostCaptures];
};

SpendSteps SpendOf(lua_State* lua) {
  return reinterpret_cast<SpendSteps>(lua_touserdata(lua, lua_upvalueindex(1)));
}

std::string_view TextArg(lua_State* lua, int index) {
  std::size_t size = 0;
  const char* text = luaL_checklstring(lua, index, &size);
  return {text, size};
}

// A 1-based, possibly negative, start as an offset; past the end when it lies there.
std::size_t StartOffset(lua_State* lua, int index, std::size_t length) {
  const lua_Integer start = luaL_optinteger(lua, index, 1);
  if (start > 0) return static_cast<std::size_t>(start) - 1;
  if (start == 0) return 0;
  if (start < -static_cast<lua_Integer>(length)) return 0;
  return length - static_cast<std::size_t>(-start);
}

bool HasSpecials(std::string_view pattern) {
  return pattern.find_first_of(std::string_view(kSpecials, std::strlen(kSpecials))) !=
         std::string_view::npos;
}

int Search(lua_State* lua, bool find) {
  const std::string_view subject = TextArg(lua, 1);
  std::string_view pattern = TextArg(lua, 2);
  const std::size_t start = StartOffset(lua, 3, subject.size());
  if (start > subject.size()) {
    luaL_pushfail(lua);
    return 1;
  }
  if (find && (lua_toboolean(lua, 4) || !HasSpecials(pattern))) {
    const std::size_t found = subject.find(pattern, start);
    if (found == std::string_view::npos) {
      luaL_pushfail(lua);
      return 1;
    }
    lua_pushinteger(lua, static_cast<lua_Integer>(found + 1));
    lua_pushinteger(lua, static_cast<lua_Integer>(found + pattern.size()));
    return 2;
  }
  const bool anchored = !pattern.empty() && pattern.front() == '^';
  if (anchored) pattern.remove_prefix(1);
  Matcher matcher(lua, subject, pattern, SpendOf(lua));
  const char* s = subject.data() + start;
  do {
    if (const char* end = matcher.MatchAt(s, pattern.data())) {
      if (!find) return matcher.PushCaptures(s, end);
      lua_pushinteger(lua, s - subject.data() + 1);
      lua_pushinteger(lua, end - subject.data());
      return matcher.PushCaptures(nullptr, nullptr) + 2;
    }
  } while (s++ < matcher.SubjectEnd() && !anchored);
  luaL_pushfail(lua);
  return 1;
}

int Find(lua_State* lua) { return Search(lua, true); }
int MatchFirst(lua_State* lua) { return Search(lua, false); }

// The state of one gmatch loop, kept in a userdata with the subject and pattern beside it.
struct Iteration {
  std::size_t next = 0;
  std::ptrdiff_t last_end = -1;
};

int NextMatch(lua_State* lua) {
  const std::string_view subject = TextArg(lua, lua_upvalueindex(1));
  const std::string_view pattern = TextArg(lua, lua_upvalueindex(2));
  auto* iteration = static_cast<Iteration*>(lua_touserdata(lua, lua_upvalueindex(3)));
  const auto spend = reinterpret_cast<SpendSteps>(lua_touserdata(lua, lua_upvalueindex(4)));
  Matcher matcher(lua, subject, pattern, spend);
  for (const char* s = subject.data() + iteration->next; s <= matcher.SubjectEnd(); ++s) {
    const char* end = matcher.MatchAt(s, pattern.data());
    if (end && end - subject.data() != iteration->last_end) {
      iteration->next = static_cast<std::size_t>(end - subject.data());
      iteration->last_end = end - subject.data();
      return matcher.PushCaptures(s, end);
    }
  }
  iteration->next = subject.size() + 1;
  return 0;
}

int MatchAll(lua_State* lua) {
  const std::string_view subject = TextArg(lua, 1);
  TextArg(lua, 2);
  const std::size_t start = StartOffset(lua, 3, subject.size());
  lua_settop(lua, 2);
  auto* iteration = static_cast<Iteration*>(lua_newuserdatauv(lua, sizeof(Iteration), 0));
  *iteration = {.next = std::min(start, subject.size() + 1)};
  lua_pushvalue(lua, lua_upvalueindex(1));
  lua_pushcclosure(lua, NextMatch, 4);
  return 1;
}

void AddReplacementText(Matcher& matcher, luaL_Buffer& out, const char* s, const char* e,
                        std::string_view replacement) {
  lua_State* lua = out.L;
  for (std::size_t i = 0; i < replacement.size(); ++i) {
    if (replacement[i] != kEscape) {
      luaL_addchar(&out, replacement[i]);
      continue;
    }
    if (++i == replacement.size()) luaL_error(lua, "invalid use of '%%' in replacement string");
    const char letter = replacement[i];
    if (letter == kEscape) {
      luaL_addchar(&out, kEscape);
    } else if (std::isdigit(static_cast<unsigned char>(letter))) {
      if (letter == '0') {
        luaL_addlstring(&out, s, static_cast<std::size_t>(e - s));
      } else {
        matcher.PushCapture(letter - '1', s, e);
        luaL_tolstring(lua, -1, nullptr);
        lua_remove(lua, -2);
        luaL_addvalue(&out);
      }
    } else {
      luaL_error(lua, "invalid use of '%%' in replacement string");
    }
  }
}

// The replacement of one match; the buffer sits on the stack below whatever this pushes.
void AddReplacement(Matcher& matcher, luaL_Buffer& out, const char* s, const char* e) {
  lua_State* lua = out.L;
  switch (lua_type(lua, 3)) {
    case LUA_TNUMBER:
    case LUA_TSTRING: {
      std::size_t size = 0;
      const char* text = lua_tolstring(lua, 3, &size);
      AddReplacementText(matcher, out, s, e, {text, size});
      return;
    }
    case LUA_TFUNCTION: {
      lua_pushvalue(lua, 3);
      const int count = matcher.PushCaptures(s, e);
      lua_call(lua, count, 1);
      break;
    }
    default:
      matcher.PushCapture(0, s, e);
      lua_gettable(lua, 3);
      break;
  }
  if (!lua_toboolean(lua, -1)) {
    lua_pop(lua, 1);
    luaL_addlstring(&out, s, static_cast<std::size_t>(e - s));
  } else if (!lua_isstring(lua, -1)) {
    luaL_error(lua, "invalid replacement value (a %s)", luaL_typename(lua, -1));
  } else {
    luaL_addvalue(&out);
  }
}

int Replace(lua_State* lua) {
  const std::string_view subject = TextArg(lua, 1);
  std::string_view pattern = TextArg(lua, 2);
  const int kind = lua_type(lua, 3);
  luaL_argexpected(
      lua,
      kind == LUA_TNUMBER || kind == LUA_TSTRING || kind == LUA_TFUNCTION || kind == LUA_TTABLE, 3,
      "string/function/table");
  const lua_Integer most = luaL_optinteger(lua, 4, static_cast<lua_Integer>(subject.size()) + 1);
  const bool anchored = !pattern.empty() && pattern.front() == '^';
  if (anchored) pattern.remove_prefix(1);
  luaL_Buffer out;
  luaL_buffinit(lua, &out);
  Matcher matcher(lua, subject, pattern, SpendOf(lua));
  const char* s = subject.data();
  const char* last_end = nullptr;
  lua_Integer count = 0;
  while (count < most) {
    const char* end = matcher.MatchAt(s, pattern.data());
    if (end && end != last_end) {
      ++count;
      AddReplacement(matcher, out, s, end);
      s = last_end = end;
    } else if (s < matcher.SubjectEnd()) {
      luaL_addchar(&out, *s++);
    } else {
      break;
    }
    if (anchored) break;
  }
  luaL_addlstring(&out, s, static_cast<std::size_t>(matcher.SubjectEnd() - s));
  luaL_pushresult(&out);
  lua_pushinteger(lua, count);
  return 2;
}

}  // namespace

void InstallBoundedPatterns(lua_State* lua, SpendSteps spend) {
  constexpr luaL_Reg kFunctions[] = {
      {"find", Find}, {"match", MatchFirst}, {"gmatch", MatchAll}, {"gsub", Replace}};
  for (const luaL_Reg& function : kFunctions) {
    lua_pushlightuserdata(lua, reinterpret_cast<void*>(spend));
    lua_pushcclosure(lua, function.func, 1);
    lua_setfield(lua, -2, function.name);
  }
}
