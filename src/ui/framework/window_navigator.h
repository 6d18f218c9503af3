// The windows of one layer: their registry, the order in which they stack, and the states through
// which each id opens and closes. Features reach it through WindowManager and ScreenManager.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/callback.h"
#include "engine/input/pointer_event.h"
#include "ui/framework/layer_manager.h"
#include "ui/framework/window_data.h"

// Shown while the template of a window with HasLoadingState loads.
class ILoading : public Object {
 public:
  virtual void SetLoading(bool loading, Ref<Node> container) = 0;
};

class WindowNavigator : public Object {
 public:
  // A window that comes up without the player asking for it, as a queued pop-up does when the
  // player is idle or when the one before it closes, may come under a finger that is about to tap
  // what lay there. For this long after it shows it takes no press, on itself or on its blocker,
  // so that such a tap neither buys, chooses nor closes anything. It is about the time from seeing
  // a change to holding back a tap already on its way, and short enough that a player who reads
  // the window before tapping never meets it. A press sooner than a player can react to the sight
  // of it, or in the frame after the one that showed it, was made before it could be seen, and goes
  // on to what lies beneath it; from then until the guard ends a press is refused.
  static constexpr double kUnaskedTapGuardSeconds = 0.4;
  static constexpr double kUnseenTapSeconds = 0.25;

  // While one lives, the windows that are asked to open come unasked. One that was open already,
  // or that the player asked for while it was loading, still takes presses at once.
  class Unasked {
   public:
    Unasked();
    ~Unasked();
    Unasked(const Unasked&) = delete;
    Unasked& operator=(const Unasked&) = delete;
  };

  static constexpr int kNone = -1;
  static constexpr int kKeepLevel = -1;
  // As the level of one opening: the window keeps its own level but closes no other, as a waiting
  // indicator or a result does over the window that it waits on or that caused it.
  static constexpr int kOverOthers = -2;

  explicit WindowNavigator(LayerType layer) : layer_(layer) {}

  void RegistWindow(WindowRegistration registration);
  void UnRegistWindow(int id);

  bool HasWindow(int id) const { return windows_.contains(id); }
  Ptr<WindowData> GetWindowData(int id) const;
  bool IsOpen(int id) const { return HasWindow(id) && GetWindowData(id)->IsOpen(); }
  bool IsActive(int id) const { return HasWindow(id) && GetWindowData(id)->IsActive(); }
  bool IsLoading(int id) const { return HasWindow(id) && GetWindowData(id)->IsLoading(); }
  // Made on first use. Empty for an id that is not registered or has no class.
  Ref<UIWindow> GetWindow(int id);

  // Loading, preparing or open, in the order in which they were asked for.
  const std::vector<int>& ActiveWindows() const { return active_; }
  const std::vector<int>& InActiveWindows() const { return inactive_; }
  int CurrentWindow() const { return active_.empty() ? kNone : active_.back(); }
  int PreviousWindow() const { return previous_; }
  // When the last open window was closed, in seconds since start-up; -1 before any.
  double LastClosedAt() const { return closed_at_; }

  // A window that is open already only gets the new data.
  void ShowWindow(int id, Payload data = {}, Ref<Node> parent = nullptr, int level = kKeepLevel,
                  AlignType align = AlignType::None);
  // Opens it with what was stored for it; kNone closes all.
  void SetCurrentWindow(int id);
  // Loads the window ahead of its first opening.
  void PreInitWindow(int id, int level);
  void ToggleWindow(int id);

  void HideWindow(int id) { HideWindow(id, AutoDiposeOnHide); }
  void HideWindow(int id, bool dispose);
  void DisposeWindow(int id);
  void HideAllWindow() { HideAllWindow(AutoDiposeOnHide, false); }
  void HideAllWindow(bool dispose, bool contain_inactive);
  void BackWindow(int id);
  // The back key. False when there was no window to take it.
  bool HidePopWindow();

  // The group that holds the id, or else the id itself.
  int GetRealWindowId(int id) const;
  bool IsWindowGroup(int id) const { return HasWindow(id) && !GetWindowData(id)->FullList.empty(); }
  void SetWindowOpen(int id, bool is_open);
  void SetWindowOpenList(std::span<const int> ids, bool clear);

  // Puts the blocker beneath the topmost modal window or dialog that is not clear, or hides it.
  void CheckWindowModal();
  // Lift the blocker out of its layer, for a dialog that sorts itself above other layers.
  static void AddCanvas(int order);
  static void RemoveCanvas();

  float ScaleFactor() const;
  void SetScaleFactor(float factor);
  bool LoadingState() const { return loading_state_; }
  void SetLoadingState(bool loading);

  bool AutoDiposeOnHide = false;
  Ref<ILoading> LoadingView;

 private:
  // Hooks may replace a registration, so each operation holds on to the entry it works on.
  using Entry = std::shared_ptr<WindowData>;

  Entry Find(int id) const;
  Ref<Node> Container() const { return LayerManager::GetLayerContainer(layer_); }
  Ref<Node> TakeParent(WindowData& entry) const;
  bool IsWanted(int id) const;
  int ResolveGroup(int id);

  void BeginOpening(const Entry& entry);
  void OnLoaded(const Entry& entry);
  void OnPrepared(const Entry& entry, bool allowed);
  void Present(const Entry& entry);
  // The windows that were asked for after `id`, on a layer where several stand at once.
  std::vector<int> AskedForAfter(int id) const;
  void HideCurrentOpen(const WindowData& opening);
  void KeepBeneathLaterOnes(const WindowData& entry);
  void Abandon(WindowData& entry);
  void OnWindowOpen(WindowData& entry);
  void OnWindowClose(WindowData& entry);
  void OnModalClick();
  void OnPressBeside(const PointerEvent& press);
  bool RefusesPress(const PointerEvent& press);
  bool PassesBeneath(const PointerEvent& press);
  // The window that came unasked and takes no press yet, which the press landed on or on whose
  // blocker.
  Entry GuardedUnder(const PointerEvent& press) const;

  // A step of an opening, which is dropped if the registration is replaced meanwhile.
  template <class... Args>
  Callback<void(Args...)> Later(const Entry& entry, auto step);

  LayerType layer_;
  std::map<int, Entry> windows_;
  std::vector<int> active_;
  std::vector<int> inactive_;
  int previous_ = kNone;
  double closed_at_ = -1;
  int modal_id_ = kNone;
  // Whether the window that modal_id_ names is a notice that lets a press beside it through.
  bool taps_through_ = false;
  bool loading_state_ = false;
};

struct GameWindowNavigator final : WindowNavigator {
  GameWindowNavigator() : WindowNavigator(LayerType::WindowLayer) {}
};

struct GameScreenNavigator final : WindowNavigator {
  GameScreenNavigator() : WindowNavigator(LayerType::ScreenLayer) {}
};
