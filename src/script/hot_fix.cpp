#include "script/hot_fix.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/base/guard.h"

namespace hot_fix {

Slots& Slots::Get() {
  static Slots slots;
  return slots;
}

void Slots::Install(std::string method, ScriptValue::Function replacement) {
  installed_.insert_or_assign(std::move(method), std::move(replacement));
  thread_ = std::this_thread::get_id();
  installed = installed_.size();
  ++generation_;
}

void Slots::Clear() {
  installed_.clear();
  installed = 0;
  ++generation_;
}

const ScriptValue::Function* Slots::Find(std::string_view method) const {
  const auto slot = installed_.find(method);
  return slot == installed_.end() ? nullptr : &slot->second;
}

std::optional<ScriptValue> Slots::Run(const void* object, std::string_view method,
                                      const ScriptValue::Function& replacement,
                                      const ScriptValue::List& args) {
  if (std::ranges::count(running_, std::pair(object, method)) > 0) return std::nullopt;
  running_.emplace_back(object, method);
  struct Finish {
    ~Finish() { running.pop_back(); }
    std::vector<std::pair<const void*, std::string_view>>& running;
  } const finish{running_};
  // The call may install or clear replacements, so it runs on its own copy.
  const ScriptValue::Function call = replacement;
  return call(args);
}

std::string MethodName(std::string_view function) {
  // "[with T = int]" and the like, after the parameters of a template's member.
  if (function.ends_with(']')) function = function.substr(0, function.rfind(" ["));
  const std::size_t close = function.rfind(')');
  if (close == std::string_view::npos) return std::string(function);
  int depth = 0;
  std::size_t open = close;
  for (; open > 0; --open) {
    if (function[open] == ')') ++depth;
    if (function[open] == '(' && --depth == 0) break;
  }
  // The names before the parameters, each without its template arguments.
  std::vector<std::string_view> names;
  std::size_t end = open;
  while (end > 0 && names.size() < 2) {
    std::size_t begin = end;
    int angles = 0;
    while (begin > 0) {
      const char c = function[begin - 1];
      if (c == '>') ++angles;
      if (c == '<') --angles;
      if (angles == 0 && (c == ' ' || c == '*' || c == '&' ||
                          (c == ':' && begin >= 2 && function[begin - 2] == ':'))) {
        break;
      }
      --begin;
    }
    std::string_view name = function.substr(begin, end - begin);
    name = name.substr(0, name.find('<'));
    names.push_back(name);
    if (begin < 2 || function[begin - 1] != ':') break;
    end = begin - 2;
  }
  if (names.size() < 2) return std::string(names.empty() ? function : names[0]);
  return fmt::format("{}.{}", names[1], names[0]);
}

const ScriptValue::Function* Site::Replacement(const char* function) {
  const Slots& slots = Slots::Get();
  if (!slots.OnItsThread()) return nullptr;
  // Made once and kept for good: a running call holds on to the name.
  if (method_ == nullptr) method_ = new std::string(MethodName(function));
  if (generation_ != slots.Generation()) {
    replacement_ = slots.Find(*method_);
    generation_ = slots.Generation();
  }
  return replacement_;
}

namespace {

// Only the thread that installed the replacements gets an answer.
ScriptValue answer;

}  // namespace

bool Call(Site& site, const char* function, bool keep, ScriptValue::List call, const void* object) {
  // Making the arguments may have changed what is installed.
  const ScriptValue::Function* replacement = site.Replacement(function);
  if (replacement == nullptr) return false;
  std::optional<ScriptValue> result;
  Guarded(site.Method(),
          [&] { result = Slots::Get().Run(object, site.Method(), *replacement, call); });
  if (!result) return false;
  if (keep) answer = std::move(*result);
  return true;
}

ScriptValue TakeAnswer() { return std::exchange(answer, {}); }

}  // namespace hot_fix
