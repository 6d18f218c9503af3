// The still bodies that the shop's cells and windows stand on their pictures: a gift bag's
// model, the VIP's pet. Each replaces what the holder showed before.
#pragma once

#include <functional>
#include <string>

#include "engine/base/callback.h"
#include "engine/scene/node.h"

class RecordUnloadAssetsTable;
class SkeletonBody;

struct BodyPlacement {
  float scale = 1;
  Vec2 position{0, 0};
  // Frozen bodies stand still; the others loop this animation.
  std::string animation;
};

// `then` gets the body once it has arrived; nothing arrives for a missing asset or a holder that is
// gone.
void ShowBody(const Ref<Node>& holder, const std::string& name, Owner owner,
              RecordUnloadAssetsTable& unload, BodyPlacement placement,
              std::function<void(const Ref<SkeletonBody>&)> then = nullptr);
