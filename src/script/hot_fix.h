// The hot-fix hook: the script layer can stand in for any method of the game's logic. Each such
// method opens with one line,
//
//   int ShopModel::Price(int id) const {
//     HOTFIX_RETURN(this, id);  // a method with a result
//     ...
//   void ShopModel::Refresh(int id) {
//     HOTFIX(this, id);         // one without; a static method passes nullptr for `this`
//
// which asks whether the layer has installed a replacement for "ShopModel.Price"; if it has, the
// replacement is called with the object and the arguments and its result is returned, otherwise
// the method's own body runs. With nothing installed the line costs one load and one branch, and
// all the rest of it is out of line, so that it adds only a few instructions to the method.
// tools/hotfix inserts the line and tests/hotupdate/hot_fix_coverage_test.cpp holds every method
// of the game's logic to it.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/base/strings.h"
#include "script/script_convert.h"

namespace hot_fix {

// The replacements that the layer has installed, by "Class.Method". They run only on the thread
// that installed them, the main one: elsewhere a method's own body runs.
class Slots {
 public:
  static Slots& Get();

  void Install(std::string method, ScriptValue::Function replacement);
  void Clear();

  const ScriptValue::Function* Find(std::string_view method) const;
  // Bumped by every change, so that a method's own cache of its replacement knows to look again.
  std::uint64_t Generation() const { return generation_; }

  // Calls the replacement unless this operation of this object is under way already, as it is
  // when a replacement calls the method's own body. Nothing, then, without calling it.
  std::optional<ScriptValue> Run(const void* object, std::string_view method,
                                 const ScriptValue::Function& replacement,
                                 const ScriptValue::List& args);
  bool OnItsThread() const { return std::this_thread::get_id() == thread_; }

 private:
  StringMap<ScriptValue::Function> installed_;
  std::uint64_t generation_ = 1;  // a site's cache starts at 0, which is never current
  std::thread::id thread_;
  std::vector<std::pair<const void*, std::string_view>> running_;
};

// How many replacements are installed: the only thing a hooked method reads while there are none.
inline std::atomic<std::size_t> installed = 0;
inline bool Active() { return installed.load(std::memory_order_relaxed) != 0; }

// Where one method asks: a static of the method's own, all zeros until its first ask, which is made
// on the method's first call while something is installed. It holds no pointer of its own and
// nothing to destroy, so that the compiler gives it neither a guard nor a fix-up at load.
class Site {
 public:
  // `function` is the compiler's text for the enclosing function ("int ShopModel::Price(int)
  // const"), from which the first ask takes the method's name.
  const ScriptValue::Function* Replacement(const char* function);
  const std::string& Method() const { return *method_; }

 private:
  const std::string* method_ = nullptr;
  std::uint64_t generation_ = 0;
  const ScriptValue::Function* replacement_ = nullptr;
};

// "Class.Method" of the compiler's text for a member function: the last two names before its
// parameter list, without template arguments.
std::string MethodName(std::string_view function);

// The object as the replacement's first argument. A component (a window, a cell) crosses as its
// node, which answers for the node and for each of its components; anything else (a model, a
// handler, a manager) as a handle that is good for the call.
template <class T>
[[gnu::cold]] ScriptValue SelfOf(const T* self) {
  if constexpr (std::derived_from<T, Component>) {
    return ToScript(self->GetNode());
  } else if constexpr (std::derived_from<T, Object>) {
    return ToScript(*self);
  } else {
    return ScriptValue::OfHandle(std::shared_ptr<T>(std::shared_ptr<void>(), const_cast<T*>(self)));
  }
}
inline ScriptValue SelfOf(std::nullptr_t) { return {}; }

// Which object a call is under way for: a view's own hooks, replaced by class name elsewhere, name
// the same object whichever of its classes asks.
template <class T>
const void* KeyOf(const T* self) {
  if constexpr (std::derived_from<T, Object>) {
    return static_cast<const Object*>(self);
  } else {
    return self;
  }
}
inline const void* KeyOf(std::nullptr_t) { return nullptr; }

// Calls the site's replacement, if it has one, with the object and the arguments. A failing one is
// logged and leaves the method's own body to run. What it gives back is kept for the `Result` that
// follows when `keep` is set, and dropped otherwise.
bool Call(Site& site, const char* function, bool keep, ScriptValue::List call, const void* object);

// How an argument reaches the ask: a number, a flag or a pointer by value, so that the method
// need not put it in memory for the call; anything else by reference.
template <class T>
using Passed = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

// The hooked method's part of an ask, out of line so that the method itself holds only the test
// of `Active()` and one call: an instance serves every method with the same kind of object and
// arguments. It keeps every register the method holds, so that the method saves none of its own
// on its way in.
template <bool kKeeps, class Self, class... Args>
[[gnu::noinline, gnu::cold, clang::preserve_most]] bool Ask(Site& site, const char* function,
                                                            Self self, Passed<Args>... args) {
  if (site.Replacement(function) == nullptr) return false;
  return Call(site, function, kKeeps, {SelfOf(self), ToScript(args)...}, KeyOf(self));
}

// Names the argument types for `Ask`, and is gone once inlined.
template <bool kKeeps, class Self, class... Args>
[[gnu::always_inline]] inline bool AskFor(Site& site, const char* function, Self self,
                                          const Args&... args) {
  return Ask<kKeeps, Self, Args...>(site, function, self, args...);
}

// What the last ask that keeps its answer was given, once: it is taken straight after.
ScriptValue TakeAnswer();

// A replacement's result, turned into what the method returns; the method's return value is made
// in place by the conversion, out of line. A method that returns a reference hands out what it
// holds, which a script cannot give back, so it carries no hook.
struct Result {
  template <class T>
  [[gnu::noinline, gnu::cold]] operator T() const {  // NOLINT(google-explicit-constructor)
    return FromScript<T>(TakeAnswer());
  }
};

}  // namespace hot_fix

#define HOTFIX_ASK_(keeps, ...)                   \
  static constinit ::hot_fix::Site hot_fix_site_; \
  if (::hot_fix::AskFor<keeps>(hot_fix_site_, __PRETTY_FUNCTION__, __VA_ARGS__))

#define HOTFIX(...)                         \
  if (::hot_fix::Active()) [[unlikely]] {   \
    HOTFIX_ASK_(false, __VA_ARGS__) return; \
  }                                         \
  static_assert(true)

#define HOTFIX_RETURN(...)                                     \
  if (::hot_fix::Active()) [[unlikely]] {                      \
    HOTFIX_ASK_(true, __VA_ARGS__) return ::hot_fix::Result{}; \
  }                                                            \
  static_assert(true)
