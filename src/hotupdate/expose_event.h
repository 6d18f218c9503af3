// An event of the client that scripts join and leave with their own functions:
//
//   ExposeEvent("HeroModel.OnUpdate", [] -> auto& { return HeroModel::Instance().OnUpdate; });
//
//   HeroModel.OnUpdate.Add(OnHero)   HeroModel.OnUpdate.Remove(OnHero)
//
// A function added twice listens twice. Whatever the layer joined ends with it.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/signal.h"
#include "hotupdate/expose.h"
#include "hotupdate/interpreter.h"

namespace script_detail {

// A listener that a script added, with the life that ends it. It is over when the layer that added
// it is, or when the signal has let it go by itself (`heard` expires).
struct Joined {
  bool IsOver() const { return !layer.IsAlive() || heard.expired(); }

  const void* signal;
  const void* function;
  Owner layer;
  std::weak_ptr<const void> heard;
  std::unique_ptr<Scope> life;
};

inline std::vector<Joined>& JoinedListeners() {
  static std::vector<Joined> joined;
  return joined;
}

}  // namespace script_detail

// As often as it is added, a function listens.
template <class... Args>
void JoinEvent(Signal<Args...>& signal, const ScriptValue& listener) {
  using namespace script_detail;
  const ScriptValue::Function& function = listener.AsFunction();
  std::vector<Joined>& joined = JoinedListeners();
  std::erase_if(joined, [](const Joined& each) { return each.IsOver(); });
  const auto heard = std::make_shared<char>();
  Joined& added = joined.emplace_back(&signal, Interpreter::IdentityOf(function),
                                      function.GetOwner(), heard, std::make_unique<Scope>());
  signal.Add(Owner(*added.life),
             [function, heard](Args... args) { function({ToScript(args)...}); });
}

// Takes away the function's latest listening; nothing for a function that does not listen.
template <class... Args>
void LeaveEvent(Signal<Args...>& signal, const ScriptValue& listener) {
  using namespace script_detail;
  const void* identity = Interpreter::IdentityOf(listener.AsFunction());
  std::vector<Joined>& joined = JoinedListeners();
  const auto latest = std::ranges::find_if(joined.rbegin(), joined.rend(), [&](const Joined& each) {
    return identity && !each.IsOver() && each.signal == &signal && each.function == identity;
  });
  if (latest != joined.rend()) joined.erase(std::next(latest).base());
}

// `signal` gives the event; it is asked again at every call.
template <class F>
void ExposeEvent(const std::string& name, F signal) {
  Expose(name + ".Add", [signal](const ScriptValue& listener) { JoinEvent(signal(), listener); });
  Expose(name + ".Remove",
         [signal](const ScriptValue& listener) { LeaveEvent(signal(), listener); });
}
