// What the features ask of the guide, and tell it, without including it. The guide feature fills
// these in when it registers; until then no guide runs, and a step that is offered or done goes
// nowhere. A window offers what a step points at, and says when the player has done it:
//
//   GuideFacts::Instance().Add(290004, card);
//   GuideFacts::Instance().NextIfGuide();
//
// Whatever else concerns the guide (its start and its overlays, the login's record of it, the
// battle board's gestures, the step ranges of guide_id.h) is asked of the guide feature itself.
#pragma once

#include <functional>
#include <utility>

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "engine/base/service.h"
#include "engine/scene/node.h"

struct GuideFacts {
  static GuideFacts& Instance() { return Service<GuideFacts>(); }

  // ---- The current step

  // 0 while no guide runs.
  int Id() const { return id(); }
  bool IsGuide() const { return is_guide(); }
  // The guide to a function, which follows the first tutorial.
  bool IsAccwiz() const { return is_accwiz(); }
  // The first tutorial, which the player cannot leave.
  bool IsForceGuide() const { return IsGuide() && !IsAccwiz(); }
  // What the current step points at, or nothing.
  Ref<Node> GetGuideTf() const { return current_target(); }

  // ---- Targets

  // Offers what step `step` points at. Without a callback, an earlier one of the step stays.
  void Add(int step, Ref<Node> target, Action callback = {}) const {
    add(step, std::move(target), std::move(callback));
  }
  void Remove(int step) const { remove(step); }
  // A target that has been destroyed does not count.
  bool Contains(int step) const { return contains(step); }
  // Points the current step at its target again, after that has moved.
  void RefreshGuideTarget() const { refresh_target(); }
  // Blocks all input, or lets it through again.
  void TransparentCover(bool active) const { transparent_cover(active); }
  // While a step waits behind the cover for its target, taps on `area` still reach it: the tap
  // target of a window that the player goes through on the way there. None closes the way again.
  void LetThrough(Ref<Node> area) const { let_through(std::move(area)); }

  // ---- Steps

  // The player has done what the current step asks.
  void Next() const { next(); }
  void NextIfGuide() const {
    if (IsGuide()) Next();
  }
  // Starts the guide to a function unless the player has had it; true when it starts. The callback
  // runs when it ends, or at once for one that was had.
  bool SetAccwiz(int guide, Action callback = {}) const {
    return set_accwiz(guide, std::move(callback));
  }
  // The same, once for each player of this device.
  bool SetLocalAccwiz(int guide, Action callback = {}) const {
    return set_local_accwiz(guide, std::move(callback));
  }
  bool IsCompleteAccwiz(int guide) const { return is_complete_accwiz(guide); }
  // Requests the art of a guide's story ahead of it; true when some had to be requested.
  bool StoryResourceDownload(int guide) const { return story_download(guide); }

  std::function<int()> id = [] { return 0; };
  std::function<bool()> is_guide = [] { return false; };
  std::function<bool()> is_accwiz = [] { return false; };
  std::function<Ref<Node>()> current_target = [] { return Ref<Node>(); };
  std::function<void(int, Ref<Node>, Action)> add = [](int, Ref<Node>, Action) {};
  std::function<void(int)> remove = [](int) {};
  std::function<bool(int)> contains = [](int) { return false; };
  std::function<void()> refresh_target = [] {};
  std::function<void(bool)> transparent_cover = [](bool) {};
  std::function<void(Ref<Node>)> let_through = [](Ref<Node>) {};
  std::function<void()> next = [] {};
  std::function<bool(int, Action)> set_accwiz = [](int, Action) { return false; };
  std::function<bool(int, Action)> set_local_accwiz = [](int, Action) { return false; };
  std::function<bool(int)> is_complete_accwiz = [](int) { return false; };
  std::function<bool(int)> story_download = [](int) { return false; };
};

// While a step runs, maps and lists hold still so that what it points at stays in place.
inline bool IsGuideRunning() { return GuideFacts::Instance().IsGuide(); }
