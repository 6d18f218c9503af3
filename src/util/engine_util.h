// What windows do with nodes all the time: clearing and cloning children, and calling later.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

class Texture;
struct Sprite;

class EngineUtil {
 public:
  // --- Children ---

  // Hides them now and destroys them at the end of the frame, until when they are still counted.
  static void ClearChildren(Ref<Node> parent, Ref<Node> exclude = nullptr);
  static void ClearChildrenImmediate(Ref<Node> parent) { parent->DestroyChildren(); }
  // The same, but `parent` may be empty.
  static void DestoryAllChild(Ref<Node> parent);
  // Switches the children from index `start` on.
  static void ActiveChildren(Ref<Node> parent, bool active, int start = 0,
                             const std::vector<Ref<Node>>& exclude = {});
  static int GetChildCount(Ref<Node> parent, bool include_inactive);
  static void ScaleSkillTipParticle(Ref<Node> parent, Vec2 scale);

  // The first child whose name matches a regular expression, or contains a text. All children are
  // tried before the first child's subtree.
  static Ref<Node> FindChild(Ref<Node> root, std::string_view pattern, bool recursive);
  static Ref<Node> FindChildIndexOfName(Ref<Node> root, std::string_view text, bool recursive);

  // --- Cloning. A failure is logged and gives an empty handle. ---

  static Ref<Node> CreateObject(Ref<Node> original, Ref<Node> parent, Vec2 position = {},
                                Vec2 scale = {1, 1}, float degrees = 0);
  // From the template at a resource path, which keeps its own scale.
  static Ref<Node> CreateObject(std::string_view path, Ref<Node> parent);
  // With the parent's own position and scale, and its rotation on screen.
  static Ref<Node> CreateObjectWithoutUniform(Ref<Node> original, Ref<Node> parent);

  template <class T>
  static Ref<T> CreateObject(Ref<Node> original, Ref<Node> parent) {
    const Ref<Node> clone = CreateObject(original, parent);
    return clone ? ComponentOfClone<T>(*clone, "name", original->Name()) : nullptr;
  }
  template <class T>
  static Ref<T> CreateObject(std::string_view path, Ref<Node> parent) {
    const Ref<Node> clone = CreateObject(path, parent);
    return clone ? ComponentOfClone<T>(*clone, "path", path) : nullptr;
  }

  // The child at `index`, or else a new clone, switched on. A list asks for 0, 1, 2... and hides
  // the rest with ActiveChildren.
  static Ref<Node> CreateItemByIndex(Ref<Node> parent, int index, Ref<Node> original);
  template <class T>
  static Ref<T> CreateItemByIndex(Ref<Node> parent, int index, Ref<Node> original) {
    const Ref<Node> item = CreateItemByIndex(parent, index, original);
    return item ? item->Get<T>() : nullptr;
  }

  template <class T>
  static Ref<T> TouchComponent(Ref<Node> node) {
    return node->GetOrAdd<T>();
  }
  template <class T>
  static void RemoveComponent(Ref<Node> node) {
    if (const Ref<T> component = node->Get<T>()) component->Destroy();
  }

  // --- Calling later. Every call also ends with its action's owner. ---

  // Dropped when the host is, or becomes, inactive. Seconds are game time.
  static RoutineHandle DelayTimeCall(float seconds, Ref<Component> host, Action action);
  // At the `count`-th end of a frame, this frame's being the first; at once when below 1.
  static void DelayFrameCall(int count, Ref<Component> host, Action action);

  // These are hosted by the persistent root, so they fire after a window has closed, too.
  static RoutineHandle SetTimeOut(float seconds, Action action);
  static void SetFrameOut(int frames, Action action);
  static RoutineHandle CallAtFrameEnd(Action action);
  static void StopStepRoution(const RoutineHandle& handle) { handle.Stop(); }

  // The same waits as routines that have not been started.
  static Routine DelayTimeCall(float seconds, Action action);
  static Routine DelayFrameCall(int count, Action action);
  static Routine FrameEndRoutine(Action action) { return DelayFrameCall(1, std::move(action)); }

  // Unloads the assets that nothing uses: now, or as a routine in the next frame.
  static void ReleaseResource();
  static Routine StartReleaseResource();

  // --- The rest ---

  // Of the first finger, or else of the mouse, in screen space.
  static Vec2 GetInputPos();
  // The node's rotation on screen alone.
  static Affine GetTransformMatrix(Ref<Node> node);
  static std::shared_ptr<Sprite> Texture2DToSprite(std::shared_ptr<Texture> texture);
  static std::string_view GetPlatform();

 private:
  template <class T>
  static Ref<T> ComponentOfClone(Node& clone, std::string_view kind, std::string_view source) {
    const Ref<T> component = clone.Get<T>();
    if (!component) DiscardClone(clone, typeid(T), kind, source);
    return component;
  }
  static void DiscardClone(Node& clone, const std::type_info& missing, std::string_view kind,
                           std::string_view source);
};

// Points as a node sees them. For a node that is scaled to nothing, each logs an error and gives
// zero.
struct CanvasUIUtil {
  static Vec2 WorldToLocalInRect(Ref<Node> rect, Vec2 world_position);
  static Vec2 ScreenToLocalInRect(Ref<Node> rect, Vec2 screen_position);
  static Vec2 ScreenToWorldInRect(Ref<Node> rect, Vec2 screen_position);
};
