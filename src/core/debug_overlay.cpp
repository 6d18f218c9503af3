/*
 * Builds a canvas node under the host, with a high sorting order, and hangs plain boxes on it.
 * Buttons and texts both go through AddBox, which turns places measured downward into the engine's
 * upward axis.
 */
#include "core/debug_overlay.h"

#include "engine/controls/button.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"

namespace {

constexpr int kAboveEverything = 30000;

}  // namespace

DebugOverlay::DebugOverlay(Node& host) : root_(Node::Create("DebugOverlay", host)) {
  root_->SetSize(Service<Scene>().Root().Size());
  root_->SetCanvasPosition({});
  root_->Add<Canvas>()->SetSortingOrder(kAboveEverything);
}

void DebugOverlay::AddButton(std::string_view text, Vec2 place, Vec2 size, Action on_click) const {
  const Ref<Node> box = AddBox(text, place, size);
  box->Add<Image>()->SetTint(kBlack.WithAlpha(0.7F));
  box->Add<Button>()->on_click.Add(std::move(on_click));
  const Ref<Node> caption = Node::Create("Text", box);
  caption->SetPlacement(Placement::Stretched());
  caption->Add<Label>()->SetText(text);
}

Ref<Label> DebugOverlay::AddText(float top) const {
  // With a root 1080 high and `top` at 100, the box is 980 high and ends at the root's lower edge.
  const Ref<Label> label = AddBox("Text", {0, top}, root_->Size() - Vec2(0, top))->Add<Label>();
  label->SetRich(false);
  label->SetAlignment(Align::kTopLeft);
  return label;
}

Ref<Node> DebugOverlay::AddBox(std::string_view name, Vec2 place, Vec2 size) const {
  constexpr Vec2 kTopLeft{0, 1};
  const Ref<Node> box = Node::Create(std::string(name), root_);
  // The y axis points up, so a place of {10, 40} becomes the offset {10, -40}.
  box->SetPlacement({kTopLeft, kTopLeft, kTopLeft, {place.x, -place.y}, size});
  return box;
}
