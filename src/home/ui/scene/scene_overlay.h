// Bars, balloons and flying icons lie over the scene and not in it, so the zoom leaves their size.
#pragma once

#include <vector>

#include "engine/scene/node.h"

struct SceneOverlay {
  static Ref<Node> Bars();
  static Ref<Node> Balloons();
  static Ref<Node> Flights();
};

// How much larger the home view now shows the scene than at a zoom of 1.
float SceneZoom();

// Keeps its node over a node of the scene, and goes with that one.
class SceneFollower final : public Component {
 public:
  // `offset` is in world units; with `zooms`, at a zoom of 1. With `keeps_in_view`, a follower
  // whose target stands on the screen is moved sideways so that all of it stays there.
  static void Attach(Node& follower, Ref<Node> target, Vec2 offset, bool zooms,
                     bool keeps_in_view = false);
  // Where it meets one of `others` that is shown, it moves up or down, the shorter way, to where it
  // meets none of them; those gone or hidden are passed over. A later call replaces the list.
  static void KeepClearOf(Node& follower, std::vector<Ref<Node>> others);
  // Those that keep clear of others keep clear of `nodes` too, each while it is shown, as the
  // selected building's name and its ring's buttons; a later call replaces them.
  static void KeepAllClearOf(std::vector<Ref<Node>> nodes);
  // How far up or down, in canvas units, `node` moves to meet none of those that are shown, as
  // they move: 0 where it meets none. For a count-down that stands in the scene and is no follower.
  static float ShiftOffWhatAllKeepClearOf(Node& node);

 private:
  void OnLateUpdate() override;

  Ref<Node> target_;
  std::vector<Ref<Node>> clear_of_;
  bool keeps_clear_ = false;
  Vec2 offset_{};
  bool zooms_ = false;
  bool keeps_in_view_ = false;
};
