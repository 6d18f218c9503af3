/*
 * Fills a tip panel with one row for each bless that RadodivTowerModel lists, and sizes and places
 * the panel. InitBTBlessTipUI drives it: it sets the title, fills the rows, fits the heights to
 * them and only then positions the panel. Rows are clones of one template, kept in rows_ and
 * reused when the tip is filled again.
 */
#include "campaign/ui/bless_tip.h"

#include <algorithm>

#include "assets/icons/icon_dictionaries.h"
#include "campaign/model/mode_models.h"
#include "config/tables/conf_skill.h"
#include "engine/graphics/image.h"
#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "hotupdate/script.h"
#include "script/hot_fix.h"
#include "ui/widgets/tips/common_tips.h"

namespace {

constexpr float kListMargin = 50;
constexpr float kFrameHeight = 200;

}  // namespace

void RadodivTipBlessItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("blessImage", blessImage);
  fields("desc", desc);
}

void RadodivTipBlessItemScript::SetItemData(int itemIndex, int skillId) {
  HOTFIX(this, itemIndex, skillId);
  const QuestBuffVO bless(*ConfSkill::Get(skillId));
  SetIcon(blessImage, IconType::HeroSkillIcon, bless.skill->icon);
  desc->SetText(bless.name());
}

void BTBlessTipsScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Text_Name", Text_Name);
  fields("BlessItem", BlessItem);
  fields("Rect_BlessContent", Rect_BlessContent);
  fields("ScrollView_Block", subRect);
}

void BTBlessTipsScript::InitBTBlessTipUI(const std::string& titleID, Vec2 position, bool) {
  HOTFIX(this, titleID, position, nullptr);
  Node& panel = GetNode();
  PlayTipPop(panel);
  Text_Name->SetText(titleID);
  FillRows();
  ResetHeight();

  panel.SetWorldPosition(position);
  // The world position comes first, since the clamp works on the local x that results from it. A
  // panel 600 wide keeps its x between -300 and 300.
  const float half_width = panel.Size().x / 2;
  panel.SetPosition({std::clamp(panel.Position().x, -half_width, half_width), panel.Position().y});
}

void BTBlessTipsScript::FillRows() {
  HOTFIX(this);
  const std::vector<int> blesses = RadodivTowerModel::Instance().GetBlessList();
  while (rows_.size() < blesses.size()) {
    rows_.push_back(BlessItem->Clone(Rect_BlessContent)->Require<RadodivTipBlessItemScript>());
  }
  // Rows are added but not removed here: after five blesses, a list of three hides rows 3 and 4
  // and refills the rest.
  for (size_t i = 0; i < rows_.size(); ++i) {
    rows_[i]->GetNode().SetActive(i < blesses.size());
    if (i < blesses.size()) rows_[i]->SetItemData(static_cast<int>(i), blesses[i]);
  }
}

void BTBlessTipsScript::ResetHeight() {
  HOTFIX(this);
  // The size read next must already count the rows just shown or hidden. Content 300 high gives a
  // scroll area of 350 and a panel of 550.
  RebuildLayoutNow(*Rect_BlessContent);
  const float list_height = Rect_BlessContent->Size().y + kListMargin;
  subRect->SetHeight(list_height);
  GetNode().SetHeight(list_height + kFrameHeight);
}

void BTBlessTipsScript::ClearItem() {
  HOTFIX(this);
  rows_.clear();
  Rect_BlessContent->DestroyChildren();
}
