// The script layer that is running: its interpreter, and what it has installed in the client.
// Features need only script.h and expose.h.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/base/strings.h"
#include "engine/storage/bundle.h"
#include "script/script_value.h"

class Interpreter;
class UIView;
enum class ViewHook;

// Tells a script's call of the operation that it overrides from a fresh call. It is kept for each
// object, so an override may open another view of its own class.
class RunningOverrides {
 public:
  // Nothing, without running `body`, when this operation of this object is under way already.
  std::optional<ScriptValue> Run(const void* object, std::string_view operation,
                                 FunctionRef<ScriptValue()> body);

 private:
  std::vector<std::pair<const void*, std::string_view>> running_;
};

class ScriptLayer final : public SimpleSingleton<ScriptLayer> {
 public:
  ScriptLayer() = default;
  ~ScriptLayer() override;

  // Both do nothing while a layer runs. A failure is logged and leaves the client without one.
  // The first starts the bundle on the device; one that fails to start, or that later holds the
  // game past a call's budget, is set aside until an update brings another.
  void Start();
  void Start(BundleEntries sources);
  // Takes back everything that the layer installed.
  void Release();

  bool IsRunning() const { return interpreter_ != nullptr; }
  // Throws ScriptError when no layer runs.
  Interpreter& GetInterpreter() const;
  // `undo` runs at the next Release, the latest first.
  void OnRelease(std::function<void()> undo) { undo_.push_back(std::move(undo)); }

  // Nil when there is no such function. Throws ScriptError.
  ScriptValue Call(std::string_view entry, const ScriptValue::List& args = {});

  bool IsReplaced(std::string_view method) const;
  // Nothing when the method's own body is to run. Throws ScriptError.
  std::optional<ScriptValue> RunReplacement(std::string_view method, const ScriptValue::List& args,
                                            const void* object = nullptr);
  bool ReplaceHook(UIView& view, ViewHook hook);

  RunningOverrides& Overrides() { return overrides_; }

 private:
  void StartFrom(BundleEntries sources, const std::string& digest);
  void Boot(BundleEntries sources);
  void SetAside(const std::string& digest);
  void Overran();
  void InstallReplacements(const std::string& type);
  void Install(const std::string& target, ScriptValue::Function replacement);

  std::shared_ptr<Interpreter> interpreter_;
  // Of the bundle that the running layer came from; empty for sources given directly.
  std::string digest_;
  bool booting_ = false;
  RunningOverrides overrides_;
  std::vector<std::function<void()>> undo_;
};
