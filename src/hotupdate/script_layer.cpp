#include "hotupdate/script_layer.h"

#include <algorithm>

#include "core/thread_run.h"
#include "engine/base/guard.h"
#include "engine/base/log.h"
#include "hotupdate/interpreter.h"
#include "hotupdate/message_adapter.h"
#include "hotupdate/script.h"
#include "hotupdate/script_bundle.h"
#include "hotupdate/view_adapters.h"
#include "protocol/catalogue.h"
#include "script/hot_fix.h"
#include "ui/framework/message_queue_manager.h"

namespace {

constexpr std::string_view kMainModule = "main";

// Without the namespace, which for a window can only be the unnamed one.
std::string ClassName(const UIView& view) {
  const std::string name = TypeName(typeid(view));
  return name.starts_with('(') ? name.substr(name.find("::") + 2) : name;
}

}  // namespace

std::optional<ScriptValue> RunningOverrides::Run(const void* object, std::string_view operation,
                                                 FunctionRef<ScriptValue()> body) {
  if (std::ranges::count(running_, std::pair(object, operation)) > 0) return std::nullopt;
  running_.emplace_back(object, operation);
  struct Finish {
    ~Finish() { overrides.running_.pop_back(); }
    RunningOverrides& overrides;
  } const finish{*this};
  return body();
}

// The replacements outlive no layer.
ScriptLayer::~ScriptLayer() { hot_fix::Slots::Get().Clear(); }

void ScriptLayer::Start() {
  // One that fails is set aside, and then the next that the device holds is tried.
  for (int attempt = 0; attempt < 2 && !IsRunning(); ++attempt) {
    ScriptBundle bundle;
    if (!Guarded("loading the script layer", [&] { bundle = ReadScriptBundle(); })) return;
    BundleEntries sources;
    if (Guarded("unpacking the script layer", [&] { sources = bundle.Unpack(); })) {
      StartFrom(std::move(sources), bundle.digest);
    }
    if (!IsRunning()) SetAside(bundle.digest);
  }
}

void ScriptLayer::Start(BundleEntries sources) { StartFrom(std::move(sources), ""); }

void ScriptLayer::StartFrom(BundleEntries sources, const std::string& digest) {
  if (IsRunning()) return;
  digest_ = digest;
  booting_ = true;
  const bool started = Guarded("starting the script layer", [&] { Boot(std::move(sources)); });
  booting_ = false;
  if (!started) Release();
}

void ScriptLayer::SetAside(const std::string& digest) {
  if (digest.empty()) return;
  LogError("The script layer is set aside until an update brings another one");
  Guarded("setting the script layer aside", [&] { SetScriptBundleAside(digest); });
}

void ScriptLayer::Overran() {
  // Released in the next frame, since the call that overran may still be on the stack.
  const std::weak_ptr<Interpreter> overran = interpreter_;
  SetAside(digest_);
  ThreadRun::QueueOnMainThread({Owner::Forever(), [this, overran] {
                                  if (!overran.expired() && overran.lock() == interpreter_) {
                                    Release();
                                  }
                                }});
}

void ScriptLayer::Boot(BundleEntries sources) {
  interpreter_ = Interpreter::Create(std::move(sources));
  interpreter_->OnOverrun([this] {
    if (!booting_) Overran();
  });
  interpreter_->Require(kMainModule);

  using Names = std::vector<std::string>;
  const auto fixes = FromScript<Names>(Call("hot.hotApp.GetTypeNeedFixed"));
  for (const std::string& type : fixes) InstallReplacements(type);
  for (const std::string& type : fixes) {
    if (interpreter_->Find(type + ".auto_init").IsTrue()) Call(type + ".Init");
  }
  Call("hot.hotApp.Init");
  for (const std::string& module : FromScript<Names>(Call("hot.hotApp.GetPreWarmType"))) {
    interpreter_->Require(module);
  }
  MessageQueueManager::Instance().InitGiftList();
}

void ScriptLayer::InstallReplacements(const std::string& type) {
  const ScriptValue replaces = interpreter_->Find(type + ".replaces");
  if (replaces.IsNil()) throw ScriptError(type + " has no table `replaces`");
  for (const auto& [target, function] : replaces.AsTable().fields) {
    Install(target.Text(), function.AsFunction());
  }
}

void ScriptLayer::Install(const std::string& target, ScriptValue::Function replacement) {
  if (target.find('.') != std::string::npos) {
    hot_fix::Slots::Get().Install(target, std::move(replacement));
    return;
  }
  const int id = MessageKindNamed(target).id;
  IMessageHandler::Replace(id, {replacement.GetOwner(), [replacement](const msg_base& message) {
                                  // False hands the message on to the client's own handler.
                                  const ScriptValue result = replacement({MessageForCall(message)});
                                  return result.IsNil() || result.IsTrue();
                                }});
}

void ScriptLayer::Release() {
  while (!undo_.empty()) {
    const std::function<void()> undo = std::move(undo_.back());
    undo_.pop_back();
    Guarded("releasing the script layer", undo);
  }
  hot_fix::Slots::Get().Clear();
  interpreter_.reset();
}

Interpreter& ScriptLayer::GetInterpreter() const {
  if (!interpreter_) throw ScriptError("no script layer is running");
  return *interpreter_;
}

ScriptValue ScriptLayer::Call(std::string_view entry, const ScriptValue::List& args) {
  const ScriptValue function = interpreter_ ? interpreter_->Find(entry) : ScriptValue();
  return function.IsNil() ? function : function.AsFunction()(args);
}

bool ScriptLayer::IsReplaced(std::string_view method) const {
  return hot_fix::Slots::Get().Find(method) != nullptr;
}

std::optional<ScriptValue> ScriptLayer::RunReplacement(std::string_view method,
                                                       const ScriptValue::List& args,
                                                       const void* object) {
  const ScriptValue::Function* replacement = hot_fix::Slots::Get().Find(method);
  if (replacement == nullptr) return std::nullopt;
  return hot_fix::Slots::Get().Run(object, method, *replacement, args);
}

bool ScriptLayer::ReplaceHook(UIView& view, ViewHook hook) {
  if (!hot_fix::Active()) return false;
  const std::string method = fmt::format("{}.{}", ClassName(view), NameOf(hook));
  return IsReplaced(method) &&
         RunReplacement(method, {ToScript(view)}, static_cast<const Object*>(&view));
}

void ReadHotFix() {
  ScriptLayer::Instance().Release();
  ScriptLayer::Instance().Start();
}

ScriptValue script_detail::Call(std::string_view entry, const ScriptValue::List& args) {
  ScriptValue result;
  Guarded(entry, [&] { result = ScriptLayer::Instance().Call(entry, args); });
  return result;
}

bool script_detail::IsReplaced(std::string_view method) {
  const ScriptLayer* layer = FindService<ScriptLayer>();
  return layer && layer->IsReplaced(method);
}

std::optional<ScriptValue> script_detail::RunReplacement(std::string_view method,
                                                         const ScriptValue::List& args) {
  std::optional<ScriptValue> result;
  Guarded(method, [&] { result = ScriptLayer::Instance().RunReplacement(method, args); });
  return result;
}
