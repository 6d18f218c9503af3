/*
 * Resolves the keys of a template to nodes and hands on the messages of its animation clips. The
 * map is built from the entries at the first lookup and kept until ClearData.
 */
#include "ui/framework/view_skin.h"

#include "engine/graphics/field_types.h"
#include "engine/scene/fields.h"
#include "ui/framework/scene_object_util.h"

void ViewSkin::Describe(Fields& fields) { fields("needChgList", entries_); }

Ref<Node> ViewSkin::FindChild(std::string_view key) {
  if (children_.empty()) {
    for (const std::string& entry : entries_) {
      const std::vector<std::string_view> sides = Split(entry, '=');
      // "icon=Panel/Icon" gives the key icon and the path Panel/Icon. Of two entries with the same
      // key the first stays.
      children_.emplace(sides.front(), GetNode().Find(sides.back()));
    }
  }
  const auto found = children_.find(key);
  return found == children_.end() ? nullptr : found->second;
}

void ViewSkin::ClearData() {
  entries_.clear();
  children_.clear();
}

void ViewSkin::OnClipEvent(const ClipEvent& event) {
  if (event.name == "MessageReceiver") MessageReceiver(event.argument);
}

Ref<Node> SkinAbleBehaviour::SearchChild(std::string_view name) const {
  return SceneObjectUtil::FindChild(GetNode(), name);
}

void SpriteHolder::Describe(Fields& fields) { fields("sprites", sprites); }
