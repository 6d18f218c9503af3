// Operations on nodes that tolerate an empty handle.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

class Dropdown;
class Template;

struct CanvasUIHelper {
  // An instance or a copy of `source`, in the middle of `parent` and on its layer. An empty source
  // gives a bare node.
  static Ref<Node> AddChild(Ref<Node> parent, const std::shared_ptr<Template>& source,
                            bool reset_scale = true);
  static Ref<Node> AddChild(Ref<Node> parent, Ref<Node> source, bool reset_scale = true);
  // The new node's T. A missing one is reported, and the node stays.
  template <class T, class Source>
  static Ref<T> AddChild(Ref<Node> parent, const Source& source, bool reset_scale = true) {
    const Ref<T> component = AddChild(parent, source, reset_scale)->template Get<T>();
    if (!component) ReportMissing(typeid(T));
    return component;
  }

  // The names from the top down, joined by backslashes and by slashes.
  static std::string GetHierarchy(Ref<Node> node);
  static std::string GetSceneObjectPath(Ref<Node> node) { return node ? node->Path() : ""; }
  static Ref<Node> GetRoot(Ref<Node> node);
  static bool IsChild(Ref<Node> parent, Ref<Node> child) {
    return parent && child && child->IsWithin(*parent);
  }
  template <class T>
  static Ref<T> FindInParents(Ref<Node> node) {
    return node ? node->GetInParents<T>() : nullptr;
  }

  // The T of the node and of each node below it, parents first, one to a node.
  template <class T>
  static std::vector<Ref<T>> GetComponents(Ref<Node> node) {
    std::vector<Ref<T>> found;
    if (node)
      node->Walk([&](Node& each) {
        if (const Ref<T> component = each.Get<T>()) found.push_back(component);
      });
    return found;
  }

  // The node and every node below it, or only those below it.
  static void SetLayer(Ref<Node> node, int layer);
  static void SetChildLayer(Ref<Node> node, int layer);

  // Gives the node a canvas of its own that sorts at `order`.
  static void SetCanvasOrderInLayer(Ref<Node> node, int order);
  static void SetDropdownAction(Ref<Dropdown> dropdown, Callback<void(int)> action);
  static void SetGameActive(Ref<Node> node, bool active);
  static void Destroy(Ref<Node> node);
  // The node is dead at once and its memory goes at the end of the frame, as with Destroy.
  static void DestroyImmediate(Ref<Node> node) { Destroy(node); }

 private:
  static void ReportMissing(const std::type_info& type);
};
