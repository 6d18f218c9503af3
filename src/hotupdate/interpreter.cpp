#include "hotupdate/interpreter.h"

#include <google/protobuf/message.h>
#include <lua.hpp>

#include <chrono>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "hotupdate/expose.h"
#include "hotupdate/script_patterns.h"

namespace {

constexpr std::size_t kMemoryLimit = 64 << 20;
// A call from the client may run for this many steps of so many instructions.
constexpr int kInstructionsPerStep = 10'000;
constexpr int kStepsPerCall = 2'000;
// However few its instructions, no call holds the main thread longer than this; searches in the
// string library count as steps too.
constexpr std::chrono::milliseconds kTimePerCall{1'000};
// Tables are copied when they cross, so one that holds itself must be refused.
constexpr int kDeepestTable = 32;
constexpr int kMostValues = 1'000'000;
constexpr int kStackPerLevel = 8;

constexpr const char* kTooLarge = "the table is too large, or holds itself";

constexpr const char* kHandleType = "client object";
constexpr const char* kFunctionType = "client function";

// Keeps a Lua value from the collector for as long as the client holds it.
struct Pin {
  Pin(std::weak_ptr<lua_State> state, int slot) : state(std::move(state)), slot(slot) {}
  Pin(const Pin&) = delete;
  ~Pin() {
    if (const auto open = state.lock()) luaL_unref(open.get(), LUA_REGISTRYINDEX, slot);
  }

  std::weak_ptr<lua_State> state;
  int slot;
};

using PinPtr = std::shared_ptr<Pin>;

void PushText(lua_State* lua, std::string_view text) {
  lua_pushlstring(lua, text.data(), text.size());
}

// One without a metatable, which crosses as a copy.
bool IsPlainTable(lua_State* lua, int index) {
  if (!lua_istable(lua, index)) return false;
  if (!lua_getmetatable(lua, index)) return true;
  lua_pop(lua, 1);
  return false;
}

std::string_view TextAt(lua_State* lua, int index) {
  std::size_t size = 0;
  const char* text = luaL_checklstring(lua, index, &size);
  return {text, size};
}

const ScriptValue& Unbox(lua_State* lua, int index) {
  return *static_cast<const ScriptValue*>(lua_touserdata(lua, index));
}

void Box(lua_State* lua, const ScriptValue& value, const char* type) {
  new (lua_newuserdatauv(lua, sizeof value, 0)) ScriptValue(value);
  luaL_setmetatable(lua, type);
}

int ReleaseBox(lua_State* lua) {
  // Emptied and not destroyed, since another finaliser can still reach it.
  *static_cast<ScriptValue*>(lua_touserdata(lua, 1)) = {};
  return 0;
}

// Lua's own errors are exceptions too, but of no standard class, so they pass through here.
template <lua_CFunction kBody>
int Native(lua_State* lua) {
  try {
    return kBody(lua);
  } catch (const std::exception& error) {
    return luaL_error(lua, "%s", error.what());
  }
}

int AddTraceback(lua_State* lua) {
  luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
  return 1;
}

int Print(lua_State* lua) {
  std::string line;
  for (int i = 1, count = lua_gettop(lua); i <= count; ++i) {
    line += fmt::format(" {}", luaL_tolstring(lua, i, nullptr));
    lua_pop(lua, 1);
  }
  LogInfo("[script]{}", line);
  return 0;
}

// A finaliser would run beyond the reach of the step limit.
int SetMetatable(lua_State* lua) {
  luaL_checktype(lua, 2, LUA_TTABLE);
  PushText(lua, "__gc");
  luaL_argcheck(lua, lua_rawget(lua, 2) == LUA_TNIL, 2, "finalisers are not allowed");
  lua_pushvalue(lua, lua_upvalueindex(1));
  lua_pushvalue(lua, 1);
  lua_pushvalue(lua, 2);
  lua_call(lua, 2, 1);
  return 1;
}

int HandlesAreEqual(lua_State* lua) {
  const auto object_at = [lua](int index) {
    return luaL_testudata(lua, index, kHandleType) ? Unbox(lua, index).IfHandle<Ref<Object>>()
                                                   : nullptr;
  };
  lua_pushboolean(lua, object_at(1) && object_at(2) && *object_at(1) == *object_at(2));
  return 1;
}

void OpenLibraries(lua_State* lua) {
  constexpr luaL_Reg kLibraries[] = {
      {LUA_GNAME, luaopen_base},       {LUA_COLIBNAME, luaopen_coroutine},
      {LUA_TABLIBNAME, luaopen_table}, {LUA_STRLIBNAME, luaopen_string},
      {LUA_MATHLIBNAME, luaopen_math}, {LUA_UTF8LIBNAME, luaopen_utf8}};
  for (const luaL_Reg& library : kLibraries) {
    luaL_requiref(lua, library.name, library.func, 1);
    lua_pop(lua, 1);
  }
  lua_getglobal(lua, LUA_STRLIBNAME);
  InstallBoundedPatterns(lua, Interpreter::SpendStep);
  lua_pop(lua, 1);
  // Only what the bundle holds may become code.
  for (const char* name : {"dofile", "loadfile", "load", "collectgarbage"}) {
    lua_pushnil(lua);
    lua_setglobal(lua, name);
  }
  lua_register(lua, "print", Native<Print>);
  lua_getglobal(lua, "setmetatable");
  lua_pushcclosure(lua, SetMetatable, 1);
  lua_setglobal(lua, "setmetatable");
}

// Leaves the value at a dotted name, or nil, on the stack.
void PushGlobal(lua_State* lua, std::string_view name) {
  lua_pushglobaltable(lua);
  for (const std::string_view part : Split(name, '.')) {
    if (lua_istable(lua, -1)) {
      lua_getfield(lua, -1, std::string(part).c_str());
    } else {
      lua_pushnil(lua);
    }
    lua_remove(lua, -2);
  }
}

}  // namespace

// Moves values and calls across. Whatever touches the stack runs inside Protect.
class Interpreter::Bridge {
 public:
  static Interpreter& Of(lua_State* lua) {
    void* interpreter = nullptr;
    lua_getallocf(lua, &interpreter);
    return *static_cast<Interpreter*>(interpreter);
  }

  static void* Allocate(void* interpreter, void* block, std::size_t old_size, std::size_t size) {
    std::size_t& used = static_cast<Interpreter*>(interpreter)->memory_used_;
    const std::size_t others = used - (block ? old_size : 0);
    if (size > kMemoryLimit - others) return nullptr;
    void* resized = size == 0 ? (std::free(block), nullptr) : std::realloc(block, size);
    if (resized || size == 0) used = others + size;
    return resized;
  }

  static void Protect(Interpreter& interpreter, FunctionRef<void(lua_State*)> body) {
    // A script may do something that releases its own layer.
    const auto alive = interpreter.shared_from_this();
    lua_State* lua = interpreter.state_;
    if (!lua_checkstack(lua, kStackPerLevel)) throw ScriptError("stack overflow");
    if (interpreter.call_depth_++ == 0) {
      interpreter.steps_left_ = kStepsPerCall;
      interpreter.deadline_ = std::chrono::steady_clock::now() + kTimePerCall;
      lua_sethook(lua, CountStep, LUA_MASKCOUNT, kInstructionsPerStep);
    }
    const int base = lua_gettop(lua);
    lua_pushcfunction(lua, AddTraceback);
    lua_pushcfunction(lua, Native<RunBody>);
    lua_pushlightuserdata(lua, &body);
    const bool failed = lua_pcall(lua, 1, 0, base + 1) != LUA_OK;
    if (--interpreter.call_depth_ == 0 && std::exchange(interpreter.overran_, false) &&
        interpreter.on_overrun_) {
      interpreter.on_overrun_();
    }
    const std::string error = failed && lua_isstring(lua, -1) ? lua_tostring(lua, -1) : "";
    lua_settop(lua, base);
    if (failed) throw ScriptError(error);
  }

  static void Open(lua_State* lua) {
    OpenLibraries(lua);
    DefineBox(lua, kFunctionType);
    DefineBox(lua, kHandleType);
    lua_pushcfunction(lua, Native<FindMethod>);
    lua_setfield(lua, -2, "__index");
    lua_pushcfunction(lua, HandlesAreEqual);
    lua_setfield(lua, -2, "__eq");

    lua_newtable(lua);
    lua_pushcclosure(lua, Native<RequireModule>, 1);
    lua_setglobal(lua, "require");
    for (const auto& [name, function] : Service<ScriptExports>().functions) {
      Define(lua, name, ScriptValue(function));
    }
    for (const auto& [name, property] : Service<ScriptExports>().properties) {
      DefineProperty(lua, name, property);
    }
  }

  // The field `key` of the table `space` reads through `get` and is assigned through `set`.
  static constexpr std::string_view kPropertyChunk = R"(
    local space, key, get, set = ...
    local own = rawget(space, key)
    rawset(space, key, nil)
    local meta = getmetatable(space) or {}
    local index, newindex = meta.__index, meta.__newindex
    meta.__index = function(t, k)
      if k == key then
        local value = get()
        if value == nil then return own end
        return value
      end
      if type(index) == "function" then return index(t, k) end
      if index then return index[k] end
    end
    meta.__newindex = function(t, k, v)
      if k == key then return set(v) end
      if newindex then return newindex(t, k, v) end
      rawset(t, k, v)
    end
    setmetatable(space, meta))";

  static void DefineProperty(lua_State* lua, std::string_view name,
                             const ScriptExports::Property& property) {
    const int base = lua_gettop(lua);
    const std::size_t dot = name.rfind('.');
    if (luaL_loadbufferx(lua, kPropertyChunk.data(), kPropertyChunk.size(), "=property", "t") !=
        LUA_OK) {
      throw ScriptError(lua_tostring(lua, -1));
    }
    lua_pushglobaltable(lua);
    for (const std::string_view table : Split(name.substr(0, dot), '.')) {
      luaL_getsubtable(lua, -1, std::string(table).c_str());
      lua_remove(lua, -2);
    }
    PushText(lua, name.substr(dot + 1));
    Push(lua, ScriptValue(property.get));
    Push(lua, ScriptValue(property.set));
    lua_call(lua, 4, 0);
    lua_settop(lua, base);
  }

  static void Push(lua_State* lua, const ScriptValue& value) {
    luaL_checkstack(lua, kStackPerLevel, nullptr);
    if (const auto* flag = value.If<bool>()) return lua_pushboolean(lua, *flag);
    if (const auto* whole = value.If<std::int64_t>()) return lua_pushinteger(lua, *whole);
    if (const auto* number = value.If<double>()) return lua_pushnumber(lua, *number);
    if (const auto* text = value.If<std::string>()) return PushText(lua, *text);
    if (const auto* pin = value.IfHandle<PinPtr>()) return PushPinned(lua, **pin);
    if (const auto* passed = value.IfHandle<MessageInCall>()) {
      return PushMessage(lua, *passed->message);
    }
    if (const auto* passed = value.IfHandle<TableInCall>()) return Push(lua, CopyOf(*passed));
    if (value.If<ScriptValue::Handle>()) return Box(lua, value, kHandleType);
    if (value.If<ScriptValue::Function>()) {
      Box(lua, value, kFunctionType);
      return lua_pushcclosure(lua, Native<CallFunction>, 1);
    }
    value.IsNil() ? lua_pushnil(lua) : PushTable(lua, value.AsTable());
  }

  static ScriptValue Read(lua_State* lua, int index) {
    int values_left = kMostValues;
    return Read(lua, lua_absindex(lua, index), 0, values_left);
  }

  static void Fill(lua_State* lua, int index, msg_base& message) {
    Filler(lua).Fill(index, message, 0);
  }

  static ScriptValue Hold(lua_State* lua, int index) {
    return ScriptValue::OfHandle(PinAt(lua, index));
  }

  static void CountStep(lua_State* lua, lua_Debug*) { Interpreter::SpendStep(lua); }

 private:
  static int RunBody(lua_State* lua) {
    (*static_cast<FunctionRef<void(lua_State*)>*>(lua_touserdata(lua, 1)))(lua);
    return 0;
  }

  static void DefineBox(lua_State* lua, const char* type) {
    luaL_newmetatable(lua, type);
    lua_pushcfunction(lua, ReleaseBox);
    lua_setfield(lua, -2, "__gc");
    lua_pushstring(lua, type);
    lua_setfield(lua, -2, "__metatable");
  }

  static void Define(lua_State* lua, std::string_view name, const ScriptValue& value) {
    const int base = lua_gettop(lua);
    const auto parts = Split(name, '.');
    lua_pushglobaltable(lua);
    for (const std::string_view table : std::span(parts).first(parts.size() - 1)) {
      luaL_getsubtable(lua, -1, std::string(table).c_str());
    }
    Push(lua, value);
    lua_setfield(lua, -2, std::string(parts.back()).c_str());
    lua_settop(lua, base);
  }

  // Its upvalue is the table of loaded modules.
  static int RequireModule(lua_State* lua) {
    const std::string module(TextAt(lua, 1));
    if (lua_getfield(lua, lua_upvalueindex(1), module.c_str()) != LUA_TNIL) return 1;
    const std::string file = ReplaceAll(module, ".", "/") + ".lua";
    const auto source = Of(lua).sources_.find(file);
    if (source == Of(lua).sources_.end()) throw ScriptError("there is no module " + module);
    const std::string& text = source->second;
    if (luaL_loadbufferx(lua, text.data(), text.size(), ("@" + file).c_str(), "t") != LUA_OK) {
      return lua_error(lua);
    }
    lua_call(lua, 0, 1);
    if (lua_isnil(lua, -1)) lua_pushboolean(lua, true);
    lua_pushvalue(lua, -1);
    lua_setfield(lua, lua_upvalueindex(1), module.c_str());
    return 1;
  }

  static int CallFunction(lua_State* lua) {
    // The registry holds each table for the call, wherever on the stack the client reads it.
    struct Held {
      ~Held() {
        for (const int slot : slots) luaL_unref(lua, LUA_REGISTRYINDEX, slot);
      }
      lua_State* lua;
      std::vector<int> slots;
    } held{lua, {}};
    ScriptValue::List args;
    for (int i = 1, count = lua_gettop(lua); i <= count; ++i) {
      if (!IsPlainTable(lua, i)) {
        args.push_back(Read(lua, i));
        continue;
      }
      lua_pushvalue(lua, i);
      held.slots.push_back(luaL_ref(lua, LUA_REGISTRYINDEX));
      args.push_back(ScriptValue::OfHandle(TableInCall{lua, held.slots.back()}));
    }
    // What the client does for the script is not the script's running: the clock that stops a
    // script gone astray waits while the client works.
    const auto started = std::chrono::steady_clock::now();
    ScriptValue result = Unbox(lua, lua_upvalueindex(1)).AsFunction()(args);
    Of(lua).deadline_ += std::chrono::steady_clock::now() - started;
    Push(lua, result);
    return 1;
  }

  static int FindMethod(lua_State* lua) {
    const ScriptValue& self = Unbox(lua, 1);
    const auto [first, last] = Service<ScriptExports>().methods.equal_range(TextAt(lua, 2));
    for (const auto& [name, method] : std::ranges::subrange(first, last)) {
      if (!method.applies_to(self)) continue;
      Push(lua, ScriptValue(method.call));
      return 1;
    }
    const auto* object = self.IfHandle<Ref<Object>>();
    if (object && !*object) throw ScriptError("the object no longer exists");
    return 0;
  }

  static void PushTable(lua_State* lua, const ScriptValue::Table& table) {
    lua_createtable(lua, SaturateCast<int>(table.items.size()),
                    SaturateCast<int>(table.fields.size()));
    for (lua_Integer index = 0; const ScriptValue& item : table.items) {
      Push(lua, item);
      lua_rawseti(lua, -2, ++index);
    }
    for (const auto& [key, value] : table.fields) {
      Push(lua, key);
      Push(lua, value);
      lua_rawset(lua, -3);
    }
  }

  // The table that MessageToScript would make, without the copy on the way.
  static void PushMessage(lua_State* lua, const msg_base& message) {
    using namespace script_detail;
    luaL_checkstack(lua, kStackPerLevel, nullptr);
    const auto& access = *message.GetReflection();
    lua_createtable(lua, 0, message.GetDescriptor()->field_count());
    ForEachShownField(message, [&](const MessageField* field, int size) {
      // The state keeps the last texts pushed by their address, so a name is not hashed again.
      lua_pushstring(lua, field->name().c_str());
      if (size == kSingular) {
        PushField(lua, access, message, *field, kSingular);
      } else {
        lua_createtable(lua, size, 0);
        for (int index = 0; index < size; ++index) {
          PushField(lua, access, message, *field, index);
          lua_rawseti(lua, -2, index + 1);
        }
      }
      lua_rawset(lua, -3);
    });
  }

  // A field, or an item of a list, as ReadField reads it, without a value between.
  static void PushField(lua_State* lua, const google::protobuf::Reflection& access,
                        const msg_base& message, const script_detail::MessageField& field,
                        int index) {
    using Field = script_detail::MessageField;
    const bool single = index == script_detail::kSingular;
#define GET(Kind) \
  (single ? access.Get##Kind(message, &field) : access.GetRepeated##Kind(message, &field, index))
    switch (field.cpp_type()) {
      case Field::CPPTYPE_INT32: return lua_pushinteger(lua, GET(Int32));
      case Field::CPPTYPE_INT64: return lua_pushinteger(lua, GET(Int64));
      case Field::CPPTYPE_UINT32: return lua_pushinteger(lua, GET(UInt32));
      case Field::CPPTYPE_UINT64:
        return lua_pushinteger(lua, static_cast<lua_Integer>(GET(UInt64)));
      case Field::CPPTYPE_DOUBLE: return lua_pushnumber(lua, GET(Double));
      case Field::CPPTYPE_FLOAT: return lua_pushnumber(lua, GET(Float));
      case Field::CPPTYPE_BOOL: return lua_pushboolean(lua, GET(Bool));
      case Field::CPPTYPE_ENUM: return lua_pushinteger(lua, GET(EnumValue));
      case Field::CPPTYPE_STRING: {
        std::string scratch;
        return PushText(
            lua, single ? access.GetStringReference(message, &field, &scratch)
                        : access.GetRepeatedStringReference(message, &field, index, &scratch));
      }
      case Field::CPPTYPE_MESSAGE: return PushMessage(lua, GET(Message));
    }
#undef GET
  }

  // What an earlier layer left with the client means nothing to this one.
  static void PushPinned(lua_State* lua, const Pin& pin) {
    if (pin.state.lock().get() != Of(lua).state_) return lua_pushnil(lua);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, pin.slot);
  }

  static PinPtr PinAt(lua_State* lua, int index) {
    Interpreter& interpreter = Of(lua);
    const std::shared_ptr<lua_State> state(interpreter.shared_from_this(), interpreter.state_);
    lua_pushvalue(lua, index);
    return std::make_shared<Pin>(state, luaL_ref(lua, LUA_REGISTRYINDEX));
  }

  static ScriptValue Read(lua_State* lua, int index, int depth, int& values_left) {
    if (depth > kDeepestTable || --values_left < 0) throw ScriptError(kTooLarge);
    luaL_checkstack(lua, kStackPerLevel, nullptr);
    switch (lua_type(lua, index)) {
      case LUA_TNIL: return {};
      case LUA_TBOOLEAN: return ToScript(lua_toboolean(lua, index) != 0);
      case LUA_TSTRING: return ToScript(TextAt(lua, index));
      case LUA_TNUMBER:
        return lua_isinteger(lua, index) ? ToScript(lua_tointeger(lua, index))
                                         : ToScript(lua_tonumber(lua, index));
      case LUA_TUSERDATA: return Unbox(lua, index);
      case LUA_TFUNCTION: return ReadFunction(lua, index);
      case LUA_TTABLE:
        // One with a metatable is an object of the script's, and keeps its identity.
        if (!lua_getmetatable(lua, index)) return ReadTable(lua, index, depth, values_left);
        lua_pop(lua, 1);
        [[fallthrough]];
      default: return Hold(lua, index);
    }
  }

  static ScriptValue ReadTable(lua_State* lua, int index, int depth, int& values_left) {
    const auto read_top = [&](int offset) {
      return Read(lua, lua_gettop(lua) - offset, depth + 1, values_left);
    };
    ScriptValue::Table table;
    lua_Integer count = 0;
    for (; lua_rawgeti(lua, index, count + 1) != LUA_TNIL; ++count) {
      table.items.push_back(read_top(0));
      lua_pop(lua, 1);
    }
    // The nil that ended the list is the key from which the walk starts.
    for (; lua_next(lua, index); lua_pop(lua, 1)) {
      const lua_Integer position = lua_isinteger(lua, -2) ? lua_tointeger(lua, -2) : 0;
      if (position < 1 || position > count) table.fields.emplace_back(read_top(1), read_top(0));
    }
    return ScriptValue::OfTable(std::move(table));
  }

  // Fills a message as FillMessage fills it from Read's copy of the value, without the copy. A
  // message has no use for the list part of a table, and a list none for the rest.
  class Filler {
   public:
    explicit Filler(lua_State* lua) : lua_(lua) {}

    void Fill(int index, msg_base& message, int depth) {
      if (!IsPlainTable(lua_, index)) {
        return FillMessage(Read(lua_, index, depth, values_left_), message);
      }
      Count(depth);
      luaL_checkstack(lua_, kStackPerLevel, nullptr);
      const auto& type = *message.GetDescriptor();
      const auto& access = *message.GetReflection();
      lua_Integer count = 0;
      while (lua_rawgeti(lua_, index, count + 1) != LUA_TNIL) {
        lua_pop(lua_, 1);
        ++count;
      }
      for (; lua_next(lua_, index); lua_pop(lua_, 1)) {
        const lua_Integer position = lua_isinteger(lua_, -2) ? lua_tointeger(lua_, -2) : 0;
        if (position >= 1 && position <= count) continue;
        const int value = lua_gettop(lua_);
        const Field& field = FieldAt(value - 1, type, message, depth + 1);
        if (field.is_repeated()) {
          FillList(value, field, message, depth + 1);
        } else if (field.message_type()) {
          Fill(value, *access.MutableMessage(&message, &field), depth + 1);
        } else {
          Put(value, field, message, access, depth + 1);
        }
      }
    }

   private:
    using Field = script_detail::MessageField;
    using Reflection = google::protobuf::Reflection;

    void Count(int depth) {
      if (depth > kDeepestTable || --values_left_ < 0) throw ScriptError(kTooLarge);
    }

    void FillList(int index, const Field& field, msg_base& message, int depth) {
      if (!IsPlainTable(lua_, index)) {
        for (const ScriptValue& each : Read(lua_, index, depth, values_left_).AsTable().items) {
          script_detail::WriteField(each, field, message);
        }
        return;
      }
      Count(depth);
      luaL_checkstack(lua_, kStackPerLevel, nullptr);
      const auto& access = *message.GetReflection();
      for (lua_Integer position = 1; lua_rawgeti(lua_, index, position) != LUA_TNIL; ++position) {
        const int item = lua_gettop(lua_);
        if (field.message_type()) {
          Fill(item, *access.AddMessage(&message, &field), depth + 1);
        } else {
          Put(item, field, message, access, depth + 1);
        }
        lua_pop(lua_, 1);
      }
      lua_pop(lua_, 1);
    }

    // Short texts are kept once by the state, so one name is one pointer for as long as the
    // tables that hold it, which the stack holds, are there.
    const Field& FieldAt(int index, const google::protobuf::Descriptor& type,
                         const msg_base& message, int depth) {
      if (lua_type(lua_, index) != LUA_TSTRING) {
        return script_detail::FieldNamed(message, Read(lua_, index, depth, values_left_));
      }
      Count(depth);
      const std::pair key(&type, static_cast<const void*>(lua_tostring(lua_, index)));
      const auto known = fields_.find(key);
      if (known != fields_.end()) return *known->second;
      const Field& field = script_detail::FieldNamed(message, ToScript(TextAt(lua_, index)));
      fields_.emplace(key, &field);
      return field;
    }

    // A number, text or flag, as WriteField writes Read's copy of it.
    void Put(int index, const Field& field, msg_base& message, const Reflection& access,
             int depth) {
      // Each of these says whether the value was of the field's kind, and so set.
      const auto put = [&](auto set, auto add, auto value) {
        Count(depth);
        (access.*(field.is_repeated() ? add : set))(&message, &field, value);
        return true;
      };
      // An integer in the range of T.
      const auto integer = [&]<class T>(std::type_identity<T>, auto set, auto add) {
        return lua_isinteger(lua_, index) && std::in_range<T>(lua_tointeger(lua_, index)) &&
               put(set, add, static_cast<T>(lua_tointeger(lua_, index)));
      };
      const auto number = [&]<class T>(std::type_identity<T>, auto set, auto add) {
        return lua_type(lua_, index) == LUA_TNUMBER &&
               put(set, add, static_cast<T>(lua_tonumber(lua_, index)));
      };
      const auto fits = [&] {
        using R = Reflection;
        switch (field.cpp_type()) {
          case Field::CPPTYPE_INT32:
            return integer(std::type_identity<std::int32_t>{}, &R::SetInt32, &R::AddInt32);
          case Field::CPPTYPE_INT64:
            return integer(std::type_identity<std::int64_t>{}, &R::SetInt64, &R::AddInt64);
          case Field::CPPTYPE_UINT32:
            return integer(std::type_identity<std::uint32_t>{}, &R::SetUInt32, &R::AddUInt32);
          case Field::CPPTYPE_UINT64:
            return integer(std::type_identity<std::uint64_t>{}, &R::SetUInt64, &R::AddUInt64);
          case Field::CPPTYPE_ENUM:
            return integer(std::type_identity<int>{}, &R::SetEnumValue, &R::AddEnumValue);
          case Field::CPPTYPE_DOUBLE:
            return number(std::type_identity<double>{}, &R::SetDouble, &R::AddDouble);
          case Field::CPPTYPE_FLOAT:
            return number(std::type_identity<float>{}, &R::SetFloat, &R::AddFloat);
          case Field::CPPTYPE_BOOL:
            return lua_isboolean(lua_, index) &&
                   put(&R::SetBool, &R::AddBool, lua_toboolean(lua_, index) != 0);
          case Field::CPPTYPE_STRING:
            return lua_type(lua_, index) == LUA_TSTRING &&
                   put(&R::SetString, &R::AddString, std::string(TextAt(lua_, index)));
          case Field::CPPTYPE_MESSAGE: return false;
        }
        return false;
      };
      if (fits()) return;
      // What does not fit fails, or is converted, as the copy would be.
      script_detail::WriteField(Read(lua_, index, depth, values_left_), field, message);
    }

    lua_State* lua_;
    int values_left_ = kMostValues;
    std::map<std::pair<const google::protobuf::Descriptor*, const void*>, const Field*> fields_;
  };

  static ScriptValue ReadFunction(lua_State* lua, int index) {
    Interpreter* interpreter = &Of(lua);
    return ScriptValue(ScriptValue::Function(
        interpreter, LuaCall{interpreter, PinAt(lua, index), lua_topointer(lua, index)}));
  }

 public:
  // A function of the script's, as the client holds it.
  struct LuaCall {
    ScriptValue operator()(const ScriptValue::List& args) const {
      ScriptValue result;
      Protect(*interpreter, [&](lua_State* main) {
        PushPinned(main, *pin);
        for (const ScriptValue& arg : args) Push(main, arg);
        lua_call(main, static_cast<int>(args.size()), 1);
        result = Read(main, -1);
      });
      return result;
    }

    Interpreter* interpreter;
    PinPtr pin;
    // The same for every crossing of one function, and unique while the pin holds it.
    const void* identity;
  };
};

ScriptValue CopyOf(const TableInCall& table) {
  lua_rawgeti(table.lua, LUA_REGISTRYINDEX, table.slot);
  ScriptValue copy = Interpreter::Bridge::Read(table.lua, -1);
  lua_pop(table.lua, 1);
  return copy;
}

void FillMessage(const TableInCall& table, msg_base& message) {
  lua_rawgeti(table.lua, LUA_REGISTRYINDEX, table.slot);
  Interpreter::Bridge::Fill(table.lua, lua_gettop(table.lua), message);
  lua_pop(table.lua, 1);
}

void Interpreter::SpendStep(lua_State* lua) {
  Interpreter& interpreter = Bridge::Of(lua);
  int& steps_left = interpreter.steps_left_;
  if (steps_left > 0 && --steps_left > 0 &&
      std::chrono::steady_clock::now() < interpreter.deadline_) {
    return;
  }
  steps_left = 0;
  interpreter.overran_ = true;
  // From here on every instruction fails, so a script cannot catch this and go on.
  lua_sethook(lua, Bridge::CountStep, LUA_MASKCOUNT, 1);
  luaL_error(lua, "the script ran for too long");
}

Interpreter::Interpreter(BundleEntries sources)
    : sources_(std::move(sources)), state_(lua_newstate(Bridge::Allocate, this)) {
  if (!state_) throw ScriptError("not enough memory");
}

Interpreter::~Interpreter() {
  EndLife();
  lua_close(state_);
}

std::shared_ptr<Interpreter> Interpreter::Create(BundleEntries sources) {
  const std::shared_ptr<Interpreter> interpreter(new Interpreter(std::move(sources)));
  Bridge::Protect(*interpreter, [](lua_State* lua) { Bridge::Open(lua); });
  return interpreter;
}

const void* Interpreter::IdentityOf(const ScriptValue::Function& function) {
  const auto* call = function.Target<Bridge::LuaCall>();
  return call ? call->identity : nullptr;
}

void Interpreter::CollectGarbage() { lua_gc(state_, LUA_GCCOLLECT); }

void Interpreter::Require(std::string_view module) {
  Bridge::Protect(*this, [&](lua_State* lua) {
    lua_getglobal(lua, "require");
    PushText(lua, module);
    lua_call(lua, 1, 0);
  });
}

ScriptValue Interpreter::Find(std::string_view name) {
  ScriptValue found;
  Bridge::Protect(*this, [&](lua_State* lua) {
    PushGlobal(lua, name);
    found = Bridge::Read(lua, -1);
  });
  return found;
}

ScriptValue Interpreter::FindByReference(std::string_view name) {
  ScriptValue found;
  Bridge::Protect(*this, [&](lua_State* lua) {
    PushGlobal(lua, name);
    found = Bridge::Hold(lua, -1);
  });
  return found;
}

ScriptValue Interpreter::Instantiate(std::string_view class_name, std::string_view field,
                                     const ScriptValue& value) {
  ScriptValue object;
  Bridge::Protect(*this, [&](lua_State* lua) {
    lua_newtable(lua);
    Bridge::Push(lua, value);
    lua_setfield(lua, -2, std::string(field).c_str());
    lua_newtable(lua);
    PushGlobal(lua, class_name);
    if (!lua_istable(lua, -1)) throw ScriptError(fmt::format("there is no class {}", class_name));
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
    object = Bridge::Read(lua, -1);
  });
  return object;
}

ScriptValue Interpreter::Member(const ScriptValue& object, std::string_view name) {
  ScriptValue member;
  Bridge::Protect(*this, [&](lua_State* lua) {
    Bridge::Push(lua, object);
    lua_getfield(lua, -1, std::string(name).c_str());
    member = Bridge::Read(lua, -1);
  });
  return member;
}
