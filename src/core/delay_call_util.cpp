/*
 * Returns the existing instance, or adds one to the persistent root; null without that root.
 */
#include "core/delay_call_util.h"

#include "core/persistent_root.h"
#include "engine/scene/node.h"

Ref<DelayCallUtil> DelayCallUtil::Inst() {
  if (const auto existing = Instance()) return existing;
  const auto root = PersistentRootScript::Instance();
  return root ? root->GetNode().Add<DelayCallUtil>() : nullptr;
}
