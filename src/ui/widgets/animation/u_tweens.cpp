/*
 * Writes tweened values to the graphics, image or node that a tween acts on. Sampled values arrive
 * through Apply, which forwards to the setters here, and code may call the same setters directly.
 */
#include "ui/widgets/animation/u_tweens.h"

#include "engine/graphics/image.h"

void UTweenAlpha::OnCreate() {
  FindGraphics();
  UValueTweener::OnCreate();
}

void UTweenAlpha::FindGraphics() { m_graphics = Target().GetAllInChildren<Graphic>(); }

void UTweenAlpha::SetAlpha(float alpha) {
  // Code may set it before the node is first shown.
  if (m_graphics.empty()) FindGraphics();
  m_alpha = alpha;
  for (const Ref<Graphic>& graphic : m_graphics) {
    if (graphic && std::ranges::count(filterNames, graphic->GetNode().Name()) == 0) {
      graphic->SetAlpha(alpha);
    }
  }
}

void UTweenAlpha::Describe(Fields& fields) {
  UValueTweener::Describe(fields);
  fields("skip", filterNames);
}

void UTweenImage::SetValue(float amount) { Target().Require<Image>()->SetFillAmount(amount); }

void UTweenPosition::SetPosition(Vec2 position) {
  // The ends may come in either order: (10, 0) and (0, 5) span the box from (0, 0) to (10, 5), so
  // a caller's (12, 3) becomes (10, 3).
  position = glm::clamp(position, glm::min(from, to), glm::max(from, to));
  if (m_local) {
    Target().SetLocalPosition(position);
  } else {
    Target().SetWorldPosition(position);
  }
}

void UTweenPosition::Describe(Fields& fields) {
  UValueTweener::Describe(fields);
  fields("local", m_local);
}

void UTweenRotation::SetRotation(float degrees) {
  // Taking off each ancestor's rotation turns a world angle into a local one: 90 under parents at
  // 30 and 20 becomes 40.
  for (Ref<Node> above = Target().Parent(); above && !m_local; above = above->Parent()) {
    degrees -= above->Rotation();
  }
  Target().SetRotation(degrees);
}

void UTweenRotation::Describe(Fields& fields) {
  UValueTweener::Describe(fields);
  fields("local", m_local);
}

void UTweenScale::Describe(Fields& fields) {
  UValueTweener::Describe(fields);
  fields("extra-delay", extraDelay);
}
