// An author's tool: turns waypoints placed in a scene into two tab-separated tables on the
// clipboard, ready to paste into a data table.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"

class SoundLandExport final : public Component {
 public:
  // What an author may note about a waypoint; the tables leave it out.
  struct SoundPoint {
    int pointId = 0;
    Ref<Node> transform;
    float radius = 0;
    int soundId = 0;  // an audio row
  };

  // A line for each waypoint: its id (path x 100 + index), x and y.
  void GeneratePoint();
  // A line for each path: its number, the index of its "Playstart" and its waypoints' ids.
  void GeneratePath();
  static void Copy(std::string data);

  // In a template, "Paths" holds a node for each path, named by its number, with the waypoints as
  // its children.
  void Describe(Fields& fields) override;

  std::map<int, std::vector<Ref<Node>>> pathPointDict;

 private:
  void OnStart() override;

  Ref<Node> paths_;
};

// The name lists of the sound area; they hold nothing.
struct SoundNames {};
struct MusicNames {};
