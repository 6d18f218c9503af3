/*
 * Builds a view from its template and runs its hooks until the root is destroyed. Load leads
 * through OnLoaded to SetViewRoot, which binds the nodes and then catches up on a Show or SetData
 * that came before the root existed. Dispose goes the other way: EndUse runs OnDispose while the
 * nodes still exist, then ReleaseRoot destroys them. UIInlineView is the lighter form, whose root
 * is given to it and whose hooks the window calls.
 */
#include "ui/framework/ui_view.h"

#include "assets/loading/resource_path.h"
#include "assets/loading/resources_manager.h"
#include "core/delay_call_util.h"
#include "engine/base/guard.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/template/template.h"
#include "ui/framework/layer_manager.h"

namespace {

struct DestroyQueue {
  std::vector<Ref<UIView>> views;
};

// Where a root waits, active but out of sight, until its view is first shown.
Ref<Node> Backstage() {
  struct Place {
    Ref<Node> node;
  };
  Ref<Node>& node = Service<Place>().node;
  if (!node) {
    node = Node::Create("Backstage");
    node->SetPlacement(Placement::Stretched());
    // Ten canvas widths to the left: with a reference width of 1000, x is -10000.
    node->SetPosition({-10 * kReferenceCanvasSize.x, 0});
  }
  return node;
}

// The action is taken by value, so that the coroutine keeps its own copy across the wait.
Routine After(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

UIView::~UIView() {
  // At shut-down the loaders may have gone first, and everything they held with them.
  if (!FindService<ResourcesManager>()) return;
  // OnDispose is not run here: the derived part is already destroyed, and a virtual call would
  // reach only the base version.
  ReleaseRoot();
  need_unload_.UnloadAll();
}

void UIView::Load(std::string path, Action on_complete, bool is_async) {
  resource_url_ = std::move(path);
  // An empty path also ends here, without on_complete.
  if (resource_url_.empty() || IsLoaded()) return;
  // Even without a root a template may still be held, for instance after a failed instantiation;
  // it is released before the next one arrives.
  ReleaseRoot();
  loading_.End();
  disposed_ = false;

  const auto finish = [this, on_complete](const Asset& asset) {
    OnLoaded(asset.As<Template>());
    on_complete();
  };
  const std::string full_path = ResourcePath::GetUITemplatePath(resource_url_);
  ResourcesManager& resources = ResourcesManager::Instance();
  // In this case on_complete has run before Load returns.
  if (!is_async) return finish(resources.LoadSceneObject(full_path));
  resources.AsyncLoadResource(
      full_path, kTemplateExtension, AssetClass::Template, LoadPriority::eNormal, full_path,
      {loading_, [finish](const std::string&, const Asset& asset) { finish(asset); }});
}

void UIView::OnLoaded(std::shared_ptr<Template> asset) {
  template_ = std::move(asset);
  const Ref<Node> root = template_ ? template_->Instantiate(Backstage()) : nullptr;
  if (!root) return LogError("UIView load error: {}", resource_url_);
  SetViewRoot(root);
}

void UIView::SetViewRoot(Ref<Node> root) {
  SetRoot(root);
  if (!root) return;
  // An adopted node that already has a parent counts as attached, so Show leaves its parent,
  // position and scale alone.
  attached_ = root->Parent() != Backstage();
  // Equal horizontal anchors mean a fixed width, not a stretched one. Such a root is scaled to the
  // standard width: if that is 750 and the root is 1500 wide, the scale is 0.5. The size test also
  // avoids a division by zero.
  const bool has_width = root->AnchorMin().x == root->AnchorMax().x && root->Size().x != 0;
  if (has_width) scale_ = Vec2(AspectRatioInfo::StandardResolution.x / root->Size().x);
  root->SetActive(true);

  // A view whose nodes are not all bound could only fail again later.
  if (!RunHook(ViewHook::OnInit)) return ReleaseRoot();
  initialized_ = true;
  // Set when Show was called before the root existed. The call is virtual, so a window goes
  // through its full opening here.
  if (parent_) Show(parent_);
  if (!data_.IsEmpty()) RunHook(ViewHook::OnData);
}

void UIView::Show(Ref<Node> parent) {
  // Stored before the root is checked, so that a load still under way can finish the show.
  parent_ = std::move(parent);
  const Ref<Node> root = ViewRoot();
  if (!root) return;
  if (!std::exchange(attached_, true)) {
    root->SetParent(parent_);
    root->SetLocalPosition(position_);
    root->SetScale(scale_);
  }
  root->MoveToFront();
  root->SetActive(true);
}

void UIView::Hide(bool dispose) {
  SetActive(false);
  if (dispose) Dispose();
}

void UIView::Dispose(Action fallback) {
  EndUse();
  ReleaseRoot();
  fallback();
  // Cleared last, so that the fallback can still read Data().
  data_ = {};
}

void UIView::OnCloseClearRes() {
  EndUse();
  SetActive(false);
}

void UIView::EndUse() {
  // OnDispose may rely on what OnInit bound.
  if (IsInitialized()) RunHook(ViewHook::OnDispose);
  loading_.End();
  disposed_ = true;
  need_unload_.UnloadAll();
}

void UIView::ReleaseRoot() {
  EndBindings();
  EndRootBindings();
  if (const Ref<Node> root = ViewRoot()) {
    // Cleared only along with a root. Load calls this method too, and a parent from an earlier
    // Show must outlast that call.
    parent_ = nullptr;
    root->Destroy();
  }
  // Only after the root, which was made from this template, has been told to go.
  if (template_) ResourcesManager::Instance().UnLoadResource(std::exchange(template_, nullptr));
  initialized_ = attached_ = false;
}

void UIView::PutIntoDestroyQueue() {
  // Keeps a view in the queue once, at its end.
  RemoveFromDestroyQueue();
  Service<DestroyQueue>().views.emplace_back(this);
}

void UIView::RemoveFromDestroyQueue() { std::erase(Service<DestroyQueue>().views, Ref(this)); }

void UIView::DisposeQueuedViews() {
  // The queue is emptied first, so a view queued during this loop waits for the next call. A view
  // that is active now just drops out of the queue.
  for (const Ref<UIView>& view : std::exchange(Service<DestroyQueue>().views, {})) {
    if (view && !view->IsActive()) view->Dispose();
  }
}

void UIView::SetData(Payload data) {
  data_ = std::move(data);
  // Before OnInit has succeeded the data is only stored; SetViewRoot delivers it.
  if (IsInitialized()) RunHook(ViewHook::OnData);
}

void UIView::SetActive(bool active) {
  if (IsLoaded()) ViewRoot()->SetActive(active);
}

void UIView::SetLocalPostion(Vec2 position) {
  position_ = position;
  if (IsLoaded()) ViewRoot()->SetLocalPosition(position);
}

void UIView::SetLocalScale(Vec2 scale) {
  scale_ = scale;
  if (IsLoaded()) ViewRoot()->SetScale(scale);
}

RoutineHandle UIView::StartStepRoutine(Routine routine) {
  if (!IsLoaded()) return {};
  return ViewRoot()->GetOrAdd<DelegateStepRoutine>()->StartRoutine(std::move(routine));
}

RoutineHandle UIView::SetTimeout(std::function<void()> action, float seconds) {
  return StartStepRoutine(After(seconds, std::move(action)));
}

void UIView::StopAllStepRoutines() {
  if (const auto host = FindComponent<DelegateStepRoutine>()) host->StopRoutines();
}

bool UIView::RunHook(ViewHook hook) {
  const Lifespan lifespan = hook == ViewHook::OnInit   ? Lifespan::kRoot
                            : hook == ViewHook::OnData ? Lifespan::kData
                                                       : Lifespan::kOpening;
  return Guarded(TypeName(typeid(*this)), [&] {
    BindFor(lifespan, [&] {
      // The replacement is asked first, and the view's own hook runs only when it answers false.
      if (!Service<ViewSlots>().replace(*this, hook)) RunOwnHook(hook);
    });
  });
}

// The other hooks do nothing in a plain view; UIWindow overrides this to serve them.
void UIView::RunOwnHook(ViewHook hook) {
  if (hook == ViewHook::OnInit) OnInit();
  if (hook == ViewHook::OnData) OnData();
  if (hook == ViewHook::OnDispose) OnDispose();
}

void UIInlineView::Init() {
  // Unlike RunHook, this neither guards against exceptions nor offers the hook for replacement.
  BindFor(Lifespan::kRoot, [this] { OnInit(); });
}

void UIInlineView::SetData(Payload data) {
  data_ = std::move(data);
  BindFor(Lifespan::kData, [this] { OnData(); });
}

void UIInlineView::Close() {
  EndBindings();
  OnClose();
  need_unload_.UnloadAll();
}
