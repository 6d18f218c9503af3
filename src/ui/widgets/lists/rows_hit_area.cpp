/*
 * Tests a pointer, in canvas space, against the one rectangle that encloses the list's active
 * rows.
 */
#include "ui/widgets/lists/rows_hit_area.h"

#include <glm/common.hpp>

#include "engine/controls/virtual_list.h"

bool RowsHitArea::IsHitAt(Vec2 point) const {
  const VirtualList* list = GetNode().Peek<VirtualList>();
  if (!list || !Graphic::IsHitAt(point)) return false;
  const Vec2 on_canvas = GetNode().ToCanvas().Apply(point);
  Rect rows;
  bool any = false;
  for (const VirtualList::Row& row : list->Rows()) {
    if (!row.node || !row.node->IsActiveInTree()) continue;
    const Rect each = row.node->CanvasRect();
    // The first row replaces the empty rectangle, whose own corners would otherwise count as part
    // of the area.
    rows = any ? Rect{glm::min(rows.min, each.min), glm::max(rows.max, each.max)} : each;
    any = true;
  }
  return any && rows.Contains(on_canvas);
}
