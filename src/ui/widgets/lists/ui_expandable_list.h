// Opens the scroll view at or below its node from nothing towards one side, and closes it again.
// The view's content is a Grid. It starts closed.
#pragma once

#include "engine/animation/tween.h"
#include "engine/graphics/sprite.h"
#include "engine/layout/layout.h"

class Grid;
class ScrollView;

class UIExpandableList final : public Component {
 public:
  enum class Direction { Left, Right, Up, Down };
  // The open size: the template's, that of the items, or that of the container.
  enum class Constraint { Fixed, Adaptive, Contain };

  // Both start from the present size. Without a positive time they keep the last one.
  void Expand(float time = 0, Action on_finish = nullptr);
  void Contract(float time = 0, Action on_finish = nullptr);
  void ResetToMin() { SetSize(0); }
  void ResetToMax() { SetSize(GetMaxSize()); }

  bool IsExpanding() const { return move_.IsActive() && m_sizeTo > m_sizeFrom; }
  bool IsContracting() const { return move_.IsActive() && m_sizeTo < m_sizeFrom; }
  bool IsExpanded() const;

  // Along the axis on which it opens.
  float GetCurSize() const;
  float GetMaxSize() const;
  float GetInitSize() const { return m_initSize[OpeningAxis()]; }
  float GetAdaptiveSize() const;
  float GetContainerSize() const;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void AlignGrid();
  void MoveTo(float size, float time, Action on_finish);
  void SetSize(float size);
  int CellsAlongAxis() const;
  Axis OpeningAxis() const;

  Direction m_direction = Direction::Left;
  Constraint m_constraint = Constraint::Fixed;
  bool m_ignoreTimeScale = false;
  float m_duration = 1;
  Ref<Node> m_container;
  Insets m_boundary;  // Where the fixed edge lies, and how much of the container stays free.

  Ref<ScrollView> m_scrollRect;
  Ref<Grid> m_gridLayout;
  Vec2 m_initSize{};
  float m_sizeFrom = 0;
  float m_sizeTo = 0;
  Tween move_;
};
