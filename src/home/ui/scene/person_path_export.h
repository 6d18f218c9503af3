// An author's tool for the walkers of the home scene: its active children "Path_<id>" are the
// paths, theirs the points in walking order. Its buttons put the point and path tables on the
// clipboard, and a red line joins the points of each path while it is in the scene.
#pragma once

#include "util/path_table_export.h"

class LineDrawer;

class PersonPathExport final : public PathTableExport {
 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  Ref<LineDrawer> lines_;
};
