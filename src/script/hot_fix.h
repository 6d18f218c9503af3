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
// the method's own body runs. With nothing installed the line costs one load and one branch.
// tools/hotfix inserts the line and tests/hotupdate/hot_fix_coverage_test.cpp holds every method
// of the game's logic to it.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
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
  std::uint64_t generation_ = 0;
  std::thread::id thread_;
  std::vector<std::pair<const void*, std::string_view>> running_;
};

// How many replacements are installed: the only thing a hooked method reads while there are none.
inline std::atomic<std::size_t> installed = 0;
inline bool Active() { return installed.load(std::memory_order_relaxed) != 0; }

// Where one method asks. Made on the method's first call while something is installed.
class Site {
 public:
  // From the compiler's text for the enclosing function ("int ShopModel::Price(int) const").
  explicit Site(std::string_view function);

  const std::string& Method() const { return method_; }
  const ScriptValue::Function* Replacement();

 private:
  std::string method_;
  std::uint64_t generation_ = ~std::uint64_t{0};
  const ScriptValue::Function* replacement_ = nullptr;
};

// "Class.Method" of the compiler's text for a member function: the last two names before its
// parameter list, without template arguments.
std::string MethodName(std::string_view function);

// The object as the replacement's first argument. A component (a window, a cell) crosses as its
// node, which answers for the node and for each of its components; anything else (a model, a
// handler, a manager) as a handle that is good for the call.
template <class T>
ScriptValue SelfOf(const T* self) {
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

// Logs a failing replacement, which leaves the method's own body to run.
std::optional<ScriptValue> Call(Site& site, ScriptValue self, const ScriptValue::List& args,
                                const void* object);

template <class Self, class... Args>
std::optional<ScriptValue> Ask(Site& site, const Self& self, const Args&... args) {
  if (site.Replacement() == nullptr) return std::nullopt;
  return Call(site, SelfOf(self), {ToScript(args)...}, KeyOf(self));
}

// A replacement's result, turned into what the method returns. A method that returns a reference
// hands out what it holds, which a script cannot give back, so it carries no hook.
struct Result {
  template <class T>
  operator T() const {  // NOLINT(google-explicit-constructor)
    return FromScript<T>(value);
  }
  ScriptValue value;
};

}  // namespace hot_fix

#define HOTFIX_SITE_(...)                                    \
  static ::hot_fix::Site hot_fix_site_(__PRETTY_FUNCTION__); \
  std::optional<ScriptValue> hot_fix_result_ = ::hot_fix::Ask(hot_fix_site_, __VA_ARGS__)

#define HOTFIX(...)                       \
  if (::hot_fix::Active()) [[unlikely]] { \
    HOTFIX_SITE_(__VA_ARGS__);            \
    if (hot_fix_result_) return;          \
  }                                       \
  static_assert(true)

#define HOTFIX_RETURN(...)                                                      \
  if (::hot_fix::Active()) [[unlikely]] {                                       \
    HOTFIX_SITE_(__VA_ARGS__);                                                  \
    if (hot_fix_result_) return ::hot_fix::Result{std::move(*hot_fix_result_)}; \
  }                                                                             \
  static_assert(true)
