/*
 * Runs the watchtower's window. OnOpen fills every section once, then keeps the gathered stock and
 * the countdown current from a frame timer, and the player's counters from events. A click on
 * collect either explains a refusal, opens the ad offer or sends the request. The harvest then
 * comes back as events: HarvestRes starts the flying icons, and HarvestResAnimCallback counts them
 * in as they land. Until the last one lands, awaits_harvest_ keeps token refreshes away from the
 * counters.
 */
#include "home/ui/windows/watchtower_window.h"

#include "battle/model/battle_log_model.h"
#include "config/tables/conf_building.h"
#include "config/tables/conf_outposts_add.h"
#include "core/application_model.h"
#include "core/language_manager.h"
#include "core/run_timer.h"
#include "core/shown_numbers.h"
#include "engine/controls/slider.h"
#include "engine/text/label.h"
#include "home/model/home_model.h"
#include "home/model/watchtower_model.h"
#include "home/ui/resource_harvest_manager.h"
#include "home/ui/windows/raid_log_row.h"
#include "home/ui/windows/store_counter.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/lists/scroll_view_loop.h"
#include "util/num_helper.h"
#include "util/time_helper.h"

using TowerWindow = Window_WatchTowerScript;

namespace {

constexpr int kFramesBetweenUpdates = 30;

WatchtowerModel& Tower() { return WatchtowerModel::Instance(); }

std::string Times(int count) { return FormatShown("<color=#BBD7EE>x</color> {0}", count); }

void ShowStock(const Node& group, int gathered, int limit) {
  // A limit of zero, as when there is no building, is divided as 1, but the label still reads
  // "5/0" for 5 gathered.
  group.Child<Slider>("Slider")->SetValue(static_cast<float>(gathered) /
                                          static_cast<float>(std::max(limit, 1)));
  group.Child<Label>("Num")->SetText(FormatShown("{0}/{1}", gathered, limit));
}

}  // namespace

bool TowerStoresFull() {
  // A free function has no object to hand to the macro, hence nullptr. Both stocks must be full:
  // with food at its limit and room for iron the result is false, and a collection can go ahead.
  HOTFIX_RETURN(nullptr);
  const PlayerModel& player = PlayerModel::Instance();
  return player.IsFoodMax() && player.IsMineralMax();
}

void TowerWindow::OnInit() {
  HOTFIX(this);
  Bind(food_, "ResourceGroup/Rect_Food");
  Bind(iron_, "ResourceGroup/Rect_Mineral");
  CloseOnClick("gameButton_Close");
  OnClick("GameButton_Collect", &TowerWindow::ClickCollect);
  // Grey until the next collection is due, or while the stores have no room; a tap says why.
  On(Child<GameButton>("GameButton_Collect")->onUnEnableClick(), &TowerWindow::ClickCollect);
  ExplainOnClick("Rect_RaidEnergy", "ui_tips_title_RaidEnergy", "ui_tips_content_RaidEnergy",
                 {0, -0.8F});
  ExplainOnClick("Rect_Rank", "raid_trophies_tips_title_001", "raid_trophies_tips_desc_001",
                 {-0.9F, -0.8F});
  ResourceHarvestManager::Instance().SetWatchtowerTarget(&food_->GetNode(), &iron_->GetNode());
}

void TowerWindow::OnOpen() {
  HOTFIX(this);
  // The window may have been closed with icons still in the air. A flag left true would make the
  // next opening ignore REFRESH_TOKEN.
  awaits_harvest_ = false;
  ShowTower();
  ShowOutposts();
  ShowRaidLog();
  SetResourceInfo();
  refreshTokenUI();
  On(RunTimer::Instance().OnUpdate, [this] {
    // The stock and the countdown are redrawn on frames 30, 60, 90 and so on, so what is shown can
    // be up to 29 frames old.
    if (Clock::Frame() % kFramesBetweenUpdates == 0) SetResourceInfo();
  });
  Listen(ApplicationCMD::REFRESH_TOKEN, [this] {
    if (!awaits_harvest_) refreshTokenUI();
  });
  // From here to the last landing icon, REFRESH_TOKEN is ignored. Otherwise the counters would
  // jump to the new stock and the icons would then be added on top of it.
  Listen(ApplicationCMD::RemoveRefreshTokenNotify, [this] { awaits_harvest_ = true; });
  Listen<Harvest>(ApplicationCMD::HARVEST_RES, &TowerWindow::HarvestRes);
  Listen<Payload>(ApplicationCMD::HarvestResAnimCallback, &TowerWindow::HarvestResAnimCallback);
  Listen<int>(ApplicationCMD::GET_AD_REWARD_SUCCESS, [this](int ad_type) {
    if (ad_type == AdType::WatchTower) SetResourceInfo();
  });
}

void TowerWindow::OnClose() {
  HOTFIX(this);
  ResourceHarvestManager::Instance().Clear();
}

void TowerWindow::ExplainOnClick(std::string_view button, const char* title_key,
                                 const char* text_key, Vec2 offset) {
  HOTFIX(this, button, title_key, text_key, offset);
  constexpr float kPivot = 0.5F;
  // The lambda outlives this call and copies the two key pointers, not their text, so pass string
  // literals. The node is looked up once, here, but its position is read at each click.
  OnClick(button, [=, node = Child(button)] {
    TipManager::ShowCommonTip(Tr(title_key), Tr(text_key), node->WorldPosition() + offset, kPivot);
  });
}

void TowerWindow::ShowTower() {
  HOTFIX(this);
  const BuildingRecord building = Tower().WatchtowerBuildingData();
  // Without a building record the title shows level 1.
  Child<Label>("BuildingInfo/Title")
      ->SetText(Tr("watchtower_panel_desc_001", building ? building->level : 1));
  Child<Label>("Production/foodNum")->SetText(Times(Tower().FoodPerHour()));
  Child<Label>("Production/ironNum")->SetText(Times(Tower().IronPerHour()));
}

void TowerWindow::ShowOutposts() {
  HOTFIX(this);
  const int outposts = Tower().CompleteOutpostsCount();
  Child<Label>("Outposts/Count")->SetText(Times(outposts));
  const Ref<Label> addition = Child<Label>("Outposts/Addition");
  addition->GetNode().SetActive(outposts > 0);
  // The table is asked only when there is at least one outpost, and a count that has no row sets
  // no text.
  if (const auto bonus = outposts > 0 ? ConfOutpostsAdd::Get(outposts) : nullptr)
    addition->SetText(Tr("watchtower_panel_desc_004", ShownPercent(bonus->star1MaxLevel, 0)));
}

void TowerWindow::ShowRaidLog() {
  HOTFIX(this);
  const BattleLogModel::Logs& logs = BattleLogModel::Instance().logs;
  Child("RaidLogEmpty")->SetActive(logs.empty());
  PvpBattleLogItemScript::ShowLogs(*Child<ScrollViewLoop>("scrollViewLoop_BattleLogList"), logs,
                                   PvpLogTypeFrom::WatchTower);
}

void TowerWindow::SetResourceInfo() {
  HOTFIX(this);
  const BuildingRecord building = Tower().WatchtowerBuildingData();
  const Ptr<const ConfBuilding> row = building ? building->config : nullptr;
  ShowStock(*Child("FoodGroup"), Tower().CurrentCollectFood(), row ? row->maxStoredResource1 : 0);
  ShowStock(*Child("IronGroup"), Tower().CurrentCollectIron(), row ? row->maxStoredResource2 : 0);

  // With the next collection at 1000 and the time at 940, left is 60: the countdown shows and the
  // button is grey. At 1000 left is 0, the countdown hides, and the button lights up unless both
  // stores are full.
  const int left = Tower().nextCollectTime() - PlayerInfoModel::Instance().CurrentTimestamp();
  const Ref<Label> wait = Child<Label>("CountDown");
  wait->GetNode().SetActive(left > 0);
  if (left > 0) wait->SetText(Tr("raid_land_report_desc_011", TimeHelper::ToTimeText4(left)));
  Child<GameButton>("GameButton_Collect")->SetButtonEnable(left < 1 && !TowerStoresFull());
}

void TowerWindow::refreshTokenUI() {
  HOTFIX(this);
  const PlayerModel& player = PlayerModel::Instance();
  food_->Refresh();
  iron_->Refresh();
  Child<Label>("Rect_RaidEnergy/Num")
      ->SetText(FormatShown("{0}/{1}", player.RaidEnergy(), player.Max_RaidEnergy()));
  Child<Label>("Rect_Rank/Num")->SetText(NumHelper::WholeNumber(player.MedalNum()));
}

void TowerWindow::ClickCollect() {
  HOTFIX(this);
  // Serves the lit and the grey button alike, so it works out the reason anew instead of relying
  // on the button's state, which is only redrawn every 30 frames. The wait is checked first, then
  // the stores, then the ad offer; a plain collection is sent only when none of them applies.
  const int left = Tower().nextCollectTime() - PlayerInfoModel::Instance().CurrentTimestamp();
  if (left > 0) {
    return TipManager::ShowErrorTip(Tr("watchtower_collect_wait", TimeHelper::ToTimeText4(left)), 0,
                                    false);
  }
  if (HomeModel::CheckResourceFullTip(eHarvestType::All, false)) return;
  if (WatchtowerModel::IsAdOffered()) {
    return WindowManager::ShowWindow(WindowType::Window_WatchTowerAd);
  }
  HomeModel::Instance().CSCollectBuilding(Tower().WatchtowerBuildingData());
}

void TowerWindow::HarvestRes(const Harvest& harvest) {
  HOTFIX(this, harvest);
  // Any type other than food is played as iron, from the iron icon to the iron counter.
  const bool food = harvest.type == eHarvestType::Food;
  ResourceHarvestManager::Instance().Play(
      food ? eHarvestTarget::WatchtowerFood : eHarvestTarget::WatchtowerIron, harvest.amount,
      Child(food ? "FoodGroup/Icon" : "IronGroup/Icon"), {0, 0}, harvest.iconCount);
}

void TowerWindow::HarvestResAnimCallback(const Payload& landing) {
  HOTFIX(this, landing);
  // The payload is a list in fixed order: the resource type, the amount, and whether this is the
  // last icon.
  const auto& values = landing.As<Payload::List>();
  const auto type = static_cast<eHarvestType>(values.at(0).As<int>());
  const int amount = values.at(1).As<int>();
  // The last icon's amount is not added. Both counters are read again from the player's stock
  // instead, which also removes any difference that the counting left, and REFRESH_TOKEN is heeded
  // again.
  if (const bool is_last = values.at(2).As<bool>(); is_last) {
    awaits_harvest_ = false;
    return refreshTokenUI();
  }
  // The other resource's last icon may have brought both counters up to date already.
  if (!awaits_harvest_) return;
  if (type == eHarvestType::Food) food_->Add(amount);
  if (type == eHarvestType::Iron) iron_->Add(amount);
}
