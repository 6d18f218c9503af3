// Turns the client's values into script values and back.
//
// Numbers, enumerations, texts, optionals, lists, maps, vectors and callbacks become their Lua
// counterparts. Messages become tables keyed by field name, and so does any type for which
// `ScriptValue ToScriptValue(const T&)` is found beside it (table rows, in config/row_view.h).
// Anything else crosses as a handle, on which a script can call what ExposeMethod has named.
#pragma once

#include <optional>
#include <ranges>
#include <utility>

#include "engine/base/function_ref.h"
#include "engine/base/numeric.h"
#include "engine/base/type_name.h"
#include "engine/scene/node.h"
#include "protocol/messages_fwd.h"
#include "script/script_value.h"

namespace google::protobuf {
class FieldDescriptor;
}
struct lua_State;

template <class T>
ScriptValue ToScript(const T& value);
// Throws ScriptError for a value of another kind.
template <class T>
T FromScript(const ScriptValue& value);

// An absent optional field is nil; a list is always there.
ScriptValue MessageToScript(const msg_base& message);
// Throws ScriptError for a field that the message does not have.
void FillMessage(const ScriptValue& fields, msg_base& message);

// A message passed to a function of the layer's as it stands: the interpreter builds its table
// straight from the fields, as MessageToScript would, and no copy is made on the way. It refers to
// the message, so it is good only for the call that it is passed to.
struct MessageInCall {
  const msg_base* message;
};
ScriptValue MessageForCall(const msg_base& message);
// The other way: a table that a script passes to a function of the client's, as it stands. A
// message parameter is filled straight from it, as FillMessage would fill it from the table's copy,
// and any other parameter gets the copy. It is good only for the call.
struct TableInCall {
  lua_State* lua;
  int slot;  // in the registry
};
ScriptValue CopyOf(const TableInCall& table);
void FillMessage(const TableInCall& table, msg_base& message);
// What events and windows carry: plain values are unwrapped, and the rest is a handle.
ScriptValue PayloadToScript(const Payload& payload);
Payload PayloadFromScript(const ScriptValue& value);

namespace script_detail {

using MessageField = google::protobuf::FieldDescriptor;

// The index that reads a single field rather than an item of a list.
inline constexpr int kSingular = -1;

// Calls `shown` for each field of the message that the layer sees, with the length of a list or
// kSingular.
void ForEachShownField(const msg_base& message,
                       FunctionRef<void(const MessageField* field, int size)> shown);
// A field, or an item of a list, as the layer sees it.
ScriptValue ReadField(const msg_base& message, const MessageField* field, int index);
// For a field that holds a message.
const msg_base& ReadMessage(const msg_base& message, const MessageField* field, int index);
// Throws ScriptError for a name that the message has no field of.
const MessageField& FieldNamed(const msg_base& message, const ScriptValue& name);
// Sets a single field, or adds to a list.
void WriteField(const ScriptValue& value, const MessageField& field, msg_base& message);

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
concept Message = requires(const T& message) { message.GetReflection(); };
template <class T>
concept Map = requires { typename T::mapped_type; } && std::ranges::range<const T>;

// What a handle stands for, or null. A node also stands for each of its components.
template <class T>
T* Target(const ScriptValue& value) {
  using Plain = std::remove_const_t<T>;
  if constexpr (std::derived_from<Plain, Object>) {
    if (const auto* object = value.IfHandle<Ref<Object>>()) {
      if constexpr (std::derived_from<Plain, Component>) {
        if (const Ref<Node> node = object->As<Node>()) return node->Peek<Plain>();
      }
      return object->As<Plain>().Get();
    }
  }
  if (const auto* shared = value.IfHandle<std::shared_ptr<Plain>>()) return shared->get();
  if constexpr (std::is_const_v<T>) {
    if (const auto* shared = value.IfHandle<std::shared_ptr<T>>()) return shared->get();
    if constexpr (!std::derived_from<Plain, Object> && std::copy_constructible<Plain>) {
      return value.IfHandle<Plain>();
    }
  }
  return nullptr;
}

template <class T>
T& RequireTarget(const ScriptValue& value) {
  if (T* target = Target<T>(value)) return *target;
  value.ThrowMismatch("a living " + TypeName(typeid(T)));
}

template <class P>
decltype(auto) ArgumentFrom(const ScriptValue& value) {
  using Plain = std::remove_cvref_t<P>;
  if constexpr (std::derived_from<Plain, Object> || std::same_as<P, Plain&>) {
    return RequireTarget<std::remove_reference_t<P>>(value);
  } else {
    return FromScript<Plain>(value);
  }
}

// The argument for a parameter of type P; one that the script left out is nil.
template <class P>
decltype(auto) Argument(const ScriptValue::List& args, std::size_t index) {
  using Plain = std::remove_cvref_t<P>;
  const ScriptValue& value = index < args.size() ? args[index] : ScriptValue::Nil();
  if constexpr (!Message<Plain> || std::same_as<P, Plain&>) {
    if (const auto* table = value.IfHandle<TableInCall>()) return ArgumentFrom<P>(CopyOf(*table));
  }
  return ArgumentFrom<P>(value);
}

template <class R, class... Params, class F>
ScriptValue::Function Wrap(Owner owner, F function) {
  return {std::move(owner), [function](const ScriptValue::List& args) {
            return [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
              if constexpr (std::is_void_v<R>) {
                std::invoke(function, Argument<Params>(args, kIndex)...);
                return ScriptValue();
              } else {
                return ToScript(std::invoke(function, Argument<Params>(args, kIndex)...));
              }
            }(std::index_sequence_for<Params...>());
          }};
}

template <class R, class... Params>
ScriptValue::Function Wrap(const Callback<R(Params...)>& callback) {
  return Wrap<R, Params...>(callback.GetOwner(), callback);
}

template <class R, class... Params>
void Unwrap(const ScriptValue::Function& function, Callback<R(Params...)>& callback) {
  callback = {function.GetOwner(), [function](Params... args) {
                [[maybe_unused]] const ScriptValue result = function({ToScript(args)...});
                if constexpr (!std::is_void_v<R>) return FromScript<R>(result);
              }};
}

}  // namespace script_detail

template <class T>
ScriptValue ToScript(const T& value) {
  using namespace script_detail;
  if constexpr (std::same_as<T, ScriptValue>) {
    return value;
  } else if constexpr (std::same_as<T, Payload>) {
    return PayloadToScript(value);
  } else if constexpr (std::same_as<T, std::nullptr_t>) {
    return {};
  } else if constexpr (std::same_as<T, bool>) {
    return ScriptValue(value);
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    return ScriptValue(static_cast<std::int64_t>(value));
  } else if constexpr (std::floating_point<T>) {
    return ScriptValue(static_cast<double>(value));
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    return ScriptValue(std::string(std::string_view(value)));
  } else if constexpr (std::same_as<T, Vec2>) {
    ScriptValue::Table point;
    point.Set("x", ToScript(value.x));
    point.Set("y", ToScript(value.y));
    return ScriptValue::OfTable(std::move(point));
  } else if constexpr (kIs<T, Callback>) {
    return value ? ScriptValue(Wrap(value)) : ScriptValue();
  } else if constexpr (kIs<T, std::shared_ptr>) {
    if constexpr (Message<typename T::element_type>) {
      return ToScript(value.get());
    } else {
      return value ? ScriptValue::OfHandle(value) : ScriptValue();
    }
  } else if constexpr (std::is_pointer_v<T> || kIs<T, Ptr> || kIs<T, Ref> ||
                       kIs<T, std::optional> || kIs<T, std::unique_ptr>) {
    return value ? ToScript(*value) : ScriptValue();
  } else if constexpr (std::derived_from<T, Object>) {
    return ScriptValue::OfHandle(Ref<Object>(const_cast<T*>(&value)));
  } else if constexpr (Message<T>) {
    return MessageToScript(value);
  } else if constexpr (requires { ToScriptValue(value); }) {
    return ToScriptValue(value);
  } else if constexpr (Map<T>) {
    ScriptValue::Table map;
    for (const auto& [key, each] : value) map.fields.emplace_back(ToScript(key), ToScript(each));
    return ScriptValue::OfTable(std::move(map));
  } else if constexpr (std::ranges::range<const T>) {
    ScriptValue::Table list;
    for (const auto& each : value) list.items.push_back(ToScript(each));
    return ScriptValue::OfTable(std::move(list));
  } else {
    static_assert(!requires { T::kSchema; }, "a table row crosses through config/row_view.h");
    return ScriptValue::OfHandle(value);
  }
}

template <class T>
T FromScript(const ScriptValue& value) {
  using namespace script_detail;
  if constexpr (std::same_as<T, ScriptValue>) {
    return value;
  } else if constexpr (std::same_as<T, Payload>) {
    return PayloadFromScript(value);
  } else if constexpr (std::same_as<T, bool>) {
    return value.IsTrue();
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(FromScript<std::underlying_type_t<T>>(value));
  } else if constexpr (std::integral<T>) {
    if (!std::in_range<T>(value.Integer())) value.ThrowMismatch("a number within range");
    return static_cast<T>(value.Integer());
  } else if constexpr (std::floating_point<T>) {
    return static_cast<T>(value.Number());
  } else if constexpr (std::same_as<T, std::string> || std::same_as<T, std::string_view>) {
    return value.Text();
  } else if constexpr (std::same_as<T, Vec2>) {
    return {FromScript<float>(value["x"]), FromScript<float>(value["y"])};
  } else if constexpr (kIs<T, Callback>) {
    T callback;
    if (!value.IsNil()) Unwrap(value.AsFunction(), callback);
    return callback;
  } else if constexpr (kIs<T, std::optional>) {
    if (value.IsNil()) return T();
    return T(FromScript<typename T::value_type>(value));
  } else if constexpr (kIs<T, std::unique_ptr>) {
    // A script can take an object away, but not give one to own.
    if (!value.IsNil()) value.ThrowMismatch("nil, for no object");
    return T();
  } else if constexpr (kIs<T, Ref>) {
    using Class = std::remove_pointer_t<decltype(T().Get())>;
    return value.IsNil() ? T() : T(RequireTarget<Class>(value));
  } else if constexpr (kIs<T, std::shared_ptr>) {
    using Mutable = std::shared_ptr<std::remove_const_t<typename T::element_type>>;
    if (const auto* shared = value.IfHandle<Mutable>()) return *shared;
    return value.IsNil() ? T() : RequireTarget<const T>(value);
  } else if constexpr (Message<T>) {
    if (const auto* passed = value.IfHandle<MessageInCall>()) {
      return FromScript<T>(ToScript(*passed->message));
    }
    T message;
    if (const auto* table = value.IfHandle<TableInCall>()) {
      FillMessage(*table, message);
    } else {
      FillMessage(value, message);
    }
    return message;
  } else if constexpr (Map<T>) {
    T map;
    if (value.IsNil()) return map;
    const ScriptValue::Table& table = value.AsTable();
    for (std::size_t i = 0; i < table.items.size(); ++i) {
      map.emplace(FromScript<typename T::key_type>(ScriptValue(static_cast<std::int64_t>(i + 1))),
                  FromScript<typename T::mapped_type>(table.items[i]));
    }
    for (const auto& [key, each] : table.fields) {
      map.emplace(FromScript<typename T::key_type>(key), FromScript<typename T::mapped_type>(each));
    }
    return map;
  } else if constexpr (kIs<T, std::vector>) {
    T list;
    if (value.IsNil()) return list;
    for (const ScriptValue& each : value.AsTable().items) {
      list.push_back(FromScript<typename T::value_type>(each));
    }
    return list;
  } else if constexpr (std::is_pointer_v<T>) {
    return value.IsNil() ? nullptr : &RequireTarget<std::remove_pointer_t<T>>(value);
  } else {
    return RequireTarget<const T>(value);
  }
}
