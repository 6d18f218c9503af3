// Plays the AnimationClips on its node, one at a time. Hiding the node stops it.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/base/signal.h"

// For components that act on the events of the clips played on their node.
class ClipEventHandler {
 public:
  virtual void OnClipEvent(const ClipEvent& event) = 0;

 protected:
  ~ClipEventHandler() = default;
};

class ClipPlayer : public Component {
 public:
  // The first is the default clip.
  std::vector<Ref<AnimationClip>> Clips() const;
  // Empty for an unknown id; the default clip for an empty one.
  Ref<AnimationClip> FindClip(std::string_view id = {}) const;

  // Starts over, at that fraction of the clip, and shows that moment at once. An unknown clip is
  // an error and gives false.
  bool Play(std::string_view id = {}, float from_fraction = 0);
  // Leaves everything as it is now.
  void Stop();
  // Stops, and shows the first moment of the last clip played, or of the default one.
  void Rewind();

  bool IsPlaying() const { return playing_; }
  // The id of the clip that plays or played last; empty before the first.
  std::string Current() const { return clip_ ? clip_->id : ""; }
  void SetSpeed(float speed) { speed_ = speed; }

  void Describe(Fields& fields) override;

  Signal<const ClipEvent&> on_event;
  // With the clip's id, after its last event. Not for a clip that loops or is stopped.
  Signal<std::string> on_finished;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnUpdate() override;

 private:
  void Load(Ref<AnimationClip> clip, float time);
  void Show();
  // Those from `from` up to but not at `to`. False once a receiver has ended that run.
  bool RaiseEvents(float from, float to, int run);

  bool autoplay_ = false;  // The default clip, whenever the node is shown.
  float speed_ = 1;

  Ref<AnimationClip> clip_;
  std::vector<Callback<void(float)>> writers_;  // One for each track.
  float time_ = 0;
  int run_ = 0;
  bool playing_ = false;
};
