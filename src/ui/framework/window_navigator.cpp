#include "ui/framework/window_navigator.h"

#include <algorithm>
#include <optional>

#include "core/guide_facts.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/image.h"
#include "engine/input/event_router.h"
#include "ui/framework/canvas_ui_helper.h"
#include "ui/framework/notch.h"
#include "ui/framework/scene_object_util.h"
#include "ui/framework/ui_window.h"

namespace {

constexpr float kModalAlpha = 0.7F;
// A level from here up holds for one opening only.
constexpr int kFirstTemporaryLevel = 100;

// One blocker serves every navigator, and lies under a window of the one that placed it last.
struct ModalBlocker {
  Ref<Node> node;
  Ref<WindowNavigator> owner;
  Scope lifting;
};

// How many WindowNavigator::Unasked live.
struct UnaskedOpenings {
  int depth = 0;
};

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::count(ids, id) > 0; }

void AddOnce(std::vector<int>& ids, int id) {
  if (!Contains(ids, id)) ids.push_back(id);
}

// A window that waits on the player dims all that lies beneath it, the bars included: one with a
// blocker of its own, and any dialog (a window without a picture that fills the screen) that is
// not part of the scene beneath. A page covers what it would dim.
bool DimsBeneath(const WindowData& entry, const Node& root) {
  return entry.HasModal || (!entry.IsClear && !root.Get<Graphic>());
}

}  // namespace

WindowNavigator::Unasked::Unasked() { ++Service<UnaskedOpenings>().depth; }

WindowNavigator::Unasked::~Unasked() { --Service<UnaskedOpenings>().depth; }

template <class... Args>
Callback<void(Args...)> WindowNavigator::Later(const Entry& entry, auto step) {
  return {this, [weak = std::weak_ptr(entry), step](Args... args) {
            if (const Entry alive = weak.lock()) step(alive, args...);
          }};
}

void WindowNavigator::RegistWindow(WindowRegistration registration) {
  const int id = registration.Id;
  if (HasWindow(id) && !registration.isHot) return;
  UnRegistWindow(id);
  windows_[id] = std::make_shared<WindowData>(std::move(registration));
}

void WindowNavigator::UnRegistWindow(int id) {
  const Entry entry = Find(id);
  if (!entry) return;
  HideWindow(id, false);
  std::erase(inactive_, id);
  windows_.erase(id);
  if (!entry->Content) return;
  entry->Content->Dispose();
  // The window itself may be the caller.
  Delay(0, {this, [window = std::move(entry->Content)] {}});
}

Ptr<WindowData> WindowNavigator::GetWindowData(int id) const { return Find(id).get(); }

Ref<UIWindow> WindowNavigator::GetWindow(int id) {
  const Entry entry = Find(id);
  if (!entry) return nullptr;
  if (!entry->Content && entry->Create) {
    entry->Content = entry->Create();
    if (entry->Content) entry->Content->Enrol(id, this);
  }
  return entry->Content.get();
}

void WindowNavigator::ShowWindow(int id, Payload data, Ref<Node> parent, int level,
                                 AlignType align) {
  const Entry entry = Find(id);
  if (!entry) return;
  entry->OverOthers = level == kOverOthers;
  if (level != kKeepLevel && level != kOverOthers) {
    entry->Level = level;
  } else if (entry->Level >= kFirstTemporaryLevel) {
    entry->Level = 1;
  }
  if (align != AlignType::None) entry->Align = align;
  entry->Data = std::move(data);
  entry->Parent = std::move(parent);
  SetCurrentWindow(id);
}

void WindowNavigator::SetCurrentWindow(int id) {
  if (id == kNone) return HideAllWindow();
  if (!HasWindow(id)) return;
  const Entry entry = Find(ResolveGroup(id));
  if (!GetWindow(entry->Id)) {
    LogWarning("Window {} ({}) is not part of this build", entry->Id, entry->ResourcePath);
    return;
  }
  // Asked for by the player while it comes unasked, it is the player's.
  const bool unasked = Service<UnaskedOpenings>().depth > 0;
  entry->Unasked = unasked && (entry->Unasked || entry->State == WindowState::kClosed);
  switch (entry->State) {
    case WindowState::kClosed: BeginOpening(entry); break;
    case WindowState::kLoading: AddOnce(active_, entry->Id); break;  // It may have been cancelled.
    case WindowState::kPreparing: break;
    case WindowState::kOpen:
      entry->Parent = nullptr;
      entry->Content->SetData(entry->Data);
      break;
  }
}

void WindowNavigator::PreInitWindow(int id, int level) {
  const Entry entry = Find(id);
  if (!entry || entry->IsActive() || !GetWindow(id)) return;
  entry->Level = level;
  entry->Data = {};
  const auto attach = [this](const Entry& entry, bool allowed) {
    if (allowed && !entry->IsActive()) entry->Content->PreInit(TakeParent(*entry));
  };
  const auto prepare = [this, attach](const Entry& entry) {
    entry->Content->Prepare(Later<bool>(entry, attach));
  };
  entry->Content->Load(entry->ResourcePath, Later(entry, prepare));
}

void WindowNavigator::ToggleWindow(int id) { IsOpen(id) ? HideWindow(id) : ShowWindow(id); }

void WindowNavigator::HideWindow(int id, bool dispose) {
  const Entry entry = Find(id);
  if (!entry) return;
  switch (entry->State) {
    case WindowState::kClosed: break;
    case WindowState::kLoading: std::erase(active_, id); break;  // OnLoaded finishes the job.
    case WindowState::kPreparing: Abandon(*entry); break;
    case WindowState::kOpen:
      entry->Content->Hide(dispose);
      previous_ = id;
      closed_at_ = Clock::RealTime();
      entry->ClosedAt = closed_at_;
      break;
  }
  if (dispose) std::erase(inactive_, id);
}

void WindowNavigator::DisposeWindow(int id) {
  const bool was_closed = Contains(inactive_, id);
  HideWindow(id, true);
  if (was_closed) GetWindow(id)->Dispose();
}

void WindowNavigator::HideAllWindow(bool dispose, bool contain_inactive) {
  while (!active_.empty()) {
    const int id = active_.front();
    HideWindow(id, dispose);
    if (GetRealWindowId(id) != id) HideWindow(GetRealWindowId(id));
    // A closing effect may still be running.
    if (!active_.empty() && active_.front() == id) active_.erase(active_.begin());
  }
  if (contain_inactive) inactive_.clear();
}

void WindowNavigator::BackWindow(int id) {
  if (!IsOpen(id)) return;
  const Ref<UIWindow> window = GetWindow(id);
  window->RunHook(ViewHook::OnBack);
  if (window->IsAutoClose()) HideWindow(id);
}

bool WindowNavigator::HidePopWindow() {
  // A window that the player has done with, but that is still seen, passes the key on.
  const auto taker = std::ranges::find_if(active_.rbegin(), active_.rend(), [this](int id) {
    const Entry entry = Find(id);
    return !entry->IsOpen() || !entry->Content || entry->Content->TakesInput();
  });
  if (taker == active_.rend()) return false;
  const int id = *taker;
  BackWindow(id);
  if (GetRealWindowId(id) != id) BackWindow(GetRealWindowId(id));
  return true;
}

int WindowNavigator::GetRealWindowId(int id) const {
  for (const auto& [group, entry] : windows_) {
    if (Contains(entry->FullList, id)) return group;
  }
  return id;
}

void WindowNavigator::SetWindowOpen(int id, bool is_open) {
  const Entry group = Find(GetRealWindowId(id));
  if (!group) return;
  const std::vector<int> before = std::exchange(group->OpenList, {});
  for (const int member : group->FullList) {
    if (member == id ? is_open : Contains(before, member)) group->OpenList.push_back(member);
  }
}

void WindowNavigator::SetWindowOpenList(std::span<const int> ids, bool clear) {
  if (clear) {
    for (const auto& [id, entry] : windows_) entry->OpenList.clear();
  }
  for (const int id : ids) SetWindowOpen(id, true);
}

void WindowNavigator::CheckWindowModal() {
  ModalBlocker& shared = Service<ModalBlocker>();
  Ref<Node>& blocker = shared.node;
  for (auto id = active_.rbegin(); id != active_.rend(); ++id) {
    const Entry entry = Find(*id);
    if (entry->LevelGroup != WindowData::kUngrouped) continue;
    const Ref<Node> root = entry->Content->ViewRoot();
    if (!root || !entry->Content->TakesInput() || !DimsBeneath(*entry, *root)) continue;

    modal_id_ = *id;
    if (!blocker) {
      blocker = SceneObjectUtil::AddModalBlocker(
          Container(), {this, &WindowNavigator::OnModalClick}, kModalAlpha);
    }
    shared.owner = this;
    // A notice straight over the screen gives way to a press beside it; over another window its
    // blocker takes the tap, which only closes it, as no button of that window is meant.
    taps_through_ =
        entry->TapsThrough && std::none_of(std::next(id), active_.rend(), [&](int below) {
          const Entry beneath = Find(below);
          return beneath && beneath->Content->TakesInput() && !beneath->IsClear;
        });
    if (taps_through_) Service<EventRouter>().on_press.Add(this, &WindowNavigator::OnPressBeside);
    // Beneath a dialog without a blocker of its own the shade is only seen: a tap beside the dialog
    // goes on to whatever it reached before. So it does beside a notice that gives way.
    blocker->Require<Image>()->SetRaycastTarget(entry->HasModal && !taps_through_);
    blocker->SetActive(true);
    blocker->MoveToFront();
    if (root->Parent() == blocker->Parent()) blocker->SetSiblingIndex(root->SiblingIndex());
    return;
  }
  // A screen that opens or closes leaves a modal window its blocker.
  if (shared.owner && shared.owner != Ref<WindowNavigator>(this)) return;
  CanvasUIHelper::SetGameActive(blocker, false);
  shared.owner = nullptr;
  taps_through_ = false;
}

void WindowNavigator::AddCanvas(int order) {
  ModalBlocker& blocker = Service<ModalBlocker>();
  if (!blocker.node) return;
  Delay(0, {blocker.lifting, [node = blocker.node, order] {
              if (node) CanvasUIHelper::SetCanvasOrderInLayer(node, order);
            }});
}

void WindowNavigator::RemoveCanvas() {
  ModalBlocker& blocker = Service<ModalBlocker>();
  blocker.lifting.End();
  if (blocker.node && blocker.node->Get<Canvas>()) blocker.node->Get<Canvas>()->Destroy();
}

float WindowNavigator::ScaleFactor() const { return Container()->Scale().x; }

void WindowNavigator::SetScaleFactor(float factor) { Container()->SetScale(factor); }

void WindowNavigator::SetLoadingState(bool loading) {
  if (std::exchange(loading_state_, loading) != loading && LoadingView) {
    LoadingView->SetLoading(loading, Container());
  }
}

WindowNavigator::Entry WindowNavigator::Find(int id) const {
  const auto found = windows_.find(id);
  return found == windows_.end() ? nullptr : found->second;
}

Ref<Node> WindowNavigator::TakeParent(WindowData& entry) const {
  const Ref<Node> parent = std::exchange(entry.Parent, nullptr);
  return parent ? parent : Container();
}

bool WindowNavigator::IsWanted(int id) const { return Contains(active_, id); }

// A member of a group opens inside the group's window, unless it was given a parent of its own.
int WindowNavigator::ResolveGroup(int id) {
  const Entry member = Find(id);
  const Entry group = Find(GetRealWindowId(id));
  if (!IsWindowGroup(group->Id)) return id;
  if (member == group) {
    group->Data = {};
    return id;
  }
  member->LevelGroup = group->Id;
  group->Data = WindowGroupData{id, member->Data};
  return member->Parent ? id : group->Id;
}

void WindowNavigator::BeginOpening(const Entry& entry) {
  entry->State = WindowState::kLoading;
  AddOnce(active_, entry->Id);
  std::erase(inactive_, entry->Id);
  UIWindow& window = *entry->Content;
  if (entry->ResourcePath.empty() || window.IsLoaded()) return OnLoaded(entry);
  if (window.HasLoadingState) SetLoadingState(true);
  window.Load(entry->ResourcePath, Later(entry, std::bind_front(&WindowNavigator::OnLoaded, this)));
}

void WindowNavigator::OnLoaded(const Entry& entry) {
  if (!entry->Content->IsLoaded()) return Abandon(*entry);
  entry->State = WindowState::kPreparing;
  // A window that was closed while it loaded still runs its hooks, once.
  if (!IsWanted(entry->Id)) return Present(entry);
  entry->Content->Prepare(Later<bool>(entry, std::bind_front(&WindowNavigator::OnPrepared, this)));
}

void WindowNavigator::OnPrepared(const Entry& entry, bool allowed) {
  if (!entry->IsPreparing()) return;
  if (!allowed) return Abandon(*entry);
  HideCurrentOpen(*entry);
  if (entry->IsPreparing()) Present(entry);
}

void WindowNavigator::Present(const Entry& entry) {
  SetLoadingState(false);
  // Timed from now, when it shows, however long its loading took.
  entry->TakesPressesFrom =
      std::exchange(entry->Unasked, false) ? Clock::Time() + kUnaskedTapGuardSeconds : 0;
  if (entry->TakesPressesFrom > 0) {
    entry->ShownUnaskedInFrame = Clock::Frame();
    Service<EventRouter>().AddPressGuard({this, &WindowNavigator::RefusesPress});
    Service<EventRouter>().AddPressPass({this, &WindowNavigator::PassesBeneath});
  }
  const std::shared_ptr<UIWindow> window = entry->Content;
  window->Show(TakeParent(*entry), entry->Data,
               Later(entry, [this](const Entry& entry) { OnWindowOpen(*entry); }),
               Later(entry, [this](const Entry& entry) { OnWindowClose(*entry); }));
  // Closed before it was fully open, perhaps by its own OnData or OnOpen.
  if (!IsWanted(entry->Id) && window->IsOpen()) window->Hide(false);
  if (IsWanted(entry->Id) && window->IsOpen()) KeepBeneathLaterOnes(*entry);
}

std::vector<int> WindowNavigator::AskedForAfter(int id) const {
  // One screen at a time: a screen that ends its loading late still replaces the one shown.
  if (layer_ == LayerType::ScreenLayer) return {};
  const auto opening = std::ranges::find(active_, id);
  if (opening == active_.end()) return {};
  return {std::next(opening), active_.end()};
}

void WindowNavigator::HideCurrentOpen(const WindowData& opening) {
  if (opening.OverOthers) return;
  const std::vector<int> later = AskedForAfter(opening.Id);
  for (const int id : std::vector(active_.rbegin(), active_.rend())) {
    const Entry other = Find(id);
    if (other && other->IsOpen() && other->Level >= opening.Level &&
        other->LevelGroup == opening.LevelGroup && !other->ManualCloseOnly &&
        !Contains(later, id)) {
      HideWindow(id);
    }
  }
}

// A window that ends its loading late, such as the one that a closing window asks for in its
// stead, finds the player at a window asked for since. That one keeps the next tap: the late one
// lies beneath it and is seen once it closes.
void WindowNavigator::KeepBeneathLaterOnes(const WindowData& entry) {
  const Ref<Node> root = entry.Content->ViewRoot();
  if (!root) return;
  std::optional<int> lowest;
  for (const int id : AskedForAfter(entry.Id)) {
    const Entry later = Find(id);
    const Ref<Node> above = later && later->IsOpen() ? later->Content->ViewRoot() : nullptr;
    if (!above || above->Parent() != root->Parent()) continue;
    lowest = std::min(lowest.value_or(above->SiblingIndex()), above->SiblingIndex());
  }
  if (!lowest || *lowest > root->SiblingIndex()) return;
  root->SetSiblingIndex(*lowest);
  CheckWindowModal();
}

void WindowNavigator::Abandon(WindowData& entry) {
  SetLoadingState(false);
  entry.State = WindowState::kClosed;
  std::erase(active_, entry.Id);
  // Loading leaves the root active, and it may never be shown.
  if (!entry.Content->IsOpen()) entry.Content->SetActive(false);
}

void WindowNavigator::OnWindowOpen(WindowData& entry) {
  entry.State = WindowState::kOpen;
  LogInfo("Window {} opened", entry.Id);
  CheckWindowModal();
  if (const Ref<Node> root = entry.Content->ViewRoot()) {
    root->SetLocalPosition({0, 0});
    FitToNotch(*root, entry.Notch);
  }
}

void WindowNavigator::OnWindowClose(WindowData& entry) {
  entry.State = WindowState::kClosed;
  entry.Data = {};
  entry.TakesPressesFrom = 0;
  AddOnce(inactive_, entry.Id);
  std::erase(active_, entry.Id);
  CheckWindowModal();
}

// A notice gives way to a press beside it, which has gone on to what it landed on, a button of the
// bar or the city; not to one on a window above it, nor while a guide leads the taps.
void WindowNavigator::OnPressBeside(const PointerEvent& press) {
  const ModalBlocker& shared = Service<ModalBlocker>();
  if (shared.owner != Ref<WindowNavigator>(this) || !shared.node || !shared.node->IsActive())
    return;
  const int id = modal_id_;
  const Entry entry = Find(id);
  if (!taps_through_ || !entry || !entry->Content->TakesInput() || IsGuideRunning()) return;
  for (auto above = active_.rbegin(); above != active_.rend(); ++above) {
    const Entry window = Find(*above);
    const Ref<Node> root = window ? window->Content->ViewRoot() : nullptr;
    if (press.hit && root && press.hit->IsWithin(*root)) return;
    if (*above == id) break;
  }
  if (const Ref<UIWindow> window = GetWindow(id)) window->OnBlockerClick();
  HideWindow(id);
}

void WindowNavigator::OnModalClick() {
  const int id = modal_id_;
  if (!HasWindow(id) || !GetWindowData(id)->ModalAutoHide) return;
  if (const Ref<UIWindow> window = GetWindow(id)) window->OnBlockerClick();
  HideWindow(id);
}

// A press on a window that came unasked, or on its blocker, in its first moment. A press that began
// before the window showed is not asked about: it went to what lay there, and the event router
// hands its release to what it pressed.
bool WindowNavigator::RefusesPress(const PointerEvent& press) {
  return static_cast<bool>(GuardedUnder(press));
}

// A press taken sooner after the window showed than a player reacts to a sight, or in the frame
// after the one that showed it, even in a frame that a load held up, was made before the window
// could be seen: it goes on to what it landed on, beneath.
bool WindowNavigator::PassesBeneath(const PointerEvent& press) {
  const Entry entry = GuardedUnder(press);
  if (!entry) return false;
  const double shown_at = entry->TakesPressesFrom - kUnaskedTapGuardSeconds;
  return Clock::Frame() <= entry->ShownUnaskedInFrame + 1 ||
         Clock::Time() < shown_at + kUnseenTapSeconds;
}

WindowNavigator::Entry WindowNavigator::GuardedUnder(const PointerEvent& press) const {
  if (!press.hit) return nullptr;
  const double now = Clock::Time();
  const ModalBlocker& shared = Service<ModalBlocker>();
  for (const int id : active_) {
    const Entry entry = Find(id);
    if (!entry || entry->TakesPressesFrom <= now || !entry->Content) continue;
    const Ref<Node> root = entry->Content->ViewRoot();
    if (root && press.hit->IsWithin(*root)) return entry;
    const bool its_blocker = id == modal_id_ && shared.owner.Get() == this;
    if (its_blocker && shared.node && press.hit->IsWithin(*shared.node)) return entry;
  }
  return nullptr;
}
