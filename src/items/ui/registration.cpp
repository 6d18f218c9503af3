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
  panels.item.Bind(&ItemTipsScript::InitItemTipUI);
  panels.item_text.Bind(&ItemTipsScript::InitCommonTipUI);
  panels.drop_probability.Bind(&DropProbabilityTipsScript::InitTipUI);
}

// A script knows a cell by its node.
void ExposeToScripts() {
  const auto cell = [](const Ref<Node>& node) { return node->Require<AwardItemScript1>(); };
  Expose("AwardItemScript1.SetItemData", [=](Ref<Node> node, int type, int id, int num, float scale,
                                             int layout, bool special, float font_size) {
    cell(node)->SetItemData(type, id, num, scale, layout, special, font_size);
  });
  Expose("AwardItemScript1.SetData",
         [=](Ref<Node> node, int type, int id, int num, int weight, float scale, int layout) {
           cell(node)->SetData(type, id, num, weight, scale, layout);
         });
  Expose("AwardItemScript1.Hide", [=](Ref<Node> node) { cell(node)->Hide(); });
  Expose("AwardItemScript1.Rect_Content", [=](Ref<Node> node) { return cell(node)->Rect_Content; });
  Expose("AwardItemHelper.UpdateAwardList", &AwardItemHelper::UpdateAwardList);
  Expose("AwardItemHelper.SingleDropToSingleItem", [=](int drop, Ref<Node> node) {
    AwardItemHelper::SingleDropToSingleItem(drop, cell(node));
  });
  Expose("CommonFlyManager.Play", &CommonFlyManager::Play);
  Expose("CommonFlyManager.Clear", &CommonFlyManager::Clear);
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
