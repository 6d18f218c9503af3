// Curves and named events that the ClipPlayer on the same node can play:
//
//   <AnimationClip id="pop" tracks="scale=0:0 0.3:1:out-back, Glow.alpha=0:1 0.6:0"
//                  events="0.6:OnPopped"/>
//
// A track is `[descendant.]property=keys`. The properties are x, y, scale, scale-x, scale-y,
// rotation, width, height, alpha, fill, active, or any float field of a component on that node.
// An event is `time:name` or `time:name:argument`.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/base/callback.h"
#include "engine/scene/node.h"

struct ClipTrack {
  // What writes the property below `root`. Throws when there is no such node or property.
  Callback<void(float)> Bind(Node& root) const;

  std::string target;  // Empty for the player's own node.
  std::string property;
  Curve curve;
};

struct ClipEvent {
  float time = 0;
  std::string name;
  std::string argument;
};

bool ParseField(std::string_view text, ClipTrack& track);
bool ParseField(std::string_view text, ClipEvent& event);

class AnimationClip final : public Component {
 public:
  // To the last key or event, or `length` if that is later.
  float Length() const;

  void Describe(Fields& fields) override;

  std::string id;
  std::vector<ClipTrack> tracks;
  std::vector<ClipEvent> events;
  float length = 0;
  bool loop = false;
};
