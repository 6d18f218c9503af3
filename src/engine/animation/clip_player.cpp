/*
 * Plays a clip by moving a time forward, writing the curves' values at that time and then raising
 * the events passed on the way. Load binds the tracks and shows the first moment; OnUpdate does
 * the rest frame by frame. Listeners may stop or restart the player in the middle of this, so Stop
 * changes a run number that the event loop compares with its own.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/input/handlers.h"
#include "engine/scene/fields.h"

std::vector<Ref<AnimationClip>> ClipPlayer::Clips() const {
  std::vector<Ref<AnimationClip>> clips;
  for (const auto& component : GetNode().PeekComponents()) {
    if (auto* clip = dynamic_cast<AnimationClip*>(component.get())) clips.emplace_back(clip);
  }
  return clips;
}

Ref<AnimationClip> ClipPlayer::FindClip(std::string_view id) const {
  for (const Ref<AnimationClip>& clip : Clips()) {
    if (id.empty() || clip->id == id) return clip;
  }
  return nullptr;
}

bool ClipPlayer::Play(std::string_view id, float from_fraction) {
  const Ref<AnimationClip> clip = FindClip(id);
  if (!clip) {
    LogError("{} has no clip '{}'", GetNode().Path(), id);
    return false;
  }
  Stop();
  // Set before Load, because a track that hides the node leads to Stop, and setting it afterwards
  // would undo that.
  playing_ = true;
  Load(clip, clip->Length() * std::clamp(from_fraction, 0.0F, 1.0F));
  return true;
}

void ClipPlayer::Stop() {
  playing_ = false;
  ++run_;
}

void ClipPlayer::Rewind() {
  Stop();
  if (const Ref<AnimationClip> clip = clip_ ? clip_ : FindClip()) Load(clip, 0);
}

void ClipPlayer::Describe(Fields& fields) {
  fields("autoplay", autoplay_);
  fields("speed", speed_);
}

void ClipPlayer::OnEnable() {
  if (autoplay_ && !playing_) Play();
}

void ClipPlayer::OnUpdate() {
  if (!playing_ || !clip_) return;
  const int run = run_;
  const float length = clip_->Length();
  // A loop of length 0 is played as a plain clip, since fmod by 0 gives no number.
  const bool loops = clip_->loop && length > 0;
  const float from = time_;
  const float to = from + Clock::Delta() * std::max(speed_, 0.0F);
  const bool ended = to >= length;
  // Time and state are settled before anything is shown or raised, so a Play from a listener is
  // not overwritten.
  time_ = loops ? std::fmod(to, length) : std::min(to, length);
  playing_ = loops || !ended;

  Show();
  // The range leaves out its upper end, so a finished round uses infinity to include an event at
  // the very end. In a loop of 0.6, a step from 0.55 to 0.65 raises those from 0.55 on, then those
  // from 0 up to 0.05.
  if (!RaiseEvents(from, ended ? std::numeric_limits<float>::infinity() : to, run)) return;
  if (ended && loops) RaiseEvents(0, time_, run);
  if (ended && !loops) on_finished.EmitAs("clip", Current());
}

// A track that cannot be bound is reported and left out: the clip's events must still come.
void ClipPlayer::Load(Ref<AnimationClip> clip, float time) {
  clip_ = clip;
  time_ = time;
  writers_.clear();
  for (const ClipTrack& track : clip->tracks) {
    // Added before binding, so a track that fails still takes its place and writers and tracks
    // keep the same index.
    Callback<void(float)>& writer = writers_.emplace_back();
    Guarded("clip " + clip->id, [&] { writer = track.Bind(GetNode()); });
  }
  Show();
}

void ClipPlayer::Show() {
  for (std::size_t i = 0; i < writers_.size() && clip_; ++i) {
    writers_[i](clip_->tracks.at(i).curve.Evaluate(time_));
  }
}

bool ClipPlayer::RaiseEvents(float from, float to, int run) {
  for (std::size_t i = 0; run == run_ && clip_ && i < clip_->events.size(); ++i) {
    const ClipEvent& event = clip_->events[i];
    if (event.time < from || event.time >= to) continue;
    CallHandlers(Ref<Node>(GetNode()), &ClipEventHandler::OnClipEvent, event);
    on_event.EmitAs("clip", event);
  }
  return run == run_;
}
