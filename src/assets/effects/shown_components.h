// The parts of an effect that are switched on.
#pragma once

#include <vector>

#include "engine/scene/node.h"

// The components of class T at or below `root`, leaving out inactive branches. Whether `root`
// itself is active does not matter, so a pooled copy can be prepared before it is shown.
template <class T>
std::vector<Ref<T>> ShownComponents(Node& root) {
  std::vector<Ref<T>> found = root.GetAllInChildren<T>();
  std::erase_if(found, [&root](const Ref<T>& component) {
    const Node* node = &component->GetNode();
    while (node != &root && node->IsActive()) node = node->PeekParent();
    return node != &root;
  });
  return found;
}
