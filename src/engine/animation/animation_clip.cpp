/*
 * Turns the text of tracks and events into data, and a track into a function that writes one float
 * to a node or component. Splitting and checking happen when a field is parsed; the search for the
 * target waits until Bind, when the node tree is at hand. ClipPlayer binds the tracks once as it
 * loads a clip and then feeds them curve values.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <stdexcept>

#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"

namespace {

struct Property {
  std::string_view name;
  void (*write)(Node&, float);
};

// A lone picture fades by itself; anything more fades as a group.
void WriteAlpha(Node& node, float alpha) {
  Graphic* graphic = node.Peek<Graphic>();
  if (graphic && node.ChildCount() == 0) {
    graphic->SetAlpha(alpha);
  } else {
    // Adds the group on the first write if the node has none.
    node.GetOrAdd<CanvasGroup>()->SetAlpha(alpha);
  }
}

// Bind takes the first match by name. Curves give floats, so active is cut at 0.5: linear keys 0:0
// 1:1 show the node from half a second on.
constexpr Property kProperties[] = {
    {"x", [](Node& node, float x) { node.SetPosition({x, node.Position().y}); }},
    {"y", [](Node& node, float y) { node.SetPosition({node.Position().x, y}); }},
    {"scale", [](Node& node, float scale) { node.SetScale(scale); }},
    {"scale-x", [](Node& node, float x) { node.SetScale({x, node.Scale().y}); }},
    {"scale-y", [](Node& node, float y) { node.SetScale({node.Scale().x, y}); }},
    {"rotation", [](Node& node, float degrees) { node.SetRotation(degrees); }},
    {"width", [](Node& node, float width) { node.SetWidth(width); }},
    {"height", [](Node& node, float height) { node.SetHeight(height); }},
    {"alpha", WriteAlpha},
    {"fill", [](Node& node, float amount) { node.Require<Image>()->SetFillAmount(amount); }},
    {"active", [](Node& node, float on) { node.SetActive(on >= 0.5F); }},
};

}  // namespace

Callback<void(float)> ClipTrack::Bind(Node& root) const {
  const Ref<Node> node = target.empty() ? root : root.Child(target);
  // These names come first, so a component's own float field called width cannot be reached by a
  // track.
  for (const auto& [name, write] : kProperties) {
    if (name == property) return {node, [node, write](float value) { write(*node, value); }};
  }
  for (const auto& component : node->PeekComponents()) {
    const Fields fields(*component);
    const Field* field = fields.Find(property);
    // A field of another type gives null, and the search goes on with the next component.
    if (float* member = field ? field->As<float>() : nullptr) {
      // The function holds a bare pointer into the component, so it is good only while that
      // component lives.
      return {component.get(), [member](float value) { *member = value; }};
    }
  }
  throw std::invalid_argument(node->Path() + " has no property '" + property + "' to animate");
}

bool ParseField(std::string_view text, ClipTrack& track) {
  const std::vector<std::string_view> sides = Split(text, '=');
  if (sides.size() != 2) return false;
  const std::string_view name = Trim(sides[0]);
  // The last dot divides, so Glow.alpha gives target Glow and property alpha, while a target may
  // hold dots itself. Dots in the keys do no harm, being on the other side of the equals sign.
  const std::size_t dot = name.rfind('.');
  track.target = dot == name.npos ? "" : name.substr(0, dot);
  track.property = dot == name.npos ? name : name.substr(dot + 1);
  return !track.property.empty() && ParseField(sides[1], track.curve) && !track.curve.Empty();
}

bool ParseField(std::string_view text, ClipEvent& event) {
  const std::vector<std::string_view> parts = Split(text, ':');
  // Two parts are time and name, a third is the argument. An argument with a colon in it makes
  // four and is refused.
  if (parts.size() < 2 || parts.size() > 3) return false;
  event.name = parts[1];
  event.argument = parts.size() == 3 ? parts[2] : "";
  // The comparison with 0 also refuses a time that is not a number.
  return ParseField(parts[0], event.time) && event.time >= 0 && !event.name.empty();
}

float AnimationClip::Length() const {
  // Starts from the written length, which can therefore extend the clip but not cut it: keys up to
  // 0.6 with a length of 0.5 still give 0.6.
  float end = length;
  for (const ClipTrack& track : tracks) end = std::max(end, track.curve.Duration());
  for (const ClipEvent& event : events) end = std::max(end, event.time);
  return end;
}

void AnimationClip::Describe(Fields& fields) {
  fields("id", id);
  fields("tracks", tracks);
  fields("events", events);
  fields("length", length);
  fields("loop", loop);
}
