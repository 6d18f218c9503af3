// One Lua state with the client's exports in it. It reaches no file, process or native library, and
// its memory and the length of each call are bounded. Main thread only. Failures throw ScriptError.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/storage/bundle.h"
#include "protocol/messages_fwd.h"
#include "script/script_value.h"

struct lua_State;
struct TableInCall;

class Interpreter final : public Object, public std::enable_shared_from_this<Interpreter> {
 public:
  // `sources` is all that `require` can find: "menu.bar" is the entry "menu/bar.lua".
  static std::shared_ptr<Interpreter> Create(BundleEntries sources);
  ~Interpreter() override;

  void Require(std::string_view module);

  // The global at a dotted name; nil when any part of it is missing.
  ScriptValue Find(std::string_view name);
  // The same as a handle, for what only goes back to a script: a table is not copied.
  ScriptValue FindByReference(std::string_view name);
  // A new object that inherits from the class of that name, with `value` as its `field`.
  ScriptValue Instantiate(std::string_view class_name, std::string_view field,
                          const ScriptValue& value);
  // Of an object that Instantiate gave.
  ScriptValue Member(const ScriptValue& object, std::string_view name);

  // `overran` runs when a call from the client has ended for running out of its steps or time.
  void OnOverrun(std::function<void()> overran) { on_overrun_ = std::move(overran); }

  // The bytes that the state holds, garbage included.
  std::size_t MemoryUsed() const { return memory_used_; }
  // Frees the garbage now, which the state's collector would otherwise come to in its own time.
  void CollectGarbage();

  // What tells one of the script's functions from another, however often it has crossed; null
  // for a function of the client's.
  static const void* IdentityOf(const ScriptValue::Function& function);

  // Spends one step of the running call's budget; raises a Lua error when none is left.
  static void SpendStep(lua_State* lua);

 private:
  class Bridge;
  friend ScriptValue CopyOf(const TableInCall& table);
  friend void FillMessage(const TableInCall& table, msg_base& message);

  explicit Interpreter(BundleEntries sources);

  BundleEntries sources_;
  std::size_t memory_used_ = 0;
  int call_depth_ = 0;
  int steps_left_ = 0;
  std::chrono::steady_clock::time_point deadline_;
  bool overran_ = false;
  std::function<void()> on_overrun_;
  lua_State* state_;
};
