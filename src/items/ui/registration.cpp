/*
 * Makes the item cells, windows and tips reachable by name or type for the rest of the program.
 * RegisterItemsUi takes three steps: component classes are registered under strings, window
 * classes and tip methods are bound to their window types and panels, and a set of cell, tip and
 * fly operations is exposed to scripts. It ends by adding a session-reset hook that clears
 * CommonFlyManager.
 */
#include "items/ui/registration.h"

#include "core/session_reset.h"
#include "engine/scene/component_registry.h"
#include "hotupdate/expose.h"
#include "items/ui/award_item.h"
#include "items/ui/boost_badge.h"
#include "items/ui/box_reward.h"
#include "items/ui/common_fly.h"
#include "items/ui/get_award_window.h"
#include "items/ui/item_box.h"
#include "items/ui/item_tips.h"
#include "items/ui/use_item_windows.h"
#include "ui/framework/tip_panels.h"
#include "ui/framework/window_registry.h"

namespace {

void RegisterComponents() {
  // The string is the key, not the C++ class name. A class can be renamed as long as its string
  // stays as it is, odd spellings such as "MatetialUIItem" included.
  RegisterComponent<ArtifactUIItem>("ArtifactUIItem");
  RegisterComponent<AvatarUIItem>("AvatarUIItem");
  RegisterComponent<AwardItemScript1>("AwardItemScript1");
  RegisterComponent<AwardItemScript2>("AwardItemScript2");
  RegisterComponent<BoostBadgeKeeper>("BoostBadgeKeeper");
  RegisterComponent<BoxRewardScript>("BoxRewardScript");
  RegisterComponent<CommonFlyItem>("CommonFlyItem");
  RegisterComponent<CommonItemScript>("CommonItemScript");
  RegisterComponent<DropProbabilityTipsScript>("DropProbabilityTipsScript");
  RegisterComponent<HeroUIItem>("HeroUIItem");
  RegisterComponent<ItemBoxScript>("ItemBoxScript");
  RegisterComponent<ItemTipsScript>("ItemTipsScript");
  RegisterComponent<MatetialUIItem>("MatetialUIItem");
  RegisterComponent<RewardUIItem>("RewardUIItem");
  RegisterComponent<TokenUIItem>("TokenUIItem");
  RegisterComponent<TroopUIItem>("TroopUIItem");
}

void BindWindowsAndTips() {
  BindWindow<Window_BagUseItem1Script>(WindowType::Window_BagUseItem1);
  BindWindow<Window_BagUseItem2Script>(WindowType::Window_BagUseItem2);
  BindWindow<Window_BagUseItem3Script>(WindowType::Window_BagUseItem3);
  BindWindow<Window_AddItemScript>(WindowType::Window_AddItem);
  BindWindow<Window_GetAwardScript>(WindowType::Window_GetAward);

  TipPanels& panels = TipPanels::Instance();
  // One class serves two panels here, through a different method for each: an item's full tip, and
  // a plain text under an optional title.
  panels.item.Bind(&ItemTipsScript::InitItemTipUI);
  panels.item_text.Bind(&ItemTipsScript::InitCommonTipUI);
  panels.drop_probability.Bind(&DropProbabilityTipsScript::InitTipUI);
}

// The cell's operations are its own, called on the cell's node: cell:SetItemData(2, 10001, 5).
void ExposeToScripts() {
  using Cell = AwardItemScript1;
  // A script may leave out the last four arguments, and the lambda fills them in. The call shown
  // above therefore runs with scale 1, kDefaultLayout, no special token and kKeepFontSize.
  ExposeMethod("SetItemData", [](Cell& cell, int type, int id, int num, std::optional<float> scale,
                                 std::optional<int> showType, std::optional<bool> isSpecialToken,
                                 std::optional<float> fontSize) {
    cell.SetItemData(type, id, num, scale.value_or(1), showType.value_or(Cell::kDefaultLayout),
                     isSpecialToken.value_or(false), fontSize.value_or(Cell::kKeepFontSize));
  });
  ExposeMethod("SetData", &Cell::SetData);
  ExposeMethod("Hide", &Cell::Hide);
  // Rect_Content is a data member, so scripts reach it through a pair of functions, this one to
  // read and the next to replace it.
  ExposeMethod("Rect_Content", [](const Cell& cell) { return cell.Rect_Content; });
  ExposeMethod("SetRect_Content",
               [](Cell& cell, Ref<Node> content) { cell.Rect_Content = content; });
  Expose("AwardItemHelper.UpdateAwardList", &AwardItemHelper::UpdateAwardList);
  Expose("AwardItemHelper.SingleDropToSingleItem", [](int drop, Ref<Node> node) {
    AwardItemHelper::SingleDropToSingleItem(drop, node->Require<Cell>());
  });
  Expose("CommonFlyManager.Play", &CommonFlyManager::Play);
  Expose("CommonFlyManager.Clear", &CommonFlyManager::Clear);
  // No item record is passed, so the tip goes by `sn` alone.
  Expose("Items.ShowTip", [](int sn, Ref<Node> icon) {
    TipManager::ShowItemTip(nullptr, icon->WorldPosition(), sn);
  });
}

}  // namespace

void RegisterItemsUi() {
  RegisterComponents();
  BindWindowsAndTips();
  ExposeToScripts();
  SessionReset::Add([] { CommonFlyManager::Instance().Clear(); });
}
