// How the client calls the script layer, and lets it stand in for a method:
//
//   const bool shown = CallScript("Hot_Project.HotMessageQueueManager.MessageTip", type).IsTrue();
//
//   if (RunSlot("ShopModel.Refresh", id)) return;
//   if (const auto price = RunSlot("ShopModel.Price", id)) return FromScript<int>(*price);
//   RunSlot("QuestMapModel.SetMineWarQuestPoint");  // a method without a body of its own
//
// Without a layer these do nothing. expose.h is the other direction.
#pragma once

#include <optional>
#include <string_view>

#include "script/script_convert.h"

// Releases the running layer, if any, and starts the one that is on the device now. A layer that
// cannot be loaded is logged, and the client goes on without one.
void ReadHotFix();

namespace script_detail {
ScriptValue Call(std::string_view entry, const ScriptValue::List& args);
bool IsReplaced(std::string_view method);
std::optional<ScriptValue> RunReplacement(std::string_view method, const ScriptValue::List& args);
}  // namespace script_detail

// Nil when the layer has no such function, or when it fails, which is logged.
template <class... Args>
ScriptValue CallScript(std::string_view entry, const Args&... args) {
  return script_detail::Call(entry, {ToScript(args)...});
}

// Whether the layer stands in for "Class.Method", so that a control that only it serves may show.
inline bool HasSlot(std::string_view method) { return script_detail::IsReplaced(method); }

// The result of the layer's replacement for "Class.Method". Nothing when the method's own body is
// to run: there is no replacement, it failed, or it is itself the caller.
template <class... Args>
std::optional<ScriptValue> RunSlot(std::string_view method, const Args&... args) {
  if (!script_detail::IsReplaced(method)) return std::nullopt;
  return script_detail::RunReplacement(method, {ToScript(args)...});
}
