// What scripts may call, one line each in a feature's Register function:
//
//   Expose("ItemModel.GetItemCount", &ItemModel::GetItemCount);  // on ItemModel::Instance()
//   Expose("Shop.Open", [](int tab) { ... });
//   ExposeMethod("Count", &ItemData::Count);                     // item:Count()
//
// A data member is read by calling it. script_convert.h says how values cross.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/service.h"
#include "script/script_convert.h"

struct ScriptExports {
  struct Method {
    bool (*applies_to)(const ScriptValue& self);
    ScriptValue::Function call;
  };

  std::map<std::string, ScriptValue::Function> functions;
  // "Namespace.Name" that a script reads and assigns as a field: the getter's nil reads as the
  // field's own value, if a function of the same namespace defined one.
  struct Property {
    ScriptValue::Function get;
    ScriptValue::Function set;
  };
  std::map<std::string, Property> properties;
  // Several classes may have a method of one name; the one exposed first is tried first.
  std::multimap<std::string, Method, std::less<>> methods;
};

namespace script_detail {

// The call of a function, lambda or member, as a function type. A member takes its object first.
template <class F>
struct Shape : Shape<decltype(std::function(std::declval<F>()))> {};
template <class R, class... Params>
struct Shape<std::function<R(Params...)>> {
  using Type = R(Params...);
};
template <class Class, class Member>
struct Shape<Member Class::*> {
  using Type = const Member&(const Class&);
};
template <class Class, class R, class... Params, bool kNoexcept>
struct Shape<R (Class::*)(Params...) noexcept(kNoexcept)> {
  using Type = R(Class&, Params...);
};
template <class Class, class R, class... Params, bool kNoexcept>
struct Shape<R (Class::*)(Params...) const noexcept(kNoexcept)> {
  using Type = R(const Class&, Params...);
};

template <class F>
inline constexpr typename Shape<F>::Type* kShape = nullptr;

template <class F, class R, class... Params>
ScriptValue::Function AsFunction(F function, R (*)(Params...)) {
  return Wrap<R, Params...>(Owner::Forever(), std::move(function));
}

template <class Model, class F, class R, class Self, class... Params>
ScriptValue::Function OnInstance(F member, R (*)(Self&, Params...)) {
  using Class = std::conditional_t<std::is_void_v<Model>, Self, Model>;
  return Wrap<R, Params...>(Owner::Forever(), [member](Params... args) -> R {
    return std::invoke(member, Class::Instance(), std::forward<Params>(args)...);
  });
}

template <class F, class R, class Self, class... Params>
ScriptExports::Method AsMethod(F method, R (*)(Self&, Params...)) {
  return {[](const ScriptValue& self) { return Target<Self>(self) != nullptr; },
          Wrap<R, ScriptValue, Params...>(Owner::Forever(),
                                          [method](const ScriptValue& self, Params... args) -> R {
                                            return std::invoke(method, RequireTarget<Self>(self),
                                                               std::forward<Params>(args)...);
                                          })};
}

}  // namespace script_detail

// `Model` is needed only for a member that the model inherits.
template <class Model = void, class F>
void Expose(std::string name, F function) {
  using namespace script_detail;
  ScriptValue::Function& exported = Service<ScriptExports>().functions[std::move(name)];
  if constexpr (std::is_member_pointer_v<F>) {
    exported = OnInstance<Model>(function, kShape<F>);
  } else {
    exported = AsFunction(std::move(function), kShape<F>);
  }
}

// `method` is a member, or a lambda whose first parameter is a reference to the object.
template <class F>
void ExposeMethod(std::string name, F method) {
  Service<ScriptExports>().methods.emplace(
      std::move(name), script_detail::AsMethod(std::move(method), script_detail::kShape<F>));
}
