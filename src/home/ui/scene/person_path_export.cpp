/*
 * Turns the children of its node into a table of paths once, in OnCreate, and redraws that table
 * as red segments on every update. OnUpdate relies on both the table and the line drawer that
 * OnCreate sets up.
 */
#include "home/ui/scene/person_path_export.h"

#include "core/log_util.h"
#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "script/hot_fix.h"
#include "ui/widgets/rendering/line_drawer.h"

namespace {

constexpr std::string_view kPathPrefix = "Path_";

std::vector<Ref<Node>> ActiveChildren(const Node& node) {
  std::vector<Ref<Node>> active;
  for (const Ref<Node>& child : node.Children()) {
    if (child->IsActive()) active.push_back(child);
  }
  return active;
}

}  // namespace

void PersonPathExport::OnCreate() {
  HOTFIX(this);
  for (const Ref<Node>& path : ActiveChildren(GetNode())) {
    std::string_view name = path->Name();
    // "Path_12" gives id 12; a plain "12" does too, as the prefix may be absent.
    if (name.starts_with(kPathPrefix)) name.remove_prefix(kPathPrefix.size());
    const std::optional<int> id = ParseNumber<int>(name);
    if (!id) {
      LogUtil::LogError(Format("路径命名错误,name={0}", path->Name()));
    } else if (pathPointDict.contains(*id)) {
      // The first path with an id keeps it; a later one is logged and left out.
      LogUtil::LogError(Format("路径Id重复,id={0}", *id));
    } else {
      pathPointDict[*id] = ActiveChildren(*path);
    }
  }
  lines_ = GetNode().GetOrAdd<LineDrawer>();
  lines_->SetColor(kRed);
}

void PersonPathExport::OnStart() {
  HOTFIX(this);
  AddTools();
}

void PersonPathExport::OnUpdate() {
  HOTFIX(this);
  std::vector<Vec2> segments;
  for (const auto& [id, points] : pathPointDict) {
    // Points A, B and C give the pairs A-B and B-C, four vertices; a path of one point or none
    // gives nothing.
    for (size_t i = 1; i < points.size(); ++i) {
      if (!points[i - 1] || !points[i]) continue;
      segments.push_back(GetNode().FromCanvas(points[i - 1]->CanvasPosition()));
      segments.push_back(GetNode().FromCanvas(points[i]->CanvasPosition()));
    }
  }
  lines_->SetVertices(std::move(segments));
}
