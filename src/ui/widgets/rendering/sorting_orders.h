// Components that move effects and canvases in the drawing order.
#pragma once

#include <utility>
#include <vector>

#include "engine/scene/node.h"

class Canvas;

// Gives the effect on its node the order from which ChangeRendererSortingOrderScript counts.
class SortingOrderScript final : public Component {
 public:
  void Describe(Fields& fields) override;

  int SortingOrder = 0;
};

// Shifts the canvases at and below its node.
class UIChangeRendererSortingOrderScript : public Component {
 public:
  // Records their present orders. Until then AddOrder changes nothing.
  virtual void Init();
  // Counts from the recorded orders, so calls do not add up.
  void AddOrder(int order);
  static void AddOrder(Node& target, int order) {
    target.GetOrAdd<UIChangeRendererSortingOrderScript>()->AddOrder(order);
  }

 protected:
  std::vector<std::pair<Ref<Canvas>, int>> base_orders_;
};

// Shifts the effects and skeletal bodies too.
class ChangeRendererSortingOrderScript final : public UIChangeRendererSortingOrderScript {
 public:
  void Init() override;
  using UIChangeRendererSortingOrderScript::AddOrder;
  static void AddOrder(Node& target, int order) {
    target.GetOrAdd<ChangeRendererSortingOrderScript>()->AddOrder(order);
  }
};

// Keeps its subtree one order in front of another node, or one behind it.
class RenderQueueModifier final : public Component {
 public:
  enum class RenderType { FRONT, BACK };

  void Describe(Fields& fields) override;

  Ref<Node> m_target;
  RenderType m_type = RenderType::FRONT;

 private:
  void OnFixedUpdate() override;
};
