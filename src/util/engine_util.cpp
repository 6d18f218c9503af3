#include "util/engine_util.h"

#include <algorithm>

#include "core/event_helper.h"
#include "core/persistent_root.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/input/input.h"
#include "engine/system/device.h"
#include "util/asset_hooks.h"
#include "util/regex.h"

namespace {

Ref<Node> Search(const Node& root, bool recursive, FunctionRef<bool(const std::string&)> accepts) {
  const std::vector<Ref<Node>> children = root.Children();
  for (const Ref<Node>& child : children) {
    if (accepts(child->Name())) return child;
  }
  if (!recursive) return nullptr;
  for (const Ref<Node>& child : children) {
    if (Ref<Node> found = Search(*child, true, accepts)) return found;
  }
  return nullptr;
}

float RotationOnScreen(Ref<Node> node) {
  float degrees = 0;
  for (; node; node = node->Parent()) degrees += node->Rotation();
  return degrees;
}

bool HasPlane(const Node& rect, std::string_view operation) {
  const Affine& map = rect.ToCanvas();
  const bool is_flat = map.x_axis.x * map.y_axis.y == map.x_axis.y * map.y_axis.x;
  if (is_flat) LogError("{} failed!", operation);
  return !is_flat;
}

}  // namespace

void EngineUtil::ClearChildren(Ref<Node> parent, Ref<Node> exclude) {
  std::vector<Ref<Node>> doomed = parent->Children();
  std::erase(doomed, exclude);
  ActiveChildren(parent, false, 0, {exclude});
  CallAtFrameEnd({Owner::Forever(), [doomed] {
                    for (const Ref<Node>& child : doomed) {
                      if (child) child->Destroy();
                    }
                  }});
}

void EngineUtil::DestoryAllChild(Ref<Node> parent) {
  if (parent) parent->DestroyChildren();
}

void EngineUtil::ActiveChildren(Ref<Node> parent, bool active, int start,
                                const std::vector<Ref<Node>>& exclude) {
  const std::vector<Ref<Node>> children = parent->Children();
  for (int i = static_cast<int>(children.size()) - 1; i >= std::max(start, 0); --i) {
    const Ref<Node>& child = children[i];
    if (child && std::ranges::find(exclude, child) == exclude.end()) child->SetActive(active);
  }
}

int EngineUtil::GetChildCount(Ref<Node> parent, bool include_inactive) {
  int count = 0;
  for (const Ref<Node>& child : parent->Children()) count += include_inactive || child->IsActive();
  return count;
}

void EngineUtil::ScaleSkillTipParticle(Ref<Node> parent, Vec2 scale) {
  for (const Ref<Node>& child : parent->Children()) child->SetScale(scale);
}

Ref<Node> EngineUtil::FindChild(Ref<Node> root, std::string_view pattern, bool recursive) {
  const Regex regex(pattern);
  return Search(*root, recursive, [&](const std::string& name) { return regex.IsMatch(name); });
}

Ref<Node> EngineUtil::FindChildIndexOfName(Ref<Node> root, std::string_view text, bool recursive) {
  return Search(*root, recursive,
                [&](const std::string& name) { return name.find(text) != std::string::npos; });
}

Ref<Node> EngineUtil::CreateObject(Ref<Node> original, Ref<Node> parent, Vec2 position, Vec2 scale,
                                   float degrees) {
  if (!original) {
    LogError("Try to Instantiate null Object.");
    return nullptr;
  }
  const Ref<Node> clone = original->Clone(parent);
  if (!clone) {
    LogError("Instantiate {} failed.", original->Name());
    return nullptr;
  }
  clone->SetLocalPosition(position);
  clone->SetScale(scale);
  clone->SetRotation(degrees);
  return clone;
}

Ref<Node> EngineUtil::CreateObject(std::string_view path, Ref<Node> parent) {
  const auto& instantiate = AssetHooks::Instance().instantiate;
  const Ref<Node> clone = instantiate ? instantiate(path, parent) : nullptr;
  if (!clone) {
    LogError("Load {} failed.", path);
  } else if (parent) {
    clone->SetLocalPosition({});
    clone->SetRotation(0);
  }
  return clone;
}

Ref<Node> EngineUtil::CreateObjectWithoutUniform(Ref<Node> original, Ref<Node> parent) {
  return CreateObject(original, parent, parent->LocalPosition(), parent->Scale(),
                      RotationOnScreen(parent));
}

Ref<Node> EngineUtil::CreateItemByIndex(Ref<Node> parent, int index, Ref<Node> original) {
  const Ref<Node> item =
      index < parent->ChildCount() ? parent->ChildAt(index) : CreateObject(original, parent);
  if (item) item->SetActive(true);
  return item;
}

void EngineUtil::DiscardClone(Node& clone, const std::type_info& missing, std::string_view kind,
                              std::string_view source) {
  LogError("Missing Component '{}', {} = {}", TypeName(missing), kind, source);
  clone.Destroy();
}

RoutineHandle EngineUtil::DelayTimeCall(float seconds, Ref<Component> host, Action action) {
  return host ? host->StartRoutine(DelayTimeCall(seconds, std::move(action))) : RoutineHandle();
}

void EngineUtil::DelayFrameCall(int count, Ref<Component> host, Action action) {
  if (host) host->StartRoutine(DelayFrameCall(count, std::move(action)));
}

RoutineHandle EngineUtil::SetTimeOut(float seconds, Action action) {
  return DelayTimeCall(seconds, PersistentRootScript::Instance(), std::move(action));
}

void EngineUtil::SetFrameOut(int frames, Action action) {
  DelayFrameCall(frames, PersistentRootScript::Instance(), std::move(action));
}

RoutineHandle EngineUtil::CallAtFrameEnd(Action action) {
  const auto root = PersistentRootScript::Instance();
  return root ? root->StartRoutine(FrameEndRoutine(std::move(action))) : RoutineHandle();
}

Routine EngineUtil::DelayTimeCall(float seconds, Action action) {
  co_await Seconds(seconds);
  EventHelper::Do(action);
}

Routine EngineUtil::DelayFrameCall(int count, Action action) {
  for (; count > 0; --count) co_await EndOfFrame();
  EventHelper::Do(action);
}

void EngineUtil::ReleaseResource() { EventHelper::Do(AssetHooks::Instance().unload_unused); }

Routine EngineUtil::StartReleaseResource() {
  co_await NextFrame();
  ReleaseResource();
}

Vec2 EngineUtil::GetInputPos() {
  const Input& input = Service<Input>();
  return input.TouchCount() > 0 ? input.Touches().front().position : input.PointerPosition();
}

Affine EngineUtil::GetTransformMatrix(Ref<Node> node) {
  return Affine::From({}, RotationOnScreen(node), {1, 1});
}

std::shared_ptr<Sprite> EngineUtil::Texture2DToSprite(std::shared_ptr<Texture> texture) {
  return Sprite::FromTexture(std::move(texture));
}

std::string_view EngineUtil::GetPlatform() {
  // By the values of Platform.
  constexpr std::string_view kNames[] = {"MacEditor", "WindowsPlayer", "WindowsEditor",
                                         "IPhone",    "Android",       "Linux"};
  return kNames[static_cast<int>(Service<Device>().platform)];
}

Vec2 CanvasUIUtil::WorldToLocalInRect(Ref<Node> rect, Vec2 world_position) {
  if (!HasPlane(*rect, "WorldToLocalInRect")) return {};
  return rect->FromCanvas(world_position * kCanvasUnitsPerWorldUnit);
}

Vec2 CanvasUIUtil::ScreenToLocalInRect(Ref<Node> rect, Vec2 screen_position) {
  return HasPlane(*rect, "ScreenToLocalInRect") ? ScreenToLocal(*rect, screen_position) : Vec2{};
}

Vec2 CanvasUIUtil::ScreenToWorldInRect(Ref<Node> rect, Vec2 screen_position) {
  if (!HasPlane(*rect, "ScreenToWorldInRect")) return {};
  return ScreenToCanvas(screen_position) / kCanvasUnitsPerWorldUnit;
}
