/*
 * Shows who holds the mine that was tapped, in two stages. OnData writes what the model's
 * mCurClickMine already tells, then OnOpen asks the server for the defenders and covers the
 * content until the answer comes. The MineViewInfo event leads to ShowDefender, which reads the
 * answer from the model's mMineViewInfo, rebuilds the hero cards and lifts the cover after a short
 * delay. A frame tick keeps the held time current for mines held by players.
 */
#include "mines/ui/mine_team_info_window.h"

#include "battle/model/edit_team_new_model.h"
#include "battle/model/team_data.h"
#include "battle/raid_params.h"
#include "config/tables/conf_mine_template.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "core/run_timer.h"
#include "core/shown_numbers.h"
#include "core/timer_manager.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "heroes/model/hero_data.h"
#include "heroes/ui/raids_hero_item.h"
#include "mines/model/mine_battle_model.h"
#include "net/net.h"
#include "player/model/player_info_model.h"
#include "protocol/battle.pb.h"
#include "protocol/mines.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/ui_ids.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"
#include "ui/widgets/rendering/ui_color.h"
#include "util/time_helper.h"

namespace {

// Counted in frames, not in time: at 60 frames a second the held time is rewritten twice a second.
constexpr int kFramesBetweenUpdates = 30;
constexpr float kLoadingEnd = 0.3F;

MineBattleModel& Mines() { return MineBattleModel::Instance(); }

// A player's name as the mine war's other windows write it: without the colour tags or leading
// marks its player typed, and any other markup shown as typed.
std::string ShownName(std::string_view name) {
  return EscapeMarkup(MineBattleModel::PlainName(name));
}

}  // namespace

void Window_MineTeamInfo::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(heroes_, "Rect_Heroes");
  Bind(loading_, "Obj_Loading");
  Bind(content_, "Rect_Content");
  Bind(ok_, "GameButton_OK");
  CloseOnClick("GameButton_Close");
  CloseOnClick("GameButton_OK");
  OnClick("GameButton_PlayerInfo", &Window_MineTeamInfo::OpenPlayerInfo);
}

void Window_MineTeamInfo::OnData() {
  HOTFIX(this);
  param = DataOrDefault<Param>();
  Child("Text_Debug")->SetActive(false);
  Child<Label>("Text_Level")->SetText(Tr("UI_Windows_Minewar_mine_info_level", Mines().curMineLv));
  const auto& mine = Mines().mCurClickMine;
  // With no tapped mine only the level is written, as it comes from the model and not from the
  // mine.
  if (!mine) return;
  if (const auto row = ConfMineTemplate::Get(mine->getMineSn())) {
    Child<Label>("Text_Kind")->SetText(Tr(row->name));
    // The table gives the yield per minute and the label shows it per hour: 2.5 becomes 150.
    Child<Label>("Text_Yield")->SetText(FormatShown("{0}", row->producePerMin * 60));
  }
  Child<Label>("Text_Power")->SetText(Tr("raids_rank_panel_desc_005", mine->getPower()));
  Child<Label>("Text_Status")
      ->SetText(mine->getIsNpc()
                    ? Tr("UI_Windows_Minewar_defender_npc")
                    : Tr("UI_Windows_Minewar_defender_player", ShownName(mine->getTargetName())));
}

void Window_MineTeamInfo::OnOpen() {
  HOTFIX(this);
  // The mine is read afresh on each tick, not captured, so the tick follows the model. Mines held
  // by NPCs are skipped because their text is a fixed dash.
  RunTimer::Instance().OnUpdate.Add(BindingOwner(), [this] {
    const auto& mine = Mines().mCurClickMine;
    if (mine && !mine->getIsNpc() && Clock::Frame() % kFramesBetweenUpdates == 0) SetHeldTime();
  });
  // Listens before the request goes out, so the reply can't come before there is a handler for it.
  Listen(ApplicationCMD::MineViewInfo, &Window_MineTeamInfo::ShowDefender);
  msg::CSMineView request;
  // The request goes by the opener's mineId while the labels read mCurClickMine, so both must mean
  // the same mine.
  request.setMineId(param.mineId);
  Net::Send(request, true);
  loading_->SetActive(true);
  content_->SetActive(false);
  ok_->SetActive(false);
}

void Window_MineTeamInfo::OnClose() {
  HOTFIX(this);
  for (const Ref<Node>& card : heroes_->Children()) card->Destroy();
}

void Window_MineTeamInfo::ShowDefender() {
  HOTFIX(this);
  // Started before the check for a missing defender, so the loading cover is lifted even when the
  // reply left nothing to show. The cards below are built while the content is still hidden.
  TimerManager::Add(ClockType::MineTeam_HideLoading, kLoadingEnd, kLoadingEnd)
      ->OnComplete.Add(BindingOwner(), [this] {
        // This runs later than the rest of the method, so each node is tested again before use.
        if (ok_) ok_->SetActive(true);
        if (loading_) loading_->SetActive(false);
        if (content_) content_->SetActive(true);
      });
  SetHeldTime();
  const auto& defender = Mines().mMineViewInfo;
  if (!defender) return;
  Child<Label>("Text_Owner")->SetText(ShownName(defender->getName()));
  const auto alliance = Child<Label>("Text_Alliance");
  alliance->SetText(EscapeMarkup(defender->getLeagueName()));
  alliance->SetTint(UIColor::red2);

  // Starts with an empty hero in every position; those the server doesn't fill stay empty and are
  // still given a card.
  HeroList heroes(TeamData::kPositions);
  for (const msg::DMatchHero& each : defender->getHeros()) {
    // The server counts positions from 1 and the list from 0: position 1 goes to slot 0, while
    // position 0 gives -1 and is skipped.
    const int slot = each.getPosition() - 1;
    if (slot < 0 || slot >= TeamData::kPositions) continue;
    auto hero = std::make_shared<HeroData>();
    hero->InitData(*each.getHero(), each.getTroopSn(), each.getTroopLevel(), each.getTroopGrade(),
                   each.getEquipmentSn(), each.getEquipmentLevel(), each.getEquipmentRank());
    heroes.at(slot) = hero;
  }
  // Needs the whole team in place, so it comes after the loop above and before the cards are
  // drawn.
  EditTeamNewModel::GetTeamFamiy(heroes);
  // A further reply while the window is open would otherwise add a second set of cards.
  for (const Ref<Node>& card : heroes_->Children()) card->Destroy();
  for (const HeroPtr& hero : heroes) {
    if (const auto card =
            RaidsHeroItemInfoScript::GetHeroItem(heroes_, RaidsHeroItemInfoScript::kMineTemplate)) {
      card->IniUI(hero, OpenHeroInfoType::FromMineTeamInfo, OpenHeroInfoFrom::MineTeamInfo);
    }
  }
}

// Works in milliseconds until the last step. With a start of 1,000,000, an end of 4,600,000 and a
// present time of 2,800,000, total is 3,600,000 and elapsed 1,800,000, shown as 1800 seconds. Once
// the end is reached, total minus elapsed is 0 or less and a dash replaces the time.
void Window_MineTeamInfo::SetHeldTime() {
  HOTFIX(this);
  const auto& mine = Mines().mCurClickMine;
  const auto text = Child<Label>("Text_Time");
  if (!mine || mine->getIsNpc()) return text->SetText("-");
  const int64_t total = mine->getEndTime() - mine->getStartTime();
  const int64_t elapsed =
      PlayerInfoModel::Instance().CurrentTimestampMiSecond() - mine->getStartTime();
  if (total - elapsed < 1) return text->SetText("-");
  text->SetText(ShownAfter(Tr("UI_Windows_Minewar_held_for"),
                           TimeHelper::ToTimeText4(static_cast<int>(elapsed / 1000))));
}

void Window_MineTeamInfo::OpenPlayerInfo() {
  HOTFIX(this);
  const auto& mine = Mines().mCurClickMine;
  if (!mine) return;
  WindowManager::ShowWindow(
      WindowType::WINDOW_PLAYERINFO,
      RaidPlayerInfoParam{.targetId = mine->getMineId(),
                          .OpenRaidPlayerInfoType = OpenRaidPlayerInfoType::FromMine,
                          .pvpBattleType = MineBattleType::Mine});
}
