// An author's tool: turns the waypoints of the sound area placed in a scene into two tables.
#pragma once

#include "util/path_table_export.h"

class SoundLandExport final : public PathTableExport {
 public:
  // What an author may note about a waypoint; the tables leave it out.
  struct SoundPoint {
    int pointId = 0;
    Ref<Node> transform;
    float radius = 0;
    int soundId = 0;  // an audio row
  };

  // In a template, "Paths" holds a node for each path, named by its number, with the waypoints as
  // its children.
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;

  Ref<Node> paths_;
};

// The name lists of the sound area; they hold nothing.
struct SoundNames {};
struct MusicNames {};
