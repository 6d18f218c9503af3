/*
 * Fills and places the pop-up tips: one for an item, one with a plain title and text, and one for
 * drop chances. The first two share the same labels, so each sets or hides the parts that the
 * other may have left showing. For an item the order matters: the lines are settled first, then
 * the gaps that go with them, then the layout is rebuilt and the tip placed.
 */
#include "items/ui/item_tips.h"

#include <algorithm>

#include "config/tables/conf_item.h"
#include "config/tables/conf_key.h"
#include "core/language_manager.h"
#include "engine/base/strings.h"
#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "hotupdate/script.h"
#include "items/ui/reward_face.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "ui/widgets/tips/common_tips.h"

namespace {

constexpr float kFurthestFromMiddle = 200;
constexpr float kDropFromAbove = -64;
constexpr float kLiftFromBelow = 400;
constexpr float kLowTaskY = -245;
constexpr float kLowTaskLift = 711;
constexpr float kTaskLift = 395;

// An empty key hides the line.
void ShowLine(Label& line, const std::string& key) {
  line.GetNode().SetActive(!key.empty());
  if (!key.empty()) line.SetText(Tr(key));
}

// Callers may pass a language key or text that is ready to show; whatever has no row in ConfKey is
// shown as it stands.
std::string KeyOrText(const std::string& text) { return ConfKey::Get(text) ? Tr(text) : text; }

// Summon tokens, coins, tickets and the energy flasks.
bool NamesSourceInInventory(const ConfItem& item) {
  using Category = ItemCategory;
  using Use = ItemUseType;
  const auto is_one_of = [](int value, std::initializer_list<int> values) {
    return std::ranges::find(values, value) != values.end();
  };
  // Outside the usable category the type alone decides. Usable items share one type, so they are
  // told apart by what they are used for.
  if (item.type != Category::kUsable) {
    return is_one_of(item.type, {Category::kSummonToken, Category::kCoin, Category::kTicket});
  }
  return is_one_of(item.useType, {Use::kPveEnergy, Use::kRaidEnergy, Use::kBossEnergy,
                                  Use::kMineEnergy, Use::kTowerEnergy});
}

}  // namespace

void ItemTipsScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("tipBgObj", tipBgObj);
  fields("Text_Name", Text_Name);
  fields("Rect_StarsObj", Rect_StarsObj);
  fields("Rect_Stars", Rect_Stars);
  fields("Text_Info", Text_Info);
  fields("Text_Relic", Text_Relic);
  fields("Text_Get", Text_Get);
  fields("Text_DropOut", Text_DropOut);
  fields("Text_Null1", Text_Null1);
  fields("Text_Null2", Text_Null2);
  fields("Text_Null3", Text_Null3);
}

void ItemTipsScript::OnDisable() {
  HOTFIX(this);
  Text_Relic->GetNode().SetActive(false);
}

void ItemTipsScript::HideTipChildUI() { HOTFIX(this); }

void ItemTipsScript::InitItemTipUI(const ItemPtr& itemData, Vec2 position, int itemSn, bool istask,
                                   PageTipType type) {
  HOTFIX(this, itemData, position, itemSn, istask, type);
  // The itemSn counts only when itemData is null, and must then belong to an existing row, since
  // the result is dereferenced here.
  const ConfItem& item = *(itemData ? itemData->ConfItem : ConfItem::Get(itemSn));
  PlayTipPop(GetNode());
  Text_Name->GetNode().SetActive(true);
  Text_Name->SetText(Tr(item.name));
  Rect_StarsObj->SetActive(item.star != 0);
  ShowStars(Rect_Stars, item.star);
  ShowLine(*Text_Relic, item.relicDes);
  ShowSections(item, type);
  RebuildLayoutNow(*tipBgObj);
  setPos(position, istask);
}

void ItemTipsScript::ShowSections(const ConfItem& item, PageTipType type) {
  HOTFIX(this, item, type);
  const bool brief = type == PageTipType::EditTeam;
  const bool in_inventory = type == PageTipType::Inventory;
  ShowLine(*Text_Info, brief ? "" : item.des);
  ShowLine(*Text_Get, brief ? "" : item.increaseDes);
  // The inventory leaves this line out except for the kinds that NamesSourceInInventory accepts;
  // elsewhere it shows whenever the item has one. The team editor shows it without the two lines
  // above.
  ShowLine(*Text_DropOut, in_inventory && !NamesSourceInInventory(item) ? "" : item.tips);
  if (in_inventory && item.useType == ItemUseType::kPveEnergy) {
    // Sets the text again, now with the maximum energy as its argument; whether the line shows
    // stays as ShowLine left it.
    Text_DropOut->SetText(Tr(item.tips, PlayerModel::Instance().Max_PveEnergy()));
  }
  SayOnceWhatTheDescriptionSaid();
  // The gaps copy the state of their lines, so they come after the call above, which may still
  // hide the usage line.
  Text_Null1->SetActive(Text_DropOut->GetNode().IsActive());
  Text_Null2->SetActive(Text_Info->GetNode().IsActive());
  Text_Null3->SetActive(Text_Get->GetNode().IsActive());
}

// A usage line that opens with the description above it goes on from there: the shop's sheet and
// the team editor show the usage line alone, so it says what the item does as well.
void ItemTipsScript::SayOnceWhatTheDescriptionSaid() {
  HOTFIX(this);
  if (!Text_Info->GetNode().IsActive() || !Text_DropOut->GetNode().IsActive()) return;
  const std::string& said = Text_Info->Text();
  const std::string& usage = Text_DropOut->Text();
  if (said.empty() || !usage.starts_with(said)) return;
  // Under "Restores energy.", the usage "Restores energy. Sold in the shop." becomes "Sold in the
  // shop." If the two are the same, nothing is left and the line is hidden.
  const std::string rest(Trim(std::string_view(usage).substr(said.size())));
  Text_DropOut->GetNode().SetActive(!rest.empty());
  Text_DropOut->SetText(rest);
}

void ItemTipsScript::setPos(Vec2 position, bool istask) {
  HOTFIX(this, position, istask);
  Node& tip = GetNode();
  // Setting the world position first lets the engine convert it: the position read back is in the
  // parent's space, which the limits and lifts are measured in.
  tip.SetWorldPosition(position);
  const Vec2 icon = tip.Position();
  const float task_lift = icon.y < kLowTaskY ? kLowTaskLift : kTaskLift;
  const float usual_lift = icon.y > 0 ? kDropFromAbove : kLiftFromBelow;
  // An icon at (350, 100) puts the tip at (200, 36): x is held to the limit and y drops by 64. One
  // at (-50, -300) puts it at (-50, 100), or for a task at (-50, 411), as -300 is below kLowTaskY.
  // A y of exactly 0 counts as the lower half.
  tip.SetPosition({std::clamp(icon.x, -kFurthestFromMiddle, kFurthestFromMiddle),
                   icon.y + (istask ? task_lift : usual_lift)});
}

void ItemTipsScript::InitCommonTipUI(const std::string& titleID, const std::string& infoID,
                                     Vec2 position) {
  HOTFIX(this, titleID, infoID, position);
  PlayTipPop(GetNode());
  for (const Ref<Node>& part : {Text_Null1, Text_Null2, Text_Null3, Rect_StarsObj}) {
    part->SetActive(false);
  }
  for (const Ref<Label>& line : {Text_Relic, Text_Get, Text_DropOut}) ShowLine(*line, "");
  // Without a title the tip is just its text.
  Text_Name->GetNode().SetActive(!titleID.empty());
  Text_Name->SetText(KeyOrText(titleID));
  Text_Info->SetText(KeyOrText(infoID));
  Text_Info->GetNode().SetActive(true);
  // Here the position is taken as local to the parent and used unchanged, where setPos takes a
  // world position and shifts it.
  GetNode().SetPosition(position);
  RebuildLayoutNow(*tipBgObj);
}

void DropProbabilityTipsScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Text_Title1", Text_Title1);
  fields("Text_Info2", Text_Info2);
  fields("Text_Info3", Text_Info3);
}

void DropProbabilityTipsScript::InitTipUI(const std::string& title, const std::string& info2,
                                          const std::string& info3, Vec2 position) {
  HOTFIX(this, title, info2, info3, position);
  PlayTipPop(GetNode());
  // The three texts are shown as given, with no key lookup, so the caller passes them already
  // translated.
  Text_Title1->SetText(title);
  Text_Info2->SetText(info2);
  Text_Info3->SetText(info3);
  // Chances of no places leave no gap above the rewards' own, nor a line between.
  Text_Info2->GetNode().SetActive(!info2.empty());
  // The divider is looked up by name and may be absent from the template.
  if (const Ref<Node> divider = GetNode().Find("Divider")) divider->SetActive(!info2.empty());
  GetNode().SetWorldPosition(position);
  RebuildLayoutNow(GetNode());
}
