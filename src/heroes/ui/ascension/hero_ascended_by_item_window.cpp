/*
 * Shows a hero beside its next rank and spends one item to take it there. Opening stores the
 * parameters, draws the comparison and the single cost, and works out whether the item and the
 * level suffice; the button's handler relies on those two flags. The cost is kept in the shared
 * HeroSelection, which each opening clears first. The request leaves only from the confirmation
 * dialog, and closing leads back to the hero list.
 */
#include "heroes/ui/ascension/hero_ascended_by_item_window.h"

#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_upgrade.h"
#include "config/tables/conf_item.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "engine/text/label.h"
#include "heroes/model/hero_selection.h"
#include "items/ui/item_box.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"

namespace {

constexpr int kHeroListLevel = 1;

}  // namespace

void Window_HeroAscendedByItem::OnInit() {
  HOTFIX(this);
  Bind(GameButton_Ascend, "GameButton_Ascend");
  BindComparisonTips(preview_.skill_level);
  OnClick("Rect_Top/gameButton_Close", &Window_HeroAscendedByItem::closeUI);
  OnClick("GameButton_Ascend", &Window_HeroAscendedByItem::heroUpgradeRank);
  // Grey while the hero lacks the level or the writ is gone; a tap then says which.
  On(GameButton_Ascend->onUnEnableClick(), &Window_HeroAscendedByItem::heroUpgradeRank);
}

void Window_HeroAscendedByItem::OnOpen() {
  HOTFIX(this);
  // initItemBox appends its cost, so without this a second opening would list the item twice.
  HeroSelection::Instance().ascension_by_item.ReqBaseDatas.clear();
  param = DataAs<Param>();
  // Checked before hero_ is replaced, because the steps that follow read the hero without testing
  // it.
  if (!param.HeroData || !param.HeroData->ConfHero) {
    throw std::invalid_argument("The ascension window needs a hero that has a table row");
  }
  hero_ = param.HeroData;
  skill_tip_ = {};
  if (param.IsFromHeroList) WindowManager::HideWindow(WindowType::WINDOW_HEROLIST);
  initUI();
}

void Window_HeroAscendedByItem::initUI() {
  HOTFIX(this);
  // The order matters from here on: ShowAscension and setIsCanUp read this preview, and setIsCanUp
  // also needs the isItemEnough that initItemBox sets.
  preview_ = ShowAscensionNeeds();
  const bool has_item = param.ItemData && param.ItemData->ConfItem;
  Child<Label>("Image_Bottom/Text_BottomInfo")
      ->SetText(has_item ? Tr("promote_item_name", Tr(param.ItemData->ConfItem->name)) : "");
  ShowAscension(preview_);
  Child("Image_Bottom/Rect_ItemBox")->DestroyChildren();
  initItemBox();
  setIsCanUp();
}

void Window_HeroAscendedByItem::initItemBox() {
  HOTFIX(this);
  // Cleared first, so that leaving early without an item keeps the button grey.
  isItemEnough = false;
  if (!param.ItemData || !param.ItemData->ConfItem) return;
  std::vector<ReqBaseData>& costs = HeroSelection::Instance().ascension_by_item.ReqBaseDatas;
  // The reference stays good to the end of the method because nothing more is appended to the
  // list.
  const ReqBaseData& cost = costs.emplace_back(param.ItemData->ConfItem->sn, 1, IconType::Item);
  const Ref<ItemBoxScript> box = ItemBoxScript::GetItem(Child("Image_Bottom/Rect_ItemBox"));
  box->Init(cost, ShowTextType::ShowHaveAndNeed);
  box->GetNode().SetActive(true);
  isItemEnough = cost.HaveNum >= cost.NeedNum;
}

void Window_HeroAscendedByItem::setIsCanUp() {
  HOTFIX(this);
  const int level = hero_->HeroLevel;
  // With a required level of 40, a hero at 39 sees the hint and a grey button; at 40 the hint goes
  // and the item alone decides.
  Child("Text_Info")->SetActive(level < preview_.row->upgradeLevel);
  isCanUpgradeRank = isItemEnough && level >= preview_.row->upgradeLevel;
  GameButton_Ascend->SetButtonEnable(isCanUpgradeRank);
}

void Window_HeroAscendedByItem::heroUpgradeRank() {
  HOTFIX(this);
  if (!ApplicationModel::Instance().HeroAscendedByItemSwitch()) return;
  // A missing item is reported before a missing level. Passing this test also proves that the item
  // and its table row exist, which the lines below depend on.
  if (!isItemEnough) return TipManager::ShowErrorTip("promote_item_des3");
  if (!isCanUpgradeRank) return TipManager::ShowErrorTip("promote_item_des");
  const ConfItem& item = *param.ItemData->ConfItem;
  // Copied out because the dialog's actions have no owner that ends with this window: they must
  // not read its members when they run.
  const int hero_id = hero_->ID;
  const int item_sn = item.sn;
  const auto hide = [] { WindowManager::HideWindow(WindowType::Window_TwiceNotarize); };
  // The text names the rank to come: a hero of rank 3 is told 4.
  WindowManager::ShowWindow(
      WindowType::Window_TwiceNotarize,
      TwiceNotarizeParam{
          .TitleID = Tr("promote_class_title"),
          .InfoID = Tr("promote_class_dec", item.addNum, hero_->Dhero->getRank() + 1),
          .NotarizeAc = {Owner::Forever(),
                         [=] {
                           SendUpgradeRankWithItem(hero_id, item_sn);
                           hide();
                         }},
          .CancelAc = {Owner::Forever(), hide},
          .NotarizeID = "block_player_panel_btn_002",
          .CancelID = "block_player_panel_btn_001",
      });
}

void Window_HeroAscendedByItem::closeUI() {
  HOTFIX(this);
  Close();
  if (!param.IsFromHeroList) {
    WindowManager::ShowWindow(WindowType::WINDOW_HEROLIST, {}, nullptr, kHeroListLevel);
    return;
  }
  // Hands the item back, so that the list reopens in the mode in which a tap picks a hero for it.
  WindowManager::ShowWindow(WindowType::WINDOW_HEROLIST,
                            HeroListParam{OnClickHeroType::ShowAscendedByItem, param.ItemData});
}

void Window_HeroAscendedByItem::OnClose() {
  HOTFIX(this);
  ClearPanels();
  OnCloseClearRes();
}

void Window_HeroAscendedByItem::OnBack() {
  HOTFIX(this);
  closeUI();
}
