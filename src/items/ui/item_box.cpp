/*
 * Shows one requirement as an icon with a coloured count, and a tip when tapped. GetItem makes the
 * box and Init fills it, keeping a copy of the data; RefreshData and ShowTip work from that copy
 * and do nothing before Init. Whatever the box loads is recorded in m_needUnload, which OnDisable
 * empties.
 */
#include "items/ui/item_box.h"

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "core/language_manager.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "items/model/item_model.h"
#include "items/ui/reward_face.h"
#include "script/hot_fix.h"
#include "ui/framework/game_ui_names.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"

namespace {

constexpr char kLacking[] = "#F65356";
constexpr char kPaleLacking[] = "#D0706D";
constexpr char kEnough[] = "#45E34E";
constexpr char kBrightEnough[] = "#ADFF31";
constexpr Vec2 kTokenTipOffset{0.2F, 1.2F};

std::string LargeCounts(int have, int need, const char* lacking) {
  return fmt::format("<size=47><color={}>{}/{}</color></size>",
                     have < need ? lacking : kBrightEnough, NumHelper::WholeNumber(have),
                     NumHelper::WholeNumber(need));
}

// Having exactly the amount needed counts as enough: 10 of 10 is green, 9 of 10 red. Hide ends in
// the default and gives no text.
std::string CountText(int have, int need, ShowTextType type) {
  const auto coloured = [&](const auto& count) {
    return fmt::format("<color={}>{}</color>", have < need ? kLacking : kEnough, count);
  };
  switch (type) {
    case ShowTextType::ShowHave: return coloured(NumHelper::WholeNumber(have));
    case ShowTextType::ShowHaveAndNeed:
      return fmt::format("{}/{}", coloured(NumHelper::WholeNumber(have)),
                         NumHelper::WholeNumber(need));
    // Only the need is written, but its colour still tells whether the player has that much.
    case ShowTextType::ShowNeed: return coloured(NumHelper::ToNumberString(need));
    case ShowTextType::ShowBreakLevelUp: return LargeCounts(have, need, kLacking);
    default: return "";
  }
}

}  // namespace

Ref<ItemBoxScript> ItemBoxScript::GetItem(Ref<Node> parent) {
  HOTFIX_RETURN(nullptr, parent);
  // The prefab has to be loaded before there is a box to record it, so a local table holds the
  // record until the box can take it over.
  RecordUnloadAssetsTable loaded;
  const auto box = InstantiateUI(GameUINames::ItemBox, parent, &loaded)->Require<ItemBoxScript>();
  box->m_needUnload = std::move(loaded);
  return box;
}

void ItemBoxScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Slot", Slot);
  fields("Image_Icon", Image_Icon);
  fields("Text_Nums", Text_Nums);
  fields("GameButton_Tips", GameButton_Tips);
}

void ItemBoxScript::OnCreate() {
  HOTFIX(this);
  GameButton_Tips->on_click.Add({this, &ItemBoxScript::ShowTip});
}

void ItemBoxScript::Init(const ReqBaseData& data, ShowTextType type) {
  HOTFIX(this, data, type);
  reqBaseData = data;
  ShowSlot(Slot, data, &m_needUnload);
  SetIcon(Image_Icon, data.IconType, data.IconName, &m_needUnload);
  Text_Nums->GetNode().SetActive(type != ShowTextType::Hide);
  Text_Nums->SetText(CountText(data.HaveNum, data.NeedNum, type));
}

void ItemBoxScript::RefreshData(int needNum, ShowTextType type) {
  HOTFIX(this, needNum, type);
  if (type != ShowTextType::ShowBreakLevelUp || !reqBaseData) return;
  // The new need goes to the label alone; the stored data keeps its own. With 30 owned and a need
  // of 50 this writes "30/50" in the paler red, where Init would use the stronger one.
  Text_Nums->SetText(LargeCounts(reqBaseData->HaveNum, needNum, kPaleLacking));
}

void ItemBoxScript::ShowTip() const {
  HOTFIX(this);
  if (!reqBaseData) return;
  const Vec2 position = GetNode().WorldPosition();
  // Tokens share one general tip, whichever token it is, while an item gets its own. Other icon
  // types show nothing.
  if (reqBaseData->IconType == IconType::Token) {
    TipManager::ShowCommonTip(Tr("ui_tips_title_Food"), Tr("ui_tips_content_tips_Food"),
                              position + kTokenTipOffset);
  } else if (reqBaseData->IconType == IconType::Item) {
    const int sn = reqBaseData->ListID;
    TipManager::ShowItemTip(ItemModel::Instance()[sn], position, sn);
  }
}

void ItemBoxScript::OnDisable() {
  HOTFIX(this);
  // This runs at each disable, not just when the box is destroyed, and covers the prefab recorded
  // by GetItem as well as the icons.
  m_needUnload.UnloadAll();
}
