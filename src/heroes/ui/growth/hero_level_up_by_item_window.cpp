/*
 * Compares a hero before and after one level-up item and sends the request once the player
 * confirms. OnData takes the parameters and looks up the item; OnOpen draws the old panel, the new
 * one and the item's cost, and only then settles whether the button works. That order matters,
 * because the button depends on what initItemBox found, and the question on the preview that
 * initNew made. Closing leads back to a window chosen by where the player came from.
 */
#include "heroes/ui/growth/hero_level_up_by_item_window.h"

#include <stdexcept>

#include "config/tables/conf_hero.h"
#include "config/tables/conf_item.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/log.h"
#include "engine/text/label.h"
#include "heroes/model/hero_selection.h"
#include "heroes/ui/growth/growth_colours.h"
#include "items/ui/item_box.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "util/num_helper.h"

namespace {

constexpr Color kNewLevelColour = Color::FromBytes(178, 255, 50);

}  // namespace

void Window_HeroLevelUpByItem::OnInit() {
  HOTFIX(this);
  Bind(GameButton_LevelUp, "GameButton_LevelUp");
  BindComparisonTips(skill_level_);
  OnClick("Rect_Top/gameButton_Close", &Window_HeroLevelUpByItem::closeUI);
  OnClick("GameButton_LevelUp", &Window_HeroLevelUpByItem::heroLevelUpByItem);
  // Grey once the item is used up; a tap then says where more are found.
  On(GameButton_LevelUp->onUnEnableClick(), [this] {
    // An unknown item also greys the button, but then no tip is shown, as there is nothing the
    // player could go and find.
    if (confItem && !isItemEnough) TipManager::ShowErrorTip("hero_level_up_no_items");
  });
}

void Window_HeroLevelUpByItem::OnData() {
  HOTFIX(this);
  param = DataAs<Param>();
  if (!param.HeroData || !param.HeroData->ConfHero) {
    throw std::invalid_argument("The level-up window needs a hero that has a table row");
  }
  // A missing hero is an error, a missing item is not: confItem stays null, the old panel is still
  // drawn and the button is disabled.
  confItem = ConfItem::Get(param.UseItemId);
}

void Window_HeroLevelUpByItem::OnOpen() {
  HOTFIX(this);
  // initItemBox appends the cost to this shared list, so without the clearing each opening would
  // add one more entry.
  HeroSelection::Instance().level_up_by_item.ReqBaseDatas.clear();
  hero_ = param.HeroData;
  skill_tip_ = {};
  // Read before initUI, because initNew passes it on for the new panel.
  skill_level_ = hero_->Dhero->getSkillLevel();
  initUI();
  WindowManager::HideWindow(param.IsFromHeroList ? WindowType::WINDOW_HEROLIST
                                                 : WindowType::Window_LevelUpUseItem);
}

void Window_HeroLevelUpByItem::initUI() {
  HOTFIX(this);
  ShowFood();
  Child<Label>("Image_Bottom/Text_BottomInfo")
      ->SetText(confItem ? Tr("promote_item_name", Tr(confItem->name)) : "");
  ShowPanel(kOld);
  ShowRankMarks(kOld, hero_->Dhero->getRank());
  Child<Label>(In(kOld, "Rect_HeroInfo/Text_HeroLevel"))
      ->SetText(Tr("UI_Window_HeroAscension_02", hero_->HeroLevel));
  // Levels leave the rank, and with it the cost in a team, as they are.
  Child<Label>(In(kOld, "Image_Bg/Image_TeamCost/Text_TeamCost"))
      ->SetText(NumHelper::WholeNumber(hero_->TeamCost));
  initNew();
  Child("Image_Bottom/Rect_ItemBox")->DestroyChildren();
  initItemBox();
  // Last, since it reads isItemEnough, which initItemBox has just set.
  setIsCanUp();
}

void Window_HeroLevelUpByItem::initNew() {
  HOTFIX(this);
  if (!confItem) {
    LogError("使用经验书升级英雄错误，升级道具配置为空 sn:{}", param.UseItemId);
    return;
  }
  // The gain stops at the cap of the rank. A hero of level 18 with a cap of 20 and an item worth 5
  // levels gets a target of 20 and a gain of 2.
  preview_ = PreviewLevelUpByItem(*hero_, confItem->addNum);
  ShowPanel(kNew);
  const Ref<Label> level = Child<Label>(In(kNew, "Rect_HeroInfo/Text_HeroLevel"));
  level->SetText(FormatShown("{0} (+{1})", Tr("UI_Window_HeroAscension_02", preview_.targetLevel),
                             preview_.gain));
  level->SetTint(kNewLevelColour);
  ShowNewStats(preview_.stats);
  // A level-up leaves the skill as it is; this also lights the grown figure.
  ShowNewSkill(skill_level_);
  ShowRankMarks(kNew, hero_->Dhero->getRank());
  Child<Label>(In(kNew, "Image_Bg/Image_TeamCost/Text_TeamCost"))
      ->SetText(NumHelper::WholeNumber(hero_->TeamCost));
}

// Puts the cost of one item in the shared list and shows it beside what the player owns.
// isItemEnough starts false, so that a missing item can't leave the answer of an earlier opening
// standing.
void Window_HeroLevelUpByItem::initItemBox() {
  HOTFIX(this);
  isItemEnough = false;
  if (!confItem) return;
  isItemEnough = true;
  std::vector<ReqBaseData>& costs = HeroSelection::Instance().level_up_by_item.ReqBaseDatas;
  // This refers into the vector, so nothing may be added to the list before the last read of cost
  // below.
  const ReqBaseData& cost = costs.emplace_back(confItem->sn, 1, IconType::Item);
  const Ref<ItemBoxScript> box = ItemBoxScript::GetItem(Child("Image_Bottom/Rect_ItemBox"));
  box->Init(cost, ShowTextType::ShowHaveAndNeed);
  box->GetNode().SetActive(true);
  if (cost.HaveNum < 1) isItemEnough = false;
}

void Window_HeroLevelUpByItem::setIsCanUp() {
  HOTFIX(this);
  isCanLevelUp = confItem && isItemEnough;
  GameButton_LevelUp->SetButtonEnable(isCanLevelUp);
}

// Asks before the item is spent. It does nothing while the feature is switched off, and
// isCanLevelUp also guarantees that confItem, read below, is not null.
void Window_HeroLevelUpByItem::heroLevelUpByItem() {
  HOTFIX(this);
  if (!isCanLevelUp || !ApplicationModel::Instance().HeroLevelUpByItemSwitch()) return;
  // The hero's state is copied at the press, so that grown_from holds what it was before the
  // growth, whatever changes while the question is open.
  const HeroPtr before = std::make_shared<HeroData>(*hero_);
  const int hero_id = hero_->ID;
  const int item_sn = confItem->sn;
  const auto hide = [] { WindowManager::HideWindow(WindowType::Window_TwiceNotarize); };
  WindowManager::ShowWindow(
      WindowType::Window_TwiceNotarize,
      TwiceNotarizeParam{
          .TitleID = Tr("promote_level_title"),
          // The levels the hero really gains, as the new panel shows them, not the item's own.
          .InfoID = Tr("promote_level_dec", preview_.gain, preview_.targetLevel),
          .NotarizeAc = {Owner::Forever(),
                         [=] {
                           HeroSelection::Instance().grown_from = before;
                           SendUpgradeWithItem(hero_id, item_sn);
                           hide();
                         }},
          .CancelAc = {Owner::Forever(), hide},
          .NotarizeID = "block_player_panel_btn_002",
          .CancelID = "block_player_panel_btn_001",
      });
}

void Window_HeroLevelUpByItem::closeUI() {
  HOTFIX(this);
  Close();
  // From the hero list the player returns to it in the same mode and with the same item, ready to
  // choose another hero; otherwise the hero's own level-up window opens.
  if (param.IsFromHeroList) {
    WindowManager::ShowWindow(WindowType::WINDOW_HEROLIST,
                              HeroListParam{OnClickHeroType::ShowLevelUpByItem, param.ItemData});
    return;
  }
  WindowManager::ShowWindow(WindowType::WINDOW_HEROLEVELUP,
                            HeroGrowthParam{param.HeroData, OpenHeroInfoType::FromHeroLevelUp});
}

void Window_HeroLevelUpByItem::OnClose() {
  HOTFIX(this);
  ClearPanels();
  OnCloseClearRes();
}

void Window_HeroLevelUpByItem::OnBack() {
  HOTFIX(this);
  closeUI();
}
