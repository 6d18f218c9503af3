/*
 * Pops up a tip that shows the player's own avatar with one item tried on, placed near a given
 * point but kept within fixed bounds.
 */
#include "player/ui/avatar/head_item_tip.h"

#include <algorithm>
#include <cmath>

#include "config/tables/conf_head_photo.h"
#include "core/language_manager.h"
#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "player/ui/avatar/avatar_item.h"
#include "script/hot_fix.h"
#include "ui/widgets/tips/common_tips.h"

namespace {

constexpr float kMiddleBand = 20;
constexpr float kStepAside = 160;
constexpr Vec2 kLowest{-300, -600};
constexpr Vec2 kHighest{300, 760};

}  // namespace

Vec2 HeadItemTipsScript::Adjust(Vec2 wanted) {
  HOTFIX_RETURN(nullptr, wanted);
  // Steps 160 towards the middle unless y is within 20 of it: 300 becomes 140, -300 becomes -140
  // and 10 stays. Clamping follows, so 1000 becomes 840 and then 760.
  if (std::abs(wanted.y) >= kMiddleBand) wanted.y -= std::copysign(kStepAside, wanted.y);
  return {std::clamp(wanted.x, kLowest.x, kHighest.x), std::clamp(wanted.y, kLowest.y, kHighest.y)};
}

void HeadItemTipsScript::InitTipUI(int sn, Vec2 position, int effectid) {
  HOTFIX(this, sn, position, effectid);
  Node& panel = GetNode();
  PlayTipPop(panel);
  avatarItem->ShowOwn(effectid);
  const Ptr<const ConfHeadPhoto> row = ConfHeadPhoto::Get(sn);
  Text_Name->SetText(row ? Tr(row->name) : std::string());
  // An unknown sn leaves the player's own avatar and an empty name.
  if (row) avatarItem->TryOn(sn, effectid);

  RebuildLayoutNow(panel);
  panel.SetWorldPosition(position);
  // The world position is read back as the panel's own position, which is what Adjust limits.
  panel.SetPosition(Adjust(panel.Position()));
}

void HeadItemTipsScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Text_Name", Text_Name);
  fields("AvatarItem", avatarItem);
}
