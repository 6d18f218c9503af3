/*
 * Turns pathPointDict into tab-separated rows and passes them to Publish, which copies them to the
 * clipboard or logs an error when there are none. Both tables number waypoints through WaypointId,
 * so the ids in a path's row match those of the point rows.
 */
#include "util/path_table_export.h"

#include "core/debug_overlay.h"
#include "core/log_util.h"
#include "engine/base/service.h"
#include "engine/system/desktop.h"

namespace {

// Path 3, index 7 gives 307. Ids stay distinct while no path has more than 100 waypoints.
int64_t WaypointId(int path, size_t index) { return path * int64_t{100} + index; }

void Publish(std::string table) {
  table.empty() ? LogUtil::LogError("没有数据.") : PathTableExport::Copy(std::move(table));
}

}  // namespace

void PathTableExport::GeneratePoint() {
  std::string table;
  for (const auto& [path, points] : pathPointDict) {
    for (size_t i = 0; i < points.size(); ++i) {
      const Vec2 position = points[i]->LocalPosition();
      table += Format("{0}\t{1}\t{2}\t\r\n", WaypointId(path, i), position.x, position.y);
    }
  }
  Publish(std::move(table));
}

void PathTableExport::GeneratePath() {
  std::string table;
  for (const auto& [path, points] : pathPointDict) {
    // Stays 0 when no waypoint is named "Playstart"; with several, the last one counts.
    size_t start = 0;
    std::string ids;
    for (size_t i = 0; i < points.size(); ++i) {
      if (points[i]->Name() == "Playstart") start = i;
      ids += (i > 0 ? "," : "") + std::to_string(WaypointId(path, i));
    }
    table += Format("{0}\t{1}\t{2}\t\r\n", path, start, ids);
  }
  Publish(std::move(table));
}

void PathTableExport::Copy(std::string data) {
  Service<Desktop>().SetClipboardText(std::move(data));
  LogUtil::LogInfo("拷贝数据成功.");
}

void PathTableExport::AddTools() {
  const DebugOverlay overlay(GetNode());
  overlay.AddButton("生成路点", {0, 50}, {230, 80}, {this, &PathTableExport::GeneratePoint});
  overlay.AddButton("生成路径", {0, 150}, {230, 80}, {this, &PathTableExport::GeneratePath});
}
