/*
 * Finds a view's nodes and ties what is bound to them to scopes, so that ending a scope drops its
 * callbacks. BindFor picks which of the three scopes new bindings get while a hook runs, and
 * EndBindings ends the two that go with one opening. Clicks have one more scope for each node, so
 * that one can be replaced alone.
 */
#include "ui/framework/view_base.h"

#include "engine/controls/button.h"
#include "ui/framework/scene_object_util.h"
#include "ui/framework/ui_event_listener.h"
#include "ui/framework/view_skin.h"

Ref<Node> ViewBase::FindChild(std::string_view name, Ref<Node> from) const {
  // A key of the skin wins over a node name, and is looked up without regard to `from`.
  if (const Ref<ViewSkin> skin = FindComponent<ViewSkin>()) {
    if (Ref<Node> cached = skin->FindChild(name)) return cached;
  }
  return SceneObjectUtil::FindChild(from ? from : root_, name);
}

Ref<Node> ViewBase::Child(std::string_view name) const {
  const Ref<Node> child = FindChild(name);
  return child ? child : root_->Child(name);
}

void ViewBase::AddMouseClick(Ref<Node> node, Action action) {
  RemoveMouseClick(node);
  // The scope lives on the heap, so it stays put when clicks_ grows.
  const Action guarded(*clicks_.emplace_back(node).scope, std::move(action));
  if (const Ref<Button> button = node->Get<Button>()) {
    button->on_click.Add(guarded);
  } else {
    UIEventListener::Get(node)->onClick = {guarded.GetOwner(), guarded};
  }
}

void ViewBase::RemoveMouseClick(Ref<Node> node) {
  // Entries whose node is gone are swept out here too.
  std::erase_if(clicks_, [&](const Click& click) { return !click.node || click.node == node; });
}

void ViewBase::BindFor(Lifespan lifespan, FunctionRef<void()> hook) {
  if (lifespan == Lifespan::kData) while_same_data_.End();
  // Restores the outer lifespan even if the hook throws, which also lets calls nest.
  struct Restore {
    ~Restore() { current = outer; }
    Lifespan& current;
    Lifespan outer;
  } const restore{lifespan_, std::exchange(lifespan_, lifespan)};
  hook();
}

void ViewBase::EndBindings() {
  while_open_.End();
  while_same_data_.End();
}

Owner ViewBase::BindingOwner() const {
  switch (lifespan_) {
    case Lifespan::kRoot: return while_loaded_;
    case Lifespan::kData: return while_same_data_;
    case Lifespan::kOpening: return while_open_;
  }
}
