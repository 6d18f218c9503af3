// A mask that cuts particle effects off too. The engine's clip does that by itself, wherever the
// effects move; effects whose material reads a clip range ("_MinX", "_MaxX", "_MinY", "_MaxY") are
// also given the mask's rectangle, between the markers "leftBottom" and "rightTop" at its corners.
#pragma once

#include "engine/graphics/canvas.h"

class UIMask final : public RectClip {
 public:
  // The rectangle is written into the effects at the end of the frame; lists call this once they
  // have filled or scrolled their items.
  void RefreshRange() { m_bDirty = true; }
  // Opens the range of every effect below, as lists do when they close.
  void ClearRange();

  void Describe(Fields& fields) override;

 private:
  void OnRectChanged() override { RefreshRange(); }
  void OnLateUpdate() override;
  void WriteRange(Vec2 min, Vec2 max);

  Ref<Node> leftBottom, rightTop;
  bool m_bDirty = true;
};
