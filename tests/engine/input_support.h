// A player's hands, for the tests of input, controls and animation. Points are in canvas space.
#pragma once

#include "engine/engine.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "tests/engine/drawing_support.h"

class PlayedTest : public testing::Test, public Object {
 protected:
  static void Frames(int count = 1) {
    while (count-- > 0) Service<Engine>().Step();
  }
  // Each event gets a frame of its own, so it has been acted on before the next one is fed.
  static void Play(InputEvent event) {
    Service<Input>().Feed(std::move(event));
    Frames();
  }
  static void Point(PointerInput::Action action, Vec2 point, int pointer = kMousePointer) {
    Play(PointerInput{action, CanvasToScreen(point), pointer});
  }
  static void Tap(Vec2 point) {
    Point(PointerInput::kDown, point);
    Point(PointerInput::kUp, point);
  }
  static void Tap(const Node& node) { Tap(node.CanvasRect().Center()); }
  // Presses and moves, and stays down.
  static void Drag(Vec2 from, Vec2 to, int frames = 10) {
    Point(PointerInput::kDown, from);
    for (int i = 1; i <= frames; ++i) {
      // The steps are even and end on `to`: from 0 to 90 in 10 frames the pointer moves by 9 a
      // frame.
      Point(PointerInput::kMove, from + (to - from) * (static_cast<float>(i) / frames));
    }
  }
  // The release comes in a further frame, at the point where the last move already left the
  // pointer.
  static void Fling(Vec2 from, Vec2 to, int frames = 10) {
    Drag(from, to, frames);
    Point(PointerInput::kUp, to);
  }

  static Ref<Node> Pane(Ref<Node> parent, std::string name, Vec2 size, Vec2 position = {}) {
    const Ref<Node> node = MakeBox(parent, size, position);
    node->SetName(std::move(name));
    node->Add<Image>();
    return node;
  }

  // Adds a component as a template would: with its references bound, before any of its hooks.
  template <class T>
  static Ref<T> Build(Ref<Node> node, Properties properties = {}) {
    // The node is inactive while the component is attached and its fields are bound, then returns
    // to the state it had, so a node that was already inactive stays so.
    const bool active = node->IsActive();
    node->SetActive(false);
    const Ref<T> component = Attach<T>(node, properties);
    const Fields fields(*component);
    for (const Field& field : fields.All()) {
      // A field finds its target by name; where no node has that name, it is left unbound.
      if (const Ref<Node> target = node->Find(field.name)) field.Bind(*target);
    }
    node->SetActive(active);
    return component;
  }

  void Note(std::string_view word) { notes_ += (notes_.empty() ? "" : " ") + std::string(word); }
  // Empties the notes as it returns them, so each check sees only what came since the one before.
  std::string TakeNotes() { return std::exchange(notes_, {}); }

 private:
  std::string notes_;
};
