#include "hotupdate/script_lives.h"

#include <map>
#include <memory>

#include "hotupdate/interpreter.h"
#include "hotupdate/script_layer.h"

namespace {

std::map<const void*, std::unique_ptr<Scope>>& Lives() {
  static std::map<const void*, std::unique_ptr<Scope>> lives;
  return lives;
}

}  // namespace

Owner LifeOf(const ScriptValue::Function& function) {
  const void* identity = Interpreter::IdentityOf(function);
  if (!identity) return function.GetOwner();
  std::unique_ptr<Scope>& life = Lives()[identity];
  if (!life) {
    life = std::make_unique<Scope>();
    ScriptLayer::Instance().OnRelease([identity] { Lives().erase(identity); });
  }
  return Owner(*life);
}

std::optional<Owner> FindLifeOf(const ScriptValue::Function& function) {
  const void* identity = Interpreter::IdentityOf(function);
  if (!identity) return function.GetOwner();
  const auto life = Lives().find(identity);
  if (life == Lives().end()) return std::nullopt;
  return Owner(*life->second);
}
