// Finding and making small parts of the interface.
#pragma once

#include <string_view>

#include "engine/base/type_name.h"
#include "engine/scene/node.h"

struct SceneObjectUtil {
  // A name with a slash is a path below `root`; any other is searched depth first, `root` included.
  static Ref<Node> FindChild(Ref<Node> root, std::string_view name);
  template <class T>
  static Ref<T> FindChildComponent(Ref<Node> root, std::string_view name) {
    const Ref<Node> child = FindChild(root, name);
    return child ? child->Get<T>() : nullptr;
  }
  template <class T>
  static Ref<T> FindChildComponentByPath(Ref<Node> parent, std::string_view path) {
    const Ref<Node> child = parent ? parent->FindPath(path) : nullptr;
    return child ? child->Get<T>() : nullptr;
  }
  static Ref<Node> GetChildAtIndex(Ref<Node> parent, int index);

  static void CopyTransform(const Node& from, Node& to);

  // A new node that carries a T and is named after it.
  template <class T>
  static Ref<T> AddUi(Ref<Node> parent, Vec2 position, Vec2 size) {
    const Ref<Node> node = Node::Create(TypeName(typeid(T)), parent);
    node->SetSize(size);
    node->SetLocalPosition(position);
    return node->Add<T>();
  }

  // A black sheet over the whole of `parent`. One that is there already is given as it is.
  static Ref<Node> AddModalBlocker(Ref<Node> parent, Action on_click, float alpha);

  // Lets go of the subtree's sprites and materials at once, where Node::Destroy waits for the end
  // of the frame; with `clear_res` the assets that nothing holds any more are let go as well.
  static void DestroyObject(Ref<Node> node, bool clear_res = false);
  // Notes an empty handle, runs `action` either way, and is always true.
  static bool CheckIsNotNull(const Ref<Node>& node, const Action& action = nullptr);
};
