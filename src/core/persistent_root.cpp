/*
 * Builds one node with its script on first use, held by a service, and passes the engine's focus
 * changes on to the script's own OnFocus signal.
 */
#include "core/persistent_root.h"

#include "engine/base/service.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace {

struct PersistentRoot {
  Ref<PersistentRootScript> script = Node::Create("PersistentRoot")->Add<PersistentRootScript>();
};

}  // namespace

Ref<PersistentRootScript> PersistentRootScript::Instance() {
  return Service<PersistentRoot>().script;
}

void PersistentRootScript::OnCreate() {
  Service<Engine>().on_focus.Add(this, [this](bool has_focus) { OnFocus.Emit(has_focus); });
}
