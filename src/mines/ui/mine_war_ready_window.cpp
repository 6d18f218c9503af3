/*
 * Runs the mine war's main window: three team cards, the mine car, the token and gem counters, and
 * the current activity. The team list calls FillTeam, which gives each card a team id and the
 * selected id; the card then reads its own team from MineBattleModel. The selection is the static
 * playerSelectTeamId, shared by the window and its cards, and a tap on a card is broadcast so that
 * they all repaint their frames. Model events redraw the parts they touch, while frame ticks
 * advance the clocks and the car between events.
 */
#include "mines/ui/mine_war_ready_window.h"

#include "assets/icons/icon_dictionaries.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/model/team_data.h"
#include "config/config_extend.h"
#include "config/tables/conf_mine_active_show.h"
#include "config/tables/conf_mine_template.h"
#include "core/application_cmd.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/run_timer.h"
#include "core/shown_numbers.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/controls/slider.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "heroes/ui/raids_hero_item.h"
#include "home/ui/resource_harvest_manager.h"
#include "items/model/item_model.h"
#include "mines/model/mine_battle_model.h"
#include "mines/model/mine_car.h"
#include "net/net.h"
#include "platform/analytics/data_collection_manager.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "protocol/mines.pb.h"
#include "script/hot_fix.h"
#include "shop/params.h"
#include "social/model/rank_net_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/framework/window_type.h"
#include "ui/widgets/badges/red_dot.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "util/num_helper.h"
#include "util/time_helper.h"

namespace {

// At 60 frames a second this makes four updates a second, for the cards and the window alike.
constexpr int kFramesBetweenUpdates = 15;
constexpr int kTeams = 3;
constexpr int kFirstTeam = TeamType::MineWarFirstTeam;
// Taken from a team id, this gives the number the player sees: kFirstTeam shows as 1 and
// kFirstTeam + 2 as 3.
constexpr int kTeamNumberBase = kFirstTeam - 1;
constexpr int kActivityAnnounced = 1;
constexpr int kActivityRunning = 2;
constexpr int kPayEntry = 50000;
constexpr int kHarvestIcons = 5;
constexpr Vec2 kTokenTipOffset{0, -0.7F};
constexpr Vec2 kGemTipOffset{-0.7F, -0.7F};
constexpr Vec2 kActivityTipOffset{0, -1.5F};
constexpr float kTipPivot = 0.5F;
constexpr float kHeroCardScale = 0.7F;
constexpr char kSelectedFrame[] = "Ui_mine_war_frame_032";
constexpr char kPlainFrame[] = "Ui_raids_frame_019";
constexpr char kNoActivityIcon[] = "icon_item_3029";

// The guide steps that point into this window.
constexpr int kGuideToken = 1110003;
constexpr int kGuideCar = 1110004;
constexpr int kGuideFight = 1120003;

MineBattleModel& Mines() { return MineBattleModel::Instance(); }
// In milliseconds, like the start and end times it is compared with.
int64_t NowMs() { return PlayerInfoModel::Instance().CurrentTimestampMiSecond(); }

// A tap on the activity icon opens a tip for these ids alone; for others it does nothing.
bool IsTipActivity(int id) { return id == 101 || id == 102 || id == 103; }

// From a rate per minute to one per hour: 2.5 gives 150.
std::string Hourly(double perMinute) { return FormatShown("{0}", perMinute * 60); }

}  // namespace

// --- A team ---

void MineWarTeamItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("GameButton_Back", GameButton_Back);
  fields("GameButton_EditTeam", GameButton_EditTeam);
  fields("GameButton_Bg", GameButton_Bg);
  fields("Image_Bg", Image_Bg);
  fields("Image_Select", Image_Select);
  fields("Text_TeamNum", Text_TeamNum);
  fields("Text_Power", Text_Power);
  fields("Text_State", Text_State);
  fields("Text_Energy", Text_Energy);
  fields("Text_Hourly", Text_Hourly);
  fields("Text_Time", Text_Time);
  fields("Image_Fill", Image_Fill);
  fields("Rect_Heroes", Rect_Heroes);
  fields("Image_Lock", Image_Lock);
  fields("Text_Lock", Text_Lock);
  fields("Rect_Mining", Rect_Mining);
}

void MineWarTeamItemScript::OnStart() {
  HOTFIX(this);
  Listen<int>(ApplicationCMD::UPDATE_SELECT_MINE_WAR_TEAM,
              {this, &MineWarTeamItemScript::UpdateWarTeamSelect});
  // Runs for idle and locked cards too; SetOccupyMineInfo returns at once for those.
  RunTimer::Instance().OnUpdate.Add(this, [this] {
    if (Clock::Frame() % kFramesBetweenUpdates == 0) SetOccupyMineInfo();
  });
  // Grey while the team is locked; a tap then says what opens it.
  GameButton_EditTeam->onUnEnableClick().Add(this, [this] { SayWhatUnlocks(); });
}

// Names the team by its shown number and gives the building level that opens it. Both the lock's
// label and the tip use this text, so they can't differ.
std::string MineWarTeamItemScript::UnlockText() const {
  HOTFIX_RETURN(this);
  return Tr("UI_Windows_Minewar_team_unlock", currentTeamId - kTeamNumberBase,
            EditTeamNewModel::GetUnlockMineWarTeamOfBuildLevel(currentTeamId));
}

void MineWarTeamItemScript::SayWhatUnlocks() {
  HOTFIX(this);
  // A team that exists is not locked, so a tap on its grey button says nothing.
  if (!mineTeamInfo) TipManager::ShowErrorTip(UnlockText(), 0, false);
}

// Fills the card and runs again at each refresh of the list, so a card may go from locked to open
// or from idle to mining. For that reason old click listeners are cleared before new ones are
// added; left in place, they would pile up and one tap would act several times. A team the model
// doesn't know counts as locked and takes the early return.
void MineWarTeamItemScript::SetData(int teamId, int initId) {
  HOTFIX(this, teamId, initId);
  currentTeamId = teamId;
  Text_TeamNum->SetText(Tr("UI_Window_HeroListScript_02", teamId - kTeamNumberBase));
  GameButton_Bg->ClearAllListener();
  mineTeamInfo = Mines().GetDMineTeamInfo(teamId);
  // The lock's cover lets taps through to the grey Edit beneath it; the rest of a locked card
  // stays deaf.
  GameButton_Bg->SetInteractable(mineTeamInfo != nullptr);
  if (!mineTeamInfo) {
    // Stops the frame tick from writing mining times on a locked card.
    isOccupy = false;
    Image_Lock->SetActive(true);
    Rect_Heroes->SetActive(false);
    Image_Select->SetActive(false);
    Rect_Mining->SetActive(false);
    GameButton_Back->GetNode().SetActive(false);
    GameButton_EditTeam->ClearAllListener();
    GameButton_EditTeam->SetButtonEnable(false);
    Text_Lock->SetText(UnlockText());
    return;
  }
  if (teamId == initId) Window_MineWarReadyScript::playerSelectTeamId = teamId;
  ShowSelected(teamId == initId);
  // The id is captured by value when the row is filled. Locked cards return before this point, so
  // a tap can't select them.
  GameButton_Bg->AddListener({this, [teamId](GameButton&) {
                                Notify(ApplicationCMD::UPDATE_SELECT_MINE_WAR_TEAM, teamId);
                              }});
  Image_Lock->SetActive(false);
  const TeamPtr team = EditTeamNewModel::Instance().GetShowTeamData(teamId);
  // A team without data is shown with a power of 0.
  Text_Power->SetText(Tr("ui_tips_title_Power_002", team ? team->GetTeamCostAndPower().power : 0));
  // Kept as a field because the frame tick relies on it as well: it decides whether the times are
  // worked out at all.
  isOccupy = mineTeamInfo->getStatus() == MineBattleModel::kOccupying;

  if (isOccupy) {
    if (const auto mine = ConfMineTemplate::Get(mineTeamInfo->getMineSn())) {
      Text_State->SetText(Tr("minewar_mining_area_name", mine->level) + " " + Tr(mine->name));
    }
    // Recall is offered only to a team on a mine, and only while this switch is off.
    GameButton_Back->GetNode().SetActive(!MineBattleModel::IsMineWarCallBackSwitch());
  } else {
    Text_State->SetText(Tr("UI_Windows_Minewar_battle_status_idle"));
    GameButton_Back->GetNode().SetActive(false);
  }
  Text_State->GetNode().SetActive(true);
  Rect_Mining->SetActive(isOccupy);
  // Writes the times now, so that the card doesn't show old ones until the next tick.
  SetOccupyMineInfo();

  // If the constant is missing the maximum reads 0.
  const auto most = ConfConstants::Get("MINEWAR_ENERGY_MAX_COUNT");
  Text_Energy->SetText(Tr("raids_rank_panel_desc_002", Mines().GetEnergyByTeamId(teamId),
                          most ? ConfigExtend::GetInteger(most) : 0));
  InitOtherPlayerHeroList();
  // The mine-war team editor is the script layer's, and may be missing.
  GameButton_EditTeam->GetNode().SetActive(
      WindowManager::HasWindow(WindowType::Window_EditTeamMineWar));
  GameButton_EditTeam->SetButtonEnable(true);
  GameButton_EditTeam->ClearAllListener();
  GameButton_EditTeam->AddListener({this, [this](GameButton&) { EditTeam(); }});
  GameButton_Back->ClearAllListener();
  GameButton_Back->AddListener({this, [this](GameButton&) { CallBack(); }});
  Rect_Heroes->SetActive(true);
}

// Shows the heroes of this card's own team, currentTeamId, whatever the name suggests.
void MineWarTeamItemScript::InitOtherPlayerHeroList() {
  HOTFIX(this);
  EditTeamNewModel& teams = EditTeamNewModel::Instance();
  HeroList heroes = teams.GetTeamHeroList(currentTeamId);
  // Brings the list to one entry per position, so that empty places get a card too and the row
  // keeps its length.
  heroes.resize(TeamData::kPositions);
  EditTeamNewModel::GetTeamFamiy(heroes);  // Marks the heroes whose kin stand beside them.
  // The list is filled again on every refresh; without this the cards would add up.
  for (const Ref<Node>& card : Rect_Heroes->Children()) card->Destroy();
  for (const HeroPtr& hero : heroes) {
    const auto card = RaidsHeroItemInfoScript::GetHeroItem(
        Rect_Heroes, RaidsHeroItemInfoScript::kTemplate, kHeroCardScale);
    if (!card) continue;
    card->IniUI(hero, OpenHeroInfoType::FromMineTeamInfoSmall, OpenHeroInfoFrom::MineTeamInfo);
  }
}

// Each card receives the broadcast, the tapped one included, and stores the same id, so the order
// in which they run doesn't matter. One card turns its frame on and the others turn theirs off; a
// locked card has no frame to change.
void MineWarTeamItemScript::UpdateWarTeamSelect(int teamId) {
  HOTFIX(this, teamId);
  Window_MineWarReadyScript::playerSelectTeamId = teamId;
  if (mineTeamInfo) ShowSelected(teamId == currentTeamId);
}

void MineWarTeamItemScript::ShowSelected(bool selected) {
  HOTFIX(this, selected);
  Image_Select->SetActive(selected);
  // The two frames are looked up under different icon types, so type and name have to change
  // together.
  SetIcon(Image_Bg, selected ? IconType::MineBattle : IconType::Public,
          selected ? kSelectedFrame : kPlainFrame);
}

// Works out the mining progress from the clock, without asking the server. With a start of
// 1,000,000, an end of 9,000,000 and a present time of 3,000,000, elapsed is 2,000,000 ms: the
// label gets 2000 seconds and the bar fills to 0.25.
void MineWarTeamItemScript::SetOccupyMineInfo() {
  HOTFIX(this);
  if (!isOccupy || !mineTeamInfo) return;
  const int64_t start = mineTeamInfo->getStartTime();
  const int64_t elapsed = NowMs() - start;
  const int64_t total = mineTeamInfo->getEndTime() - start;
  Text_Hourly->SetText(TrOr("count_per_hour", "{0}/h", Hourly(mineTeamInfo->getSpeed())));
  Text_Time->SetText(TimeHelper::ToTimeText4(static_cast<int>(elapsed / 1000)));
  // A period of zero or less counts as finished, which also avoids dividing by zero.
  Image_Fill->SetFillAmount(total > 0 ? static_cast<float>(elapsed) / static_cast<float>(total)
                                      : 1);
}

void MineWarTeamItemScript::EditTeam() {
  HOTFIX(this);
  // Names this window as the one to come back to. The FromEditMineBattleTeam type makes OnData
  // take the selection from the team editor's model on return.
  WindowMemoryManager::ShowWindow(
      WindowType::Window_MineWarReady,
      MineWarReadyParam{.OpenMineWarReadyType = OpenMineWarReadyType::FromEditMineBattleTeam},
      WindowType::Window_EditTeamMineWar, EditTeamParamMineWar{.teamId = currentTeamId});
}

void MineWarTeamItemScript::CallBack() {
  HOTFIX(this);
  // Held by the confirm action below, so it recalls the team that was asked about even if the card
  // has been refilled meanwhile.
  const auto team = mineTeamInfo;
  if (!team) return;
  WindowManager::ShowWindow(
      WindowType::Window_TwiceNotarize,
      TwiceNotarizeParam{
          .TitleID = Tr("UI_Windows_Minewar_team_back_title"),
          .InfoID = Tr("UI_Windows_Minewar_team_back_desc"),
          .NotarizeAc = {Owner::Forever(),
                         [team] {
                           msg::CSCallTeamBack request;
                           request.setMineId(team->getMineId());
                           // Sending is all that happens here. The cards change when the recall is
                           // reported through CALL_TEAM_SUCCESS or a mine update.
                           Net::Send(request, true);
                           WindowManager::HideWindow(WindowType::Window_TwiceNotarize);
                           Notify(ApplicationCMD::REFRESH_EDIT_TEAM);
                         }},
          .NotarizeID = "UI_Windows_Minewar_team_back_title",
          .CancelID = "UI_Window_TwiceNotarize_08",
      });
}

// --- The window ---

int Window_MineWarReadyScript::GetMineEnergyItemNum() {
  HOTFIX_RETURN(nullptr);
  return ItemModel::Instance().GetNumByID(MineEnergyItemId);
}

void Window_MineWarReadyScript::OnInit() {
  HOTFIX(this);
  Bind(teams_, "ScrollView_Teams");
  // The number of rows is fixed, and FillTeam is given an index from 0 to 2 for each.
  teams_->Init<MineWarTeamItemScript>(kTeams, "MineWarTeamItem",
                                      {this, &Window_MineWarReadyScript::FillTeam});
  teams_->SetDraggable(false);
  Bind(Slider_Car, "Slider_Car");
  Bind(Text_CarCap, "Text_CarCap");
  Bind(Obj_CarCd, "Obj_CarCd");
  Bind(Text_CarCd, "Text_CarCd");
  Bind(Effect_Glow, "Effect_Glow");
  Bind(GameButton_Collect, "GameButton_Collect");
  Bind(Image_Box, "Image_Box");
  // One node serves as both picture and button, hence the name: its icon is set in ShowActivity
  // and its tap handled below.
  Bind(Image_ActivityIcon, "GameButton_ActivityIcon");
  Bind(Text_ActivityTitle, "Text_ActivityTitle");
  Bind(Rect_ActivityTime, "Rect_ActivityTime");
  Bind(Text_ActivityTime, "Text_ActivityTime");
  // Tells the harvest effect where the token counter is; CollectSuccess later plays towards that
  // target.
  ResourceHarvestManager::Instance().SetMineTokenTarget(Child("Rect_MineToken"));

  OnClick("GameButton_Close", &Window_MineWarReadyScript::Leave);
  OnClick("GameButton_BackMap", &Window_MineWarReadyScript::Leave);
  OnClick("GameButton_Rank", [this] { OpenRemembered(WindowType::Window_MineRank); });
  OnClick("GameButton_Log", [this] { OpenRemembered(WindowType::Window_MineBattleLog); });
  OnClick("GameButton_Rule", [this] { OpenRemembered(WindowType::Window_MineWarRule); });
  // Grey while the attacks are closed; a tap then says so, as a lit one would.
  OnClick("GameButton_Fight", &Window_MineWarReadyScript::Fight);
  On(Child<GameButton>("GameButton_Fight")->onUnEnableClick(), [this] { Fight(); });
  // Only asks for the reward. The window reacts when MineCarCollectSuccess arrives with the
  // amount.
  OnClick(GameButton_Collect, [] { Net::Send(msg::CSObtainCarReward(), true); });
  // Grey while the car waits or is empty; a tap then says which, and claims nothing.
  On(GameButton_Collect->onUnEnableClick(), [] { Mines().SayWhyTheCarWaits(); });
  OnClick("GameButton_Add", [this] {
    OpenRemembered(WindowType::Window_Shop, ShopParam{.OpenShopType = OpenShopType::Gems});
    DataCollectionManager::Instance().EnterPayDataCollection(kPayEntry, "", "");
  });
  OnClick("Rect_MineToken", [this] {
    TipManager::ShowCommonTip(Tr("ui_tips_title_Ores"), Tr("ui_tips_content_tips_ore"),
                              Child("Rect_MineToken")->WorldPosition() + kTokenTipOffset, kTipPivot,
                              false);
  });
  OnClick("Rect_Gem", [this] {
    TipManager::ShowCommonTip(Tr("ui_tips_title_Gems"), Tr("ui_tips_content_Gems"),
                              Child("Rect_Gem")->WorldPosition() + kGemTipOffset, kTipPivot, false);
  });
  OnClick(Image_ActivityIcon, [this] {
    const auto& activity = Mines().mineActivity;
    if (!activity || !IsTipActivity(activity->getActiveId())) return;
    const auto row = ConfMineActiveShow::Get(activity->getActiveId());
    if (!row) return;
    TipManager::ShowCommonTip(Tr(row->tipsTitle), Tr(row->desc),
                              Image_ActivityIcon->GetNode().WorldPosition() + kActivityTipOffset,
                              kTipPivot, false);
  });
}

// Settles the selection before the rows are drawn. Coming from the team editor, the editor's team
// is taken; otherwise playerSelectTeamId keeps its last value, which outlives the window because
// it is static.
void Window_MineWarReadyScript::OnData() {
  HOTFIX(this);
  param = DataOrDefault<Param>();
  if (param.OpenMineWarReadyType == OpenMineWarReadyType::FromEditMineBattleTeam) {
    playerSelectTeamId = EditTeamNewModel::Instance().curMineWarSelectId;
  }
}

// Sets up the listeners first and then draws every part once, since the events only report later
// changes.
void Window_MineWarReadyScript::OnOpen() {
  HOTFIX(this);
  Listen(ApplicationCMD::REFRESH_TOKEN, &Window_MineWarReadyScript::ShowCounters);
  Listen(ApplicationCMD::CALL_TEAM_SUCCESS, &Window_MineWarReadyScript::RefreshTeams);
  Listen<int>(ApplicationCMD::MineCarCollectSuccess, &Window_MineWarReadyScript::CollectSuccess);
  Listen(ApplicationCMD::MINE_ACTIVE_UPDATE, &Window_MineWarReadyScript::ShowActivity);
  // The teams change with every mine update, and the rows show them.
  Listen(ApplicationCMD::MINE_UPDATE, [this] {
    RefreshTeams();
    ShowMineCar();
  });
  // The car's content and the countdown depend on the present time, so they must be redrawn even
  // when no event comes.
  On(RunTimer::Instance().OnUpdate, [this] {
    if (Clock::Frame() % kFramesBetweenUpdates != 0) return;
    ShowMineCar();
    ShowActivityTime();
  });
  RankNetManager::RequestMineRankData();
  ShowActivity();
  ShowCounters();
  ShowMineCar();
  RefreshTeams();
  const auto dot = Child<RedDot>("GameButton_Log/RedDot");
  // Hidden before it is handed to the manager; done afterwards, this could undo a state the
  // manager has just set.
  dot->GetNode().SetActive(false);
  RedDotManager::Instance().AddPoint(RedDotType::QuestsMineWar, dot);
  GuideFacts& guide = GuideFacts::Instance();
  guide.Add(kGuideToken, Child("Rect_MineToken"));
  guide.Add(kGuideCar, Child("Rect_Guide"), {this, &Window_MineWarReadyScript::Fight});
  guide.Add(kGuideFight, Child("GameButton_Fight"));
}

// Takes back the guide targets that OnOpen added, so that no step points at a closed window. A
// target added there needs its removal here.
void Window_MineWarReadyScript::OnClose() {
  HOTFIX(this);
  OnCloseClearRes();
  GuideFacts& guide = GuideFacts::Instance();
  guide.Remove(kGuideToken);
  guide.Remove(kGuideCar);
  guide.Remove(kGuideFight);
}

void Window_MineWarReadyScript::ShowCounters() {
  HOTFIX(this);
  const PlayerModel& player = PlayerModel::Instance();
  Child<Label>("Text_MineToken")->SetText(player.GetTokText("Ore"));
  Child<Label>("Text_GemNum")->SetText(NumHelper::WholeNumber(player.Gem()));
}

void Window_MineWarReadyScript::ShowActivity() {
  HOTFIX(this);
  // Comes before the early returns, so the button follows the state of the attacks whether or not
  // there is an activity.
  Child<GameButton>("GameButton_Fight")->SetButtonEnable(!Mines().AreAttacksClosed());
  const auto& activity = Mines().mineActivity;
  if (!activity) {
    Text_ActivityTitle->SetText(Tr("UI_Windows_Minewar_entrance_title"));
    SetIcon(Image_ActivityIcon, IconType::Item, kNoActivityIcon, &NeedUnload());
    Rect_ActivityTime->SetActive(false);
    return;
  }
  Rect_ActivityTime->SetActive(true);
  const auto row = ConfMineActiveShow::Get(activity->getActiveId());
  if (!row) return;
  // Any other status leaves the title as it is.
  if (activity->getStatus() == kActivityAnnounced) Text_ActivityTitle->SetText(Tr(row->name1));
  if (activity->getStatus() == kActivityRunning) Text_ActivityTitle->SetText(Tr(row->name2));
  SetIcon(Image_ActivityIcon, IconType::MineBattle, row->buffIcon, &NeedUnload());
  ShowActivityTime();
}

// The trigger time means the start of an announced activity and the end of a running one; the
// prefix says which. It comes in milliseconds and is compared in seconds: 1,700,000,090,000
// against a present 1,700,000,000 leaves 90. A moment already past shows as 0, and any other
// status leaves the label alone.
void Window_MineWarReadyScript::ShowActivityTime() {
  HOTFIX(this);
  const auto& activity = Mines().mineActivity;
  if (!activity) return;
  std::string prefix;
  if (activity->getStatus() == kActivityAnnounced)
    prefix = Tr("start_in_txt");
  else if (activity->getStatus() == kActivityRunning)
    prefix = Tr("advert_end_time_txt");
  else
    return;
  const int64_t left =
      activity->getTriggerTime() / 1000 - PlayerInfoModel::Instance().CurrentTimestamp();
  Text_ActivityTime->SetText(
      ShownPhrase(prefix, TimeHelper::ToTimeText4(static_cast<int>(std::max<int64_t>(0, left)))));
}

// Draws the car as it stands at this moment: MineCarAt derives the state from the stored car info,
// the time and the capacity, so the amount can change without news from the server. Until the
// model has a car, nothing is touched.
void Window_MineWarReadyScript::ShowMineCar() {
  HOTFIX(this);
  const auto& car = Mines().mMineCarInfo;
  if (!car) return;
  const MineCarState state = MineCarAt(*car, NowMs(), MineCarCapacity());
  // The cast cuts off fractions, so 37.9 reads as 37, while the slider below uses the uncut
  // amount.
  Text_CarCap->SetText(Tr("raids_rank_panel_desc_002",
                          NumHelper::ToNumberString(static_cast<int64_t>(state.amount)),
                          NumHelper::ToNumberString(state.capacity)));
  // A capacity of 0 leaves the slider empty and avoids dividing by zero.
  Slider_Car->SetValue(state.capacity > 0 ? static_cast<float>(state.amount / state.capacity) : 0);
  // The wait is shown only while time is left. A car can be past its wait and still not ready
  // because it is empty; the text below is then written but stays hidden.
  Obj_CarCd->SetActive(state.waitMs > 0);
  const bool ready = state.CanCollect();
  Effect_Glow->SetActive(ready);
  GameButton_Collect->SetButtonEnable(ready);
  if (!ready) {
    Text_CarCd->SetText(
        Tr("raid_land_report_desc_011",
           TimeHelper::ToTimeText4(static_cast<int>(std::max<int64_t>(0, state.waitMs) / 1000))));
  }
}

// Makes the list call FillTeam again, which passes each card the current selection.
void Window_MineWarReadyScript::RefreshTeams() {
  HOTFIX(this);
  teams_->Refresh();
}

// Index 0 is the first mine-war team, and the ids that follow are consecutive.
void Window_MineWarReadyScript::FillTeam(MineWarTeamItemScript& row, int index) {
  HOTFIX(this, row, index);
  row.SetData(kFirstTeam + index, playerSelectTeamId);
}

// Runs on the server's confirmation, not on the tap. The button goes grey at once, without waiting
// for the next ShowMineCar, which then sets it from the car's state.
void Window_MineWarReadyScript::CollectSuccess(int amount) {
  HOTFIX(this, amount);
  GameButton_Collect->SetButtonEnable(false);
  NotifyImmediate(ApplicationCMD::RemoveRefreshTokenNotify);
  ResourceHarvestManager::Instance().Play(eHarvestTarget::MineToken, amount, Image_Box, {},
                                          kHarvestIcons);
}

// The lit button, the grey one and the guide's car step all lead here, so the check for closed
// attacks belongs here and not with the callers. When it reports them closed, neither the list
// opens nor the guide moves on.
void Window_MineWarReadyScript::Fight() {
  HOTFIX(this);
  if (Mines().SayAttacksAreClosed()) return;
  WindowManager::ShowWindow(WindowType::Window_MineList, MineListParam{.IsEffect = false});
  GuideFacts& guide = GuideFacts::Instance();
  // Moves the guide only if one is running, and after the list window has been asked for.
  if (guide.IsAccwiz()) guide.Next();
}

// The way out for both close buttons and for the back action. It tells the server that the player
// has left the mines, which Close alone does not, then sends the notices that take the player back
// to the map.
void Window_MineWarReadyScript::Leave() {
  HOTFIX(this);
  Net::Send(msg::CSLeaveMineSystem(), false);
  Close();
  Notify(ApplicationCMD::JumpMineListToQuestMap);
  Notify(ApplicationCMD::HIDE_QUEST_INFO);
}

// Coming back from these keeps the team that is selected now.
void Window_MineWarReadyScript::OpenRemembered(int id, Payload data) {
  HOTFIX(this, id, data);
  // FromNormal makes OnData leave playerSelectTeamId untouched; the editor's type would replace it
  // with the editor's team.
  WindowMemoryManager::ShowWindow(
      WindowType::Window_MineWarReady,
      MineWarReadyParam{.OpenMineWarReadyType = OpenMineWarReadyType::FromNormal}, id,
      std::move(data));
}

// Closes the window and nothing more: no message to the server and no return to the map, unlike
// Leave.
void Window_MineWarReadyScript::closeUI() {
  HOTFIX(this);
  Close();
}

// Goes through Leave, so that the back action tells the server just as the buttons do.
void Window_MineWarReadyScript::OnBack() {
  HOTFIX(this);
  Leave();
}
