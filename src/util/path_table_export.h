// What the authors' tools that turn waypoints placed in a scene into data tables share: two
// tab-separated tables on the clipboard, ready to paste into the point and path tables.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"

class PathTableExport : public Component {
 public:
  // A line for each waypoint: its id (path x 100 + index), x and y.
  void GeneratePoint();
  // A line for each path: its number, the index of its "Playstart" and its waypoints' ids.
  void GeneratePath();
  static void Copy(std::string data);

  // The waypoints of each path, in walking order.
  std::map<int, std::vector<Ref<Node>>> pathPointDict;

 protected:
  // The two buttons that make the tables, over the game.
  void AddTools();
};
