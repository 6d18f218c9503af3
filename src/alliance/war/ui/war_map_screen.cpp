/*
 * Runs the alliance war map: two sides of member cards on a field that can be dragged and zoomed,
 * the attack runs across its bridges, and the bars for score, time, energy, logs and chat. OnData
 * points the screen at the model's war, and OnOpen then adds the listeners and draws; later
 * messages either redraw a whole side through PlaceSide or change one card in place. own_shown_
 * and enemy_shown_ map member ids to their cards, and most lookups go through them. target_slot_
 * is the card looked at, and it decides what the find button says and does. An attack locks the
 * target, opens the team editor, and on its fight plays the run before the battle screen opens.
 */
#include "alliance/war/ui/war_map_screen.h"

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "alliance/model/alliance_model.h"
#include "alliance/war/model/war_map_route.h"
#include "alliance/war/ui/war_rows.h"
#include "alliance/war/ui/war_timers.h"
#include "battle/model/battle_server_model.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/model/team_data.h"
#include "battle/model/team_type.h"
#include "common/jump_manager.h"
#include "common/tool_funcs.h"
#include "config/global_constants.h"
#include "config/tables/conf_skill.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "core/run_timer.h"
#include "core/sound_manager.h"
#include "engine/animation/node_tweens.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/base/strings.h"
#include "engine/controls/toggle.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/storage/preferences.h"
#include "engine/text/label.h"
#include "player/model/player_info_model.h"
#include "protocol/chat.pb.h"
#include "protocol/league_war.pb.h"
#include "script/hot_fix.h"
#include "social/model/new_chat_model.h"
#include "social/ui/chat/chat_rows.h"
#include "ui/framework/face_manager.h"
#include "ui/framework/notch.h"
#include "ui/framework/screen_move_ctl.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/text/count_down_label.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/num_helper.h"

namespace {

using Stage = AllianceWarStage;
constexpr FloatRange kZoom{1, 1.8F};
constexpr FloatRange kMoveX{-180, 180};
constexpr FloatRange kMoveY{-440, 440};
constexpr float kOuterRangeRate = 2;
// Looking at a member zooms to the top of kZoom; letting go eases back to kReleaseScale, which
// still lies inside that range.
constexpr float kLookScale = 1.8F;
constexpr float kLookSeconds = 0.2F;
// Longer than kLookSeconds, so that Rect_AttackBg stays up until the camera has arrived.
constexpr float kLookBlockSeconds = 0.3F;
constexpr float kReleaseScale = 1.3F;
constexpr float kReleaseSeconds = 0.6F;
constexpr float kTipPivot = 0.5F;
// Where the opening message floats up, from its usual place: over the river between the two sides,
// clear of the bars at the top, of the front rows and of the chat.
constexpr float kOpeningTipHeight = -65;
constexpr int kCountdownSeconds = 60;
constexpr int kTokens = 3;
constexpr int kHitSound = 3002;
constexpr int kAllianceChannel = 2;
constexpr char kHighlight[] = "<color=#FFEE2D>{}</color>";

AllianceModel& Model() { return AllianceModel::Instance(); }
// In milliseconds, the unit of the war's EndTime and NextCoverTime, so these can be compared with
// it directly.
int64_t ServerNow() { return PlayerInfoModel::Instance().CurrentTimestampMiSecond(); }
// The text is put in upper case before it goes into the colour tag, so the tag itself is left as
// written.
std::string Highlighted(std::string_view key) { return fmt::format(kHighlight, ToUpper(Tr(key))); }
Vec2 GetMapPos(Vec2 local) { return -local; }
// In the remaining stages OnAllianceWarUpdate leaves the map, so a stage added here must also be
// handled by SetWarStage.
bool ShowsField(Stage stage) {
  return stage == Stage::BattleBefore || stage == Stage::BattleBegan || stage == Stage::BattleEnd;
}

// A status that is neither victory nor defeat reads as a draw.
std::string ResultKey(int winStatus) {
  return winStatus == static_cast<int>(WarResult::Victory)  ? "alliance_war_victory_txt"
         : winStatus == static_cast<int>(WarResult::Defeat) ? "alliance_war_defeated_txt"
                                                            : "alliance_war_draw_txt";
}

// A disabled button still reports taps, through onUnEnableClick; for the find button these go to
// OnFindLocked. The picture is optional, and without one the button simply isn't greyed.
void SetButtonUsable(const Ref<GameButton>& button, bool usable) {
  button->SetButtonEnable(usable);
  if (const Ref<Image> picture = button->GetNode().Get<Image>()) picture->SetGrey(!usable);
}

// Opens the editor without a target or fight callbacks, for changing a team alone. BeganAttack
// fills in a fuller parameter of its own when there is someone to fight.
void OpenTeamEditor(int teamId, bool clear) {
  TipManager::HideErrorTip();
  WindowManager::ShowWindow(WindowType::Window_EditTeamAllianceWar,
                            EditTeamParamAllianceWar{.teamId = teamId, .clearTeam = clear});
}

}  // namespace

// Defined in this file, where ScreenMoveCtl is a complete type, as destroying a unique_ptr to it
// requires.
Screen_AllianceWarMap::Screen_AllianceWarMap() = default;
Screen_AllianceWarMap::~Screen_AllianceWarMap() = default;

// Brings the player back with the origin that OnData stored in the model. IsBattle makes OnData
// choose the attacked member again and keeps OpenTipView from repeating the message of a running
// war.
void Screen_AllianceWarMap::ReturnFromBattle() {
  HOTFIX(nullptr);
  ScreenManager::ShowScreen(ScreenType::SCREEN_ALLIANCE_WAR,
                            Param{.ScreenId = Model().WarBackScreenId, .IsBattle = true});
}

// ---- Life

void Screen_AllianceWarMap::OnInit() {
  HOTFIX(this);
  Bind(Rect_MapRoot, "Rect_MapRoot");
  Bind(Rect_MapList, "Rect_MapRoot/Rect_MapList");
  // Cards of both sides join this one group, so a choice on one side and a choice on the other
  // belong to the same selection.
  slot_group_ = Rect_MapList->Require<ToggleGroup>();
  for (int end = 0; end < 4; ++end) {
    // The nodes are numbered from 1 and the array from 0; the same holds for the card parents
    // below.
    bridge_ends_[end] = Child(Format("Rect_MapRoot/Rect_MapList/Rect_Bridge/Item{0}", end + 1));
  }
  Bind(Rect_Attack, "Rect_MapRoot/Rect_Attack");
  Bind(Rect_View, "Rect_View");
  Bind(Rect_AttackBg, "Rect_AttackBg");
  Bind(energy_button_, "Rect_View/Rect_Up/Rect_Consume/Rect_Energy/Rect_Content");
  Bind(Text_Energy, "Rect_View/Rect_Up/Rect_Consume/Rect_Energy/Rect_Content/Image_Bg/Text_Energy");
  Bind(energy_time_, "Rect_View/Rect_Up/Rect_Consume/Rect_Energy/Text_Time");
  energy_text_ = energy_time_->Require<Label>();
  Bind(stage_time_, "Rect_View/Rect_Up/Rect_Consume/Rect_Time");
  Bind(stage_text_, "Rect_View/Rect_Up/Rect_Consume/Rect_Time/Image_Bg/Text");
  Bind(stage_title_, "Rect_View/Rect_Up/Rect_Consume/Rect_Stage/Text");
  Bind(skill_icon_, "Rect_View/Rect_Up/Rect_Consume/Rect_Skill/GameButton_Skill/Icon");
  Bind(log_list_, "Rect_View/Rect_Up/Rect_Log/Scroll View");
  Bind(Rect_TeamWarning, "Rect_View/Rect_TeamWarning");
  Bind(Rect_Spectator, "Rect_View/Rect_Spectator");
  Bind(Rect_CountDownTime, "Rect_View/Rect_CountDownTime");
  last_minute_ = Rect_CountDownTime->Find("Text")->Require<CountDownLabel>();
  Bind(chat_strip_, "Rect_View/Rect_Down/Chat_Content");
  Bind(chat_list_, "Rect_View/Rect_Down/Chat_Content/Viewport");
  // The node of the list itself, hidden while there are no messages; the strip around it stays and
  // shows no_msg_ instead.
  chat_content_ = &chat_list_->GetNode();
  Bind(no_msg_, "Rect_View/Rect_Down/Chat_Content/no_msg");
  Bind(GameButton_Find, "Rect_View/Rect_Down/Rect_Button/GameButton_Find");
  Bind(find_text_, "Rect_View/Rect_Down/Rect_Button/GameButton_Find/Text");
  contest_ = std::make_unique<WarContestBar>(*Child("Rect_View/Rect_Up/Rect_Contest"),
                                             WarContestBar::ItemPaths("GameButton_Partition"));

  m_ScreenMoveCtl =
      std::make_unique<ScreenMoveCtl>(Rect_MapRoot, kZoom, kMoveX, kMoveY, kOuterRangeRate);
  m_ScreenMoveCtl->moveParam.springbackMoveMinSpeed = 3;
  m_ScreenMoveCtl->moveParam.springbackMoveSpeed = 6;
  m_ScreenMoveCtl->moveParam.rectLimitScaleRateRange = {1.5F, 2};

  // The cards are made once and then refilled by PlaceSide, which shows or hides their parents. A
  // card's place on the map is its parent's local position, which is why the camera and the routes
  // read Parent().
  for (int i = 0; i < kSlots; ++i) {
    own_parents_[i] = Child(Format("Rect_MapRoot/Rect_MapList/Rect_Down/Item{0}", i + 1));
    enemy_parents_[i] = Child(Format("Rect_MapRoot/Rect_MapList/Rect_Up/Item{0}", i + 1));
    own_slots_[i] = AllianceWarMemberItemScript::GetAllianceWarWarMemberItem(own_parents_[i]);
    enemy_slots_[i] = AllianceWarMemberItemScript::GetAllianceWarWarMemberItem(enemy_parents_[i]);
    own_slots_[i]->SetToggleGroup(slot_group_);
    enemy_slots_[i]->SetToggleGroup(slot_group_);
  }
  // The list starts empty; UpdateLogData gives it a count, and LogRow then builds the rows by
  // index.
  log_list_->Init(0, Handle<Ref<Node>(int)>(&Screen_AllianceWarMap::LogRow));
  log_list_->SetDraggable(false);
  chat_list_->Init(0, Handle<Ref<Node>(int)>(&Screen_AllianceWarMap::ChatRow));
  chat_list_->SetDraggable(false);
  // A stored 0 means shown and 1 means hidden, as ToggleChat writes it.
  chat_strip_->GetNode().SetActive(Service<Preferences>().GetInt(kChatKey) == 0);
  // A small stock of attack tokens, hidden until needed. A token whose node is inactive counts as
  // free, and GetWarMemberAttackItem adds more when all of them are under way.
  for (int i = 0; i < kTokens; ++i) {
    const auto token =
        AllianceWarMemberAttackItemScript::GetAllianceWarMemberAttackItem(Rect_Attack);
    token->Hide();
    tokens_.push_back(token);
  }
}

void Screen_AllianceWarMap::OnData() {
  HOTFIX(this);
  const Param param = DataOrDefault<Param>();
  m_ScreenId = param.ScreenId;
  m_IsBattle = param.IsBattle;
  // Kept in the model because OnClose resets m_ScreenId, while ReturnFromBattle needs the origin
  // after the battle.
  Model().WarBackScreenId = m_ScreenId;
  // CurAtkWarMemberInfo was set when the fight was sent. Its id waits here until PlaceSide has put
  // the enemy cards in place; 0 means that no one is to be chosen.
  m_ReselectId = m_IsBattle && Model().CurAtkWarMemberInfo ? Model().CurAtkWarMemberInfo->Id : 0;
  // The camera starts from the middle at full view, and a member to be chosen again moves it from
  // there later.
  m_ScreenMoveCtl->SetScale(1);
  m_ScreenMoveCtl->Point = {0, 0};
  m_ScreenMoveCtl->UpdatePosition(false, false);
  countdown_started_ = false;
  // Sets m_AllianceWarInfo, which UpdateView dereferences without a check when the screen opens.
  UpdateData();
}

void Screen_AllianceWarMap::OnOpen() {
  HOTFIX(this);
  m_ScreenMoveCtl->OnOpen();
  // A raw pointer to an object this screen owns; OnDispose clears it again.
  GlobalConstants::Instance().ScreenMoveCtl = m_ScreenMoveCtl.get();
  AddListener();
  // Only a screen with a cut-out keeps the bars clear of it.
  if (const Notch& notch = Service<Notch>(); notch.present) {
    SetVerticalInsets(*Rect_View, notch.top, notch.bottom);
  }
  Rect_MapRoot->SetActive(true);
  Rect_View->SetActive(true);
  WindowManager::HideAllWindow();
  UIFaceManager::Hide();
  OpenTipView();
  UpdateView();
}

void Screen_AllianceWarMap::AddListener() {
  HOTFIX(this);
  Listen(ApplicationCMD::SCREEN_DOWN_EVENT, &Screen_AllianceWarMap::OnScreenDown);
  Listen(ApplicationCMD::HOME_SCREEN_MOVE, &Screen_AllianceWarMap::OnScreenMove);
  // A new list and a single added message are handled alike: the chat is read from the model again
  // as a whole.
  Listen(ApplicationCMD::CHAT_ROOM_ALLIANCE_GAIN_MESSAGE_LIST,
         &Screen_AllianceWarMap::UpdateChatData);
  Listen(ApplicationCMD::CHAT_ROOM_ALLIANCE_ADD_MESSAGE, &Screen_AllianceWarMap::UpdateChatData);
  Listen(ApplicationCMD::AllianceWarUpdate, &Screen_AllianceWarMap::OnAllianceWarUpdate);
  Listen<WarMemberPtr>(ApplicationCMD::AllianceWarGridUpdate,
                       &Screen_AllianceWarMap::OnWarGridUpdate);
  Listen<CampType>(ApplicationCMD::AllianceWarDeleteWarGrid,
                   &Screen_AllianceWarMap::OnWarDeleteWarGrid);
  Listen<Payload>(ApplicationCMD::AllianceWarAttackTargetMovie,
                  &Screen_AllianceWarMap::OnWarAttackTargetMovie);
  // This event carries two kinds of message, the reply to a lock and newly added logs; OnAddWarLog
  // tells them apart by type.
  Listen<Payload>(ApplicationCMD::AllianceWarLockTarget, &Screen_AllianceWarMap::OnAddWarLog);

  OnClick(energy_button_, [this] {
    TipManager::ShowCommonTip(Tr("alliance_war_energy_title"), AllianceWarInfo::EnergyDesc(),
                              energy_button_->GetNode().WorldPosition() + Vec2{0.7F, -1.1F},
                              kTipPivot, false);
  });
  for (const bool own : {true, false}) {
    OnClick(own ? "Rect_View/Rect_Up/Rect_Contest/Item1/IconBg"
                : "Rect_View/Rect_Up/Rect_Contest/Item2/IconBg",
            [this, own] {
              // Checked at the tap and not when the handler is added, as the war is looked up anew
              // with each update.
              if (!m_AllianceWarInfo) return;
              ShowWarSideAlliance(own ? m_AllianceWarInfo->MyWarButtleInfo
                                      : m_AllianceWarInfo->EnemyWarButtleInfo);
            });
  }
  const Ref<Node> partition = Child("Rect_View/Rect_Up/Rect_Contest/GameButton_Partition");
  // The handler holds its own Ref to the node, because the local variable is gone by the time of a
  // tap.
  OnClick(partition, [partition] {
    TipManager::ShowCommonTip(Tr("alliance_war_tug_title"), Tr("alliance_war_tug_desc"),
                              partition->WorldPosition() + Vec2{0, -1.3F}, kTipPivot, false);
  });
  OnClick("Rect_View/Rect_Up/Rect_Consume/Rect_Skill/GameButton_Skill", [this, partition] {
    if (!m_AllianceWarInfo) return;
    const auto skill = ConfSkill::Get(m_AllianceWarInfo->SkillId);
    if (!skill) return;
    // The tip hangs from the middle of the score bar and not from the skill button, hence the
    // captured partition.
    TipManager::ShowCommonTip(Tr(skill->name), m_AllianceWarInfo->SkillDesc(),
                              partition->WorldPosition() + Vec2{1, -1.7F}, kTipPivot, false);
  });
  OnClick("Rect_View/Rect_Up/Rect_Consume/Rect_Close/GameButton_Close",
          &Screen_AllianceWarMap::OnCloseClick);
  OnClick("Rect_View/Rect_Up/Rect_Setting/GameButton_Setting", &Screen_AllianceWarMap::OnSettings);
  OnClick(chat_strip_, [] {
    NewChatModel& chat = NewChatModel::Instance();
    if (!chat.roomInfo) return;
    chat.roomType = kAllianceChannel;
    WindowManager::ShowWindow(WindowType::Window_Chat);
    TipManager::HideErrorTip();
  });
  OnClick(GameButton_Find, &Screen_AllianceWarMap::OnFindClick);
  // The find button has two handlers: a tap while it is usable acts, and a tap while it is
  // disabled explains why it can't.
  On(GameButton_Find->onUnEnableClick(), &Screen_AllianceWarMap::OnFindLocked);
  // Bound to the time the screen is open, so a closed map does no timer work.
  RunTimer::Instance().OnUpdate.Add(WhileOpen(), [this] { OnTimerFrame(); });
}

// Once the war has moved on past its end there is no field until the next match is made: the map
// makes way for the war tab, which counts down to it.
void Screen_AllianceWarMap::OnAllianceWarUpdate() {
  HOTFIX(this);
  // The data comes first, because the stage tested next is read through the pointer that
  // UpdateData renews.
  UpdateData();
  if (!ShowsField(m_AllianceWarInfo->WarStage)) return OnCloseClick();
  UpdateView();
}

void Screen_AllianceWarMap::OnTimerFrame() {
  HOTFIX(this);
  // Tested in every frame and not just on the timer's frames, so that the last minute starts in
  // the frame where it is due. The texts below change more slowly and wait for IsWarTimerFrame.
  if (end_timer_) StartLastMinute();
  if (!IsWarTimerFrame()) return;
  SetEnergyTime();
  if (end_timer_) SetEndTime();
}

void Screen_AllianceWarMap::OnBack() {
  HOTFIX(this);
  OnCloseClick();
}

void Screen_AllianceWarMap::OnClose() {
  HOTFIX(this);
  m_ScreenMoveCtl->OnClose();
  // The menu belongs to the map and goes with it.
  TipManager::HideAllianceWarTips();
  // Attacks still on their way would otherwise wait, frozen, for the next visit.
  for (const auto& token : tokens_) token->StopAttack();
  end_timer_ = false;
  // Without this the next visit could take its way back from this one; 0 falls into the default
  // case of OnCloseClick, the home screen.
  m_ScreenId = 0;
  m_IsBattle = false;
  // The cards live on, but who stands in them is settled again by PlaceSide at the next opening.
  my_slot_ = nullptr;
  target_slot_ = nullptr;
}

void Screen_AllianceWarMap::OnDispose() {
  HOTFIX(this);
  // The controller is disposed of before it is destroyed, and the global pointer is cleared so
  // that it doesn't dangle.
  m_ScreenMoveCtl->Dispose();
  m_ScreenMoveCtl.reset();
  GlobalConstants::Instance().ScreenMoveCtl = nullptr;
}

void Screen_AllianceWarMap::OnCloseClick() {
  HOTFIX(this);
  switch (m_ScreenId) {
    case ScreenType::SELECT_GATE:
    case ScreenType::SELECT_GATE_S2:
    case ScreenType::SELECT_GATE_S3: JumpManager::Instance().EnterMapScreen(false); break;
    case ScreenType::SCREEN_QUEST: JumpManager::Instance().EnterQuestScreen(false); break;
    // An origin not named above, such as a map opened without one, leads home.
    default: JumpManager::Instance().EnterHomeScreen(false, true);
  }
  TipManager::HideErrorTip();
  // A player who has left the alliance gets just the screen change, as there is no war tab to
  // return to.
  if (Model().HasLeague()) {
    WindowManager::ShowWindow(WindowType::Window_Alliance,
                              AllianceMenuParam{AllianceMenuType::War});
  }
}

void Screen_AllianceWarMap::OnSettings() {
  HOTFIX(this);
  const Vec2 at = Child("Rect_View/Rect_Up/Rect_Setting/GameButton_Setting")->WorldPosition();
  // The three handlers belong to the menu's entries: the chat strip, the description window and
  // the attack team. The last two capture nothing and so don't depend on this screen.
  TipManager::ShowAllianceWarMenuTips(
      at, Handle([this] {
        ToggleChat();
        TipManager::HideAllianceWarTips();
      }),
      Handle([] {
        TipManager::HideErrorTip();
        TipManager::HideAllianceWarTips();
        WindowManager::ShowWindow(WindowType::Window_AllianceWarDescription);
      }),
      Handle([] {
        // Opened with clearTeam set, as for a real attack, but with no opponent and so with no
        // lock to release.
        OpenTeamEditor(TeamType::AllianceBattleAtkTeam, true);
        TipManager::HideAllianceWarTips();
      }));
}

void Screen_AllianceWarMap::ToggleChat() {
  HOTFIX(this);
  Preferences& preferences = Service<Preferences>();
  // Holds the new state and not the old one: a stored 0 gives 1, which is saved and hides the
  // strip.
  const int hidden = preferences.GetInt(kChatKey) == 0 ? 1 : 0;
  preferences.SetInt(kChatKey, hidden);
  chat_strip_->GetNode().SetActive(hidden == 0);
}

// ---- The state

void Screen_AllianceWarMap::UpdateData() {
  HOTFIX(this);
  // Both pointers point into the model, which keeps ownership. They are set before the logs are
  // updated, since UpdateLogData reads through m_AllianceWarInfo.
  m_AllianceWarData = &Model().AllianceWarData();
  m_AllianceWarInfo = &m_AllianceWarData->AllianceWarInfo;
  UpdateLogData();
  UpdateChatData();
}

void Screen_AllianceWarMap::UpdateView() {
  HOTFIX(this);
  // Everything that lies over the map is taken down first; the steps below put back what the
  // current stage calls for.
  Rect_AttackBg->SetActive(false);
  Rect_TeamWarning->SetActive(false);
  Rect_Spectator->SetActive(false);
  Rect_CountDownTime->SetActive(false);
  last_minute_->Stop();
  Text_Energy->SetText(NumHelper::WholeNumber(m_AllianceWarInfo->CurEnergy));
  // Comes before SetEndTime, because it decides through end_timer_ whether a clock runs and leaves
  // the running time's text to that method.
  SetWarStage();
  SetMyAllianceInfo();
  SetEnemyAllianceInfo();
  SetEnergyTime();
  SetEndTime();
}

void Screen_AllianceWarMap::OpenTipView() {
  HOTFIX(this);
  const AllianceWarInfo* war = m_AllianceWarInfo;
  // Spectators get no opening message, as the messages below speak to those who fight.
  if (!war || war->Spectator) return;
  switch (war->WarStage) {
    case Stage::BattleEnd:
      return TipManager::ShowErrorTip("alliance_war_finish_tips", kOpeningTipHeight, true);
    case Stage::BattleBegan:
      // Someone coming straight back from a battle already knows that the war is on.
      if (m_IsBattle) return;
      return TipManager::ShowErrorTip(
          war->IsEndTime() ? "alliance_war_finish_tips" : "alliance_war_attack_opponents_tips",
          kOpeningTipHeight, true);
    // The defence-team warning says it while the team is not full, and stays.
    default: return;
  }
}

bool Screen_AllianceWarMap::TeamHeroIsFull() const {
  HOTFIX_RETURN(this);
  const auto team = EditTeamNewModel::Instance().GetDefTeamData(TeamType::AllianceBattleDefTeam);
  // A team that doesn't exist yet counts as not full, so the warning shows for it too.
  return team && team->TeamHeroIsFull();
}

void Screen_AllianceWarMap::SetWarStage() {
  HOTFIX(this);
  const AllianceWarInfo& war = *m_AllianceWarInfo;
  // Stays false in a stage not handled below, and wherever the war's end has been reached.
  bool usable = false;
  switch (war.WarStage) {
    case Stage::BattleEnd:
      stage_text_->SetText(Highlighted(ResultKey(war.WinStatus)));
      stage_title_->SetText(ToUpper(Tr("alliance_war_finish_title")));
      break;
    case Stage::BattleBegan:
      // The time has run out but the stage hasn't moved on to BattleEnd, so the result is shown as
      // still being worked out.
      if (war.IsEndTime()) {
        stage_text_->SetText(Highlighted("event_quest_processing_txt"));
        stage_title_->SetText(ToUpper(Tr("alliance_war_finish_title")));
      } else {
        // The text is left to SetEndTime, which rewrites it while this flag is set.
        end_timer_ = true;
        stage_title_->SetText(Tr("alliance_war_time_of_war_title"));
        usable = !war.Spectator;
      }
      break;
    case Stage::BattleBefore:
      // Preparation has run out before the war has begun. The button stays usable, as the defence
      // team may be edited for the whole stage.
      if (war.IsEndTime()) {
        stage_text_->SetText(Highlighted("alliance_war_start_soon"));
      } else {
        end_timer_ = true;
      }
      stage_title_->SetText(Tr("alliance_war_preparation_title"));
      usable = !war.Spectator;
      break;
    default: break;
  }
  const bool known = war.WarStage == Stage::BattleEnd || war.WarStage == Stage::BattleBegan ||
                     war.WarStage == Stage::BattleBefore;
  if (known) Rect_Spectator->SetActive(war.Spectator);
  // A watcher who has opted in is told so here as on the war's row: they fight from the next war.
  Rect_Spectator->Child<Label>("Text")->SetText(
      Tr(war.JoinWar ? "alliance_war_spectator_joined" : "alliance_war_spectator"));
  // The stage gives the first answer, and SetFindUsable then narrows it by energy and living
  // enemies while the war runs. In the other order the stage's answer would overwrite the narrower
  // one.
  SetButtonUsable(GameButton_Find, usable);
  SetFindUsable();
  SetGameButtonState();
}

// The words have to match what OnFindClick will do, so both ask AimsAtLivingEnemy: with a living
// enemy looked at, the button offers the fight, otherwise the search.
void Screen_AllianceWarMap::SetGameButtonState() {
  HOTFIX(this);
  const AllianceWarInfo& war = *m_AllianceWarInfo;
  if (war.Spectator || war.WarStage == Stage::BattleEnd) {
    find_text_->SetText(Tr("alliance_war_btn_find_opponent"));
  } else if (war.WarStage == Stage::BattleBefore) {
    find_text_->SetText(Tr("alliance_war_btn_edit_def_team"));
  } else if (war.WarStage == Stage::BattleBegan) {
    find_text_->SetText(Tr(!war.IsEndTime() && AimsAtLivingEnemy()
                               ? "raids_ready_fight_panel_btn_002"
                               : "alliance_war_btn_find_opponent"));
  }
}

void Screen_AllianceWarMap::SetEndTime() {
  HOTFIX(this);
  const AllianceWarInfo& war = *m_AllianceWarInfo;
  if (war.WarStage == Stage::BattleBegan) {
    if (war.IsEndTime()) {
      // Cleared before SetWarStage, which sets it again only while time remains. With the end
      // reached it stays false, so this branch runs once and not on every timer frame.
      end_timer_ = false;
      SetWarStage();
      SetEnemyAllianceInfo();
      return;
    }
    stage_text_->SetText(WarTimeLeftText(war.EndTime));
    StartLastMinute();
  } else if (war.WarStage == Stage::BattleBefore) {
    if (war.IsEndTime()) {
      end_timer_ = false;
      // The enemy cards aren't placed here, as PlaceSide keeps them hidden until the stage is
      // BattleBegan.
      SetWarStage();
      return;
    }
    stage_text_->SetText(WarTimeLeftText(war.EndTime));
  }
}

// The last minute is counted down to the war's end itself, from the frame in which it begins. The
// label counts the server clock's whole seconds, so it counts to the one in which the war ends; a
// start from the whole seconds left at a later frame ended it up to two seconds early.
void Screen_AllianceWarMap::StartLastMinute() {
  HOTFIX(this);
  const AllianceWarInfo& war = *m_AllianceWarInfo;
  if (countdown_started_ || war.WarStage != Stage::BattleBegan) return;
  // The first test keeps out a war that has already ended; the second waits until no more than 60
  // seconds are left.
  if (war.EndTime - ServerNow() < 1 || WarSecondsLeft(war.EndTime) > kCountdownSeconds) return;
  countdown_started_ = true;
  Rect_CountDownTime->SetActive(true);
  // Cuts the end down to a whole second: an end at 125700 ms is counted to 125000.
  last_minute_->CountDownTo(war.EndTime - war.EndTime % 1000);
}

// After the energy's cap has risen there is nothing left to count down to.
void Screen_AllianceWarMap::SetEnergyTime() {
  HOTFIX(this);
  const AllianceWarInfo& war = *m_AllianceWarInfo;
  // All three must hold: the stage, time left in the war, and a NextCoverTime still ahead. At the
  // very moment it is reached, the text disappears.
  const bool shown =
      war.WarStage == Stage::BattleBegan && !war.IsEndTime() && war.NextCoverTime > ServerNow();
  energy_time_->SetActive(shown);
  if (shown) energy_text_->SetText(WarTimeLeftText(war.NextCoverTime));
}

// ---- Slots

void Screen_AllianceWarMap::SetMyAllianceInfo() {
  HOTFIX(this);
  PlaceSide(true);
}

void Screen_AllianceWarMap::SetEnemyAllianceInfo() {
  HOTFIX(this);
  skill_icon_->SetSprite(m_AllianceWarInfo->SkillSprite());
  PlaceSide(false);
  // The enemy cards have just been replaced, and FindReason looks among them for someone alive.
  // The same call in SetWarStage saw the cards from before.
  SetFindUsable();
}

// Rebuilds one side from nothing: hides its cards, settles which member stands in which slot,
// fills and shows those cards, and then repairs the references to the member looked at. It may run
// at any time during a visit, so it has to keep the player's choice.
void Screen_AllianceWarMap::PlaceSide(bool own) {
  HOTFIX(this, own);
  AllianceWarInfo& war = *m_AllianceWarInfo;
  const auto& parents = own ? own_parents_ : enemy_parents_;
  const Slots& slots = own ? own_slots_ : enemy_slots_;
  Shown& shown = own ? own_shown_ : enemy_shown_;
  for (const Ref<Node>& parent : parents) parent->SetActive(false);
  // ShowDefenceWarning raises it again below if the player's own card is found and the team is
  // still not full.
  if (own) Rect_TeamWarning->SetActive(false);
  shown.clear();

  const WarButtleInfo& mine = war.MyWarButtleInfo;
  const WarButtleInfo& enemy = war.EnemyWarButtleInfo;
  // The bar needs both sides, so either call refreshes it whole. It stands before the return below
  // so that names and points also show during preparation.
  contest_->SetSides({mine.IconBgSprite(), mine.IconSprite(), mine.AllianceName(), mine.Point},
                     {enemy.IconBgSprite(), enemy.IconSprite(), enemy.AllianceName(), enemy.Point});
  // Before the war begins the enemy stays unseen: its cards are hidden and enemy_shown_ is empty,
  // so FindShown finds no one there either.
  if (!own && war.WarStage != Stage::BattleBegan && war.WarStage != Stage::BattleEnd) return;

  const WarButtleInfo& side = own ? mine : enemy;
  const std::vector<WarMemberPtr> members = side.GetWarMemberInfos();
  // Saved per war and per side, so that members keep their places between visits.
  std::map<int64_t, int> positions = AllianceWarInfo::GetAllianceWarPos(war.BattleUID, own);
  // The saved slots hold only while they name these members, each in a slot of its own.
  std::set<int> taken;
  bool matches = positions.size() == members.size();
  for (const WarMemberPtr& member : members) {
    // The end test has to come before found->second is read, and insert fails on a slot already
    // taken. With members 11, 12 and 13 saved as 4, 4 and 2, member 12 finds slot 4 taken, and the
    // whole arrangement is dropped.
    const auto found = positions.find(member->Id);
    if (!matches || found == positions.end() || found->second < 1 || found->second > kSlots ||
        !taken.insert(found->second).second) {
      matches = false;
      break;
    }
  }
  // Numbers the members from 1 in list order, so the three above get 1, 2 and 3. Saving this lets
  // the next refresh find a match and leave the cards where they are.
  if (!matches) {
    positions.clear();
    int next = 1;
    for (const WarMemberPtr& member : members) positions[member->Id] = next++;
    AllianceWarInfo::SetAllianceWarPos(war.BattleUID, positions, own);
  }

  for (const WarMemberPtr& member : members) {
    const int number = positions.at(member->Id);
    // With more members than slots the numbering runs past kSlots; those beyond it have no card
    // and don't enter shown.
    if (number < 1 || number > kSlots) continue;
    const Slot& slot = slots[number - 1];
    Action attack;
    // The slot is captured by value, as the local reference is gone when the button is tapped. A
    // card of the player's own side gets an empty action.
    if (!own) attack = Handle([this, slot] { BeganAttack(slot); });
    // Slot numbers count from 1, while the card's index and the arrays count from 0.
    slot->SetData(number - 1, war, side, member,
                  {this,
                   [this](AllianceWarMemberItemScript& picked) {
                     // The callback hands over a plain reference; a Ref is made from it because
                     // the look keeps the card as target_slot_.
                     const Slot ref(&picked);
                     ref->SetToggleState(WarTeamItemState::Select);
                     LookPlayItem(ref);
                   }},
                  std::move(attack));
    // Placed again where it stood, the member looked at stays chosen, its buttons under the
    // player's finger: a refresh as another's attack is logged takes no tap from them.
    if (slot == target_slot_ && member->Id == target_id_) {
      slot->SetSelectState(WarTeamItemState::Select);
    }
    if (member->IsMySelf()) {
      my_slot_ = slot;
      ShowDefenceWarning(*member);
    }
    // Just marks the card. The camera follows after the loop, when the cards are all in place.
    if (!own && member->Id == m_ReselectId) slot->SetToggleState(WarTeamItemState::Select);
    shown[member->Id] = slot;
    parents[number - 1]->SetActive(true);
  }
  // Waits until the side is filled, because the names are fitted against one another.
  FitCardNames();

  // The member the player looked at may now stand in another slot, or be gone.
  if (target_slot_ && target_slot_->GetWarButtleInfo() == &side) {
    const auto found = shown.find(target_id_);
    // Follows the member and not the slot: the id looked at is searched among the new cards, and
    // if it is gone the choice ends and the button's words change with it.
    target_slot_ = found == shown.end() ? nullptr : found->second;
    if (!target_slot_) target_id_ = 0;
    SetGameButtonState();
  }
  if (!own && m_ReselectId > 0) {
    // Without the flight, as the player is coming back and hasn't tapped. The id is cleared
    // whether or not the member was found, so a later refresh doesn't pull the camera back.
    if (const auto found = shown.find(m_ReselectId); found != shown.end())
      LookPlayItem(found->second, false);
    m_ReselectId = 0;
  }
}

// A long name is drawn no smaller than the names beside it, nor they larger than it.
void Screen_AllianceWarMap::FitCardNames() {
  HOTFIX(this);
  std::vector<Ref<Label>> names;
  // Takes both sides even when one has changed, since a single new name can alter the size for
  // all.
  for (const Shown* side : {&own_shown_, &enemy_shown_}) {
    for (const auto& [id, slot] : *side) names.push_back(slot->NameLabel());
  }
  FitShrunkAlike(names);
}

void Screen_AllianceWarMap::ShowDefenceWarning(const WarMemberInfo& member) {
  HOTFIX(this, member);
  // In other stages it leaves the warning as it is; UpdateView and the placing of the own side
  // have hidden it by then.
  if (!member.IsMySelf() || m_AllianceWarInfo->WarStage != Stage::BattleBefore) return;
  Rect_TeamWarning->SetActive(!m_AllianceWarInfo->Spectator && !TeamHeroIsFull());
}

// Searches both sides and gives null for a member without a card. The flag only sets which side is
// asked first, which matters for the result just when an id is found on both.
Screen_AllianceWarMap::Slot Screen_AllianceWarMap::FindShown(int64_t id, bool enemyFirst) const {
  HOTFIX_RETURN(this, id, enemyFirst);
  const Shown& first = enemyFirst ? enemy_shown_ : own_shown_;
  const Shown& second = enemyFirst ? own_shown_ : enemy_shown_;
  if (const auto found = first.find(id); found != first.end()) return found->second;
  if (const auto found = second.find(id); found != second.end()) return found->second;
  return nullptr;
}

void Screen_AllianceWarMap::OnWarGridUpdate(const WarMemberPtr& member) {
  HOTFIX(this, member);
  // A member without a card is passed over, as an enemy is during preparation.
  const Slot slot = FindShown(member->Id, false);
  if (!slot) return;
  // Changes this card alone and keeps its slot, where PlaceSide would settle the whole side again.
  slot->SetData(member);
  FitCardNames();
  if (member->IsMySelf()) {
    my_slot_ = slot;
    ShowDefenceWarning(*member);
  }
  // If the one looked at has just fallen or revived, the button must switch between fight and
  // search.
  if (slot == target_slot_) SetGameButtonState();
  // A member beaten or revived may be the last one standing, or the first again.
  SetFindUsable();
}

// The whole side is placed again, since a shorter member list no longer matches the saved places:
// with three saved and two members left, the sizes differ and the two are numbered 1 and 2.
void Screen_AllianceWarMap::OnWarDeleteWarGrid(CampType camp) {
  HOTFIX(this, camp);
  if (camp == CampType::Enemy) SetEnemyAllianceInfo();
  if (camp == CampType::Own) SetMyAllianceInfo();
}

// ---- Logs and chat

void Screen_AllianceWarMap::UpdateLogData() {
  HOTFIX(this);
  // Replaced before the list is refreshed, because LogRow reads its rows from here.
  latest_logs_ = m_AllianceWarInfo->AllianceWarLatestLogs();
  // An empty strip would only hide the top of the enemy's first row.
  Child("Rect_View/Rect_Up/Rect_Log")->SetActive(!latest_logs_.empty());
  const int count = static_cast<int>(latest_logs_.size());
  log_list_->SetCount(count, false);
  log_list_->Refresh();
  // The strip rests at its end, however far it had been moved before.
  log_list_->SnapTo(count);
  log_list_->FinishSnap();
}

Ref<Node> Screen_AllianceWarMap::LogRow(int index) {
  HOTFIX_RETURN(this, index);
  // An index outside the logs gives no row. std::ssize keeps the comparison signed, matching the
  // index.
  if (index < 0 || index >= std::ssize(latest_logs_)) return nullptr;
  const Ref<Node> row = log_list_->NewRow("Item");
  row->Require<AllianceWarLogItemScript>()->SetData(
      latest_logs_[index], Handle([] {
        LogDebug("#dizi# OnContentClick");
        WindowManager::ShowWindow(WindowType::Window_AllianceWarAttackInfo);
      }));
  return row;
}

void Screen_AllianceWarMap::UpdateChatData() {
  HOTFIX(this);
  chat_ = NewChatModel::Instance().allianceChatList;
  UpdateChatView();
}

void Screen_AllianceWarMap::UpdateChatView() {
  HOTFIX(this);
  const bool any = !chat_.empty();
  chat_content_->SetActive(any);
  no_msg_->SetActive(!any);
  // The list keeps its old count here, but it is hidden. Going on would also make the jump below
  // aim at row -1.
  if (!any) return;
  chat_list_->SetCount(static_cast<int>(chat_.size()), false);
  chat_list_->Refresh();
  chat_list_->JumpTo(chat_list_->Count() - 1);
  chat_list_->FinishSnap();
}

Ref<Node> Screen_AllianceWarMap::ChatRow(int index) {
  HOTFIX_RETURN(this, index);
  if (index < 0 || index >= std::ssize(chat_)) return nullptr;
  const Ref<Node> row = chat_list_->NewRow("Item");
  row->Require<ChatListItemMain>()->SetItemData(chat_[index], index, true);
  return row;
}

// ---- The camera

void Screen_AllianceWarMap::SetScreenMove(bool value) {
  HOTFIX(this, value);
  Rect_AttackBg->SetActive(!value);
}

void Screen_AllianceWarMap::SetMapScale(float value, bool play, float duration) {
  HOTFIX(this, value, play, duration);
  if (!play) return m_ScreenMoveCtl->SetScale(value);
  // Two running tweens would both write the scale, so the older one ends first.
  if (scale_tween_) scale_tween_->Kill();
  // Starts from the scale of this moment, so a zoom cut short goes on without a jump.
  const float from = m_ScreenMoveCtl->CurrentScale;
  scale_tween_ =
      Tween::Value(from, value, duration,
                   Handle<void(float)>([this](float scale) { m_ScreenMoveCtl->SetScale(scale); }))
          .OnComplete(Handle([this, value] {
            // Sets the exact final value. The controller is tested because OnDispose may have
            // released it.
            if (m_ScreenMoveCtl) m_ScreenMoveCtl->SetScale(value);
          }))
          .EndWith(WhileOpen());
}

void Screen_AllianceWarMap::SetMapLocalMove(Vec2 pos, bool play, float duration, bool isInnerLimit,
                                            Action onComplete) {
  HOTFIX(this, pos, play, duration, isInnerLimit, onComplete);
  if (!play) {
    // Without play there is nothing to wait for, so the callback runs at once, before the map is
    // placed. isInnerLimit and duration have no effect on this path.
    if (onComplete) onComplete();
    m_ScreenMoveCtl->Point = pos;
    m_ScreenMoveCtl->UpdatePosition(false, false);
    Rect_MapRoot->SetLocalPosition(m_ScreenMoveCtl->Point);
    return;
  }
  if (move_tween_) move_tween_->Kill();
  // The tween moves the node alone, while the controller's Point keeps the old place. At the end
  // Point is brought into line, so that controller and node agree again.
  move_tween_ = TweenLocalPosition(Rect_MapRoot, pos, duration)
                    .OnComplete(Handle([this, pos, isInnerLimit, onComplete] {
                      if (onComplete) onComplete();
                      m_ScreenMoveCtl->Point = pos;
                      m_ScreenMoveCtl->UpdatePosition(false, isInnerLimit);
                    }))
                    .EndWith(WhileOpen());
}

void Screen_AllianceWarMap::RunCameraPath(const std::vector<Vec2>& points, float duration) {
  HOTFIX(this, points, duration);
  const float scale = m_ScreenMoveCtl->CurrentScale;
  std::vector<Vec2> path;
  // Turns points of the map into places for the map itself: at scale 1.8 the point (100, -200)
  // becomes (-180, 360). The scale is read once at the start, so it shouldn't change during the
  // run.
  for (const Vec2 point : points) path.push_back(-(point * scale));
  TweenPath(Rect_MapRoot, std::move(path), duration).SetEase(Ease::kLinear).EndWith(WhileOpen());
}

void Screen_AllianceWarMap::LookPlayItem(const Slot& slot, bool play) {
  HOTFIX(this, slot, play);
  target_slot_ = slot;
  // Kept beside the slot because PlaceSide can move a member to another card. A card without a
  // member gives 0.
  target_id_ = slot->WarMemberInfo() ? slot->WarMemberInfo()->Id : 0;
  // Remembered as a place and not read from the card later, for OnScreenDown to ease back around
  // it.
  looked_at_ = slot->GetNode().Parent()->LocalPosition();
  // Multiplied by the scale the zoom will end at and not the current one. Move and zoom take the
  // same time, so the card is in the middle when both finish.
  SetMapLocalMove(GetMapPos(looked_at_) * kLookScale, play, kLookSeconds, false, nullptr);
  SetMapScale(kLookScale, play, kLookSeconds);
  SetGameButtonState();
}

void Screen_AllianceWarMap::LookPlayItem(const Slot& slot) {
  HOTFIX(this, slot);
  // The opening message has been read once the player looks at a member.
  TipManager::HideErrorTip();
  // Rect_AttackBg goes up for the flight, and the timeout below takes it away after 0.3 seconds.
  SetScreenMove(false);
  LookPlayItem(slot, true);
  SetTimeout([this] { SetScreenMove(true); }, kLookBlockSeconds);
}

void Screen_AllianceWarMap::OnScreenDown() {
  HOTFIX(this);
  if (!target_slot_) return;
  // The controller is held back while the tween moves the map; the callback gives it back when the
  // move is done.
  m_ScreenMoveCtl->IsCanMove = false;
  SetMapLocalMove(GetMapPos(looked_at_) * kReleaseScale, true, kReleaseSeconds, true,
                  Handle([this] { m_ScreenMoveCtl->IsCanMove = true; }));
  SetMapScale(kReleaseScale, true, kReleaseSeconds);
  // The card has to be unmarked while target_slot_ still points to it, and the button's words come
  // last because they depend on the cleared target.
  target_slot_->SetToggleState(WarTeamItemState::None);
  target_slot_ = nullptr;
  SetGameButtonState();
}

void Screen_AllianceWarMap::OnScreenMove() {
  HOTFIX(this);
  if (!move_tween_ || !move_tween_->IsActive()) return;
  // The player's drag takes over from a running move. Control is given back here, as the move that
  // would have done so at its end is being cut short.
  m_ScreenMoveCtl->IsCanMove = true;
  move_tween_->Kill();
}

// ---- Attacks

WarBridges Screen_AllianceWarMap::Bridges() const {
  HOTFIX_RETURN(this);
  return {bridge_ends_[0]->LocalPosition(), bridge_ends_[1]->LocalPosition(),
          bridge_ends_[2]->LocalPosition(), bridge_ends_[3]->LocalPosition()};
}

Ref<AllianceWarMemberAttackItemScript> Screen_AllianceWarMap::GetWarMemberAttackItem() {
  HOTFIX_RETURN(this);
  for (const auto& token : tokens_) {
    if (!token->GetNode().IsActive()) return token;
  }
  const auto token = AllianceWarMemberAttackItemScript::GetAllianceWarMemberAttackItem(Rect_Attack);
  token->Hide();
  // A new token joins the stock for later attacks, so it grows to the largest number that were
  // under way at once.
  tokens_.push_back(token);
  return token;
}

void Screen_AllianceWarMap::SetAttackItemLocalMove(const Slot& start, const Slot& end,
                                                   float duration, Action callback) {
  HOTFIX(this, start, end, duration, callback);
  // The token must be set going right away, since it counts as free until its node is active.
  const auto token = GetWarMemberAttackItem();
  const Vec2 from = start->GetNode().Parent()->LocalPosition();
  const Vec2 to = end->GetNode().Parent()->LocalPosition();
  if (start->GetWarButtleInfo()) token->SetData(*start->GetWarButtleInfo(), start->WarMemberInfo());
  token->BeganAttack(from, SetBridgeMovePath(from, to, Bridges()), duration, std::move(callback));
}

void Screen_AllianceWarMap::SetAttackTarget(const Slot& slot, Action callback) {
  HOTFIX(this, slot, callback);
  // Without a slot of one's own there is no way to run: go to the battle at once.
  if (!my_slot_) {
    if (callback) callback();
    return;
  }
  SetScreenMove(false);
  const float scale = m_ScreenMoveCtl->CurrentScale;
  const Vec2 mine = my_slot_->GetNode().Parent()->LocalPosition();
  // The camera jumps to the player's own card first, because the run starts there.
  SetMapLocalMove(GetMapPos(mine) * scale, false, 0, false, nullptr);
  target_slot_ = slot;
  // Set to the end of the run in advance: the path moves the node alone, and on arrival the
  // controller already holds the matching place.
  m_ScreenMoveCtl->Point = GetMapPos(slot->GetNode().Parent()->LocalPosition()) * scale;
  const float duration = GetMoveTime(my_slot_->Index(), slot->Index());
  const Vec2 target = slot->GetNode().Parent()->LocalPosition();
  // The same route and duration as the token's below, so the camera travels with it.
  RunCameraPath(SetBridgeMovePath(mine, target, Bridges()), duration);
  SetAttackItemLocalMove(my_slot_, slot, duration, Handle([this, callback] {
                           // The map is freed before the callback runs, which may leave this
                           // screen for the battle.
                           SetScreenMove(true);
                           if (callback) callback();
                         }));
}

// Carries an attack from lock to battle. The lock is asked for first and the editor opens without
// waiting for the reply; a refusal arrives later in OnLockRefused. The three callbacks cover what
// can happen in the editor: sending the fight, going to battle, and closing it.
void Screen_AllianceWarMap::BeganAttack(const Slot& slot) {
  HOTFIX(this, slot);
  // The server would refuse the lock; say why instead of opening the editor for nothing.
  if (m_AllianceWarInfo->CurEnergy <= 0) {
    return TipManager::ShowErrorTip("alliance_war_no_energy_tips", 0, true);
  }
  const WarMemberPtr member = slot->WarMemberInfo();
  const int64_t id = member ? member->Id : 0;
  AllianceModel::CSLockTarget(id);
  EditTeamParamAllianceWar param{
      .playerId = id, .teamId = TeamType::AllianceBattleAtkTeam, .clearTeam = true};
  param.OnSendFight = Handle<void(const TeamData&)>([member, id](const TeamData& team) {
    // Kept so that OnData can choose this member again when the player returns.
    Model().CurAtkWarMemberInfo = member;
    AllianceModel::CSLeagueWarBattle(team.SwitchWarBattleData(), id,
                                     BattleServerModel::Instance().GetGuid());
  });
  param.OnBeforeBattle = Handle([this, slot] {
    // The editor goes first, so that the run across the map can be seen.
    WindowManager::HideWindow(WindowType::Window_EditTeamAllianceWar);
    SetAttackTarget(slot, Action(Owner::Forever(), [] {
                      ScreenManager::ShowScreen(
                          ScreenType::BATTLE_SCREEN,
                          ToolFuncs::HashMap("Data", 0, "battleType", BattleType::ALLIANCE_BATTLE));
                    }));
  });
  // Holds the card and the id by value, so it releases the very target that was locked, whoever is
  // looked at by then.
  param.OnCloseWindow = Handle([slot, id] {
    if (slot) slot->HideFighting();
    AllianceModel::CSReleaseLock(id);
  });
  WindowManager::ShowWindow(WindowType::Window_EditTeamAllianceWar, std::move(param));
}

// During the war: why no opponent can be attacked now, or empty while one can.
std::string Screen_AllianceWarMap::FindReason() const {
  HOTFIX_RETURN(this);
  const AllianceWarInfo& war = *m_AllianceWarInfo;
  // Energy is asked about first, so with no energy and no living enemy the player hears about the
  // energy.
  if (war.CurEnergy <= 0) return "alliance_war_no_energy_tips";
  const bool alive = std::ranges::any_of(enemy_shown_, [](const auto& shown) {
    return shown.second->WarMemberInfo() && !shown.second->WarMemberInfo()->IsDeath();
  });
  return alive ? "" : "alliance_war_all_defeated_tips";
}

// While the war runs the button follows the energy and the enemy members still standing.
void Screen_AllianceWarMap::SetFindUsable() {
  HOTFIX(this);
  const AllianceWarInfo& war = *m_AllianceWarInfo;
  // Outside the running war the button keeps what SetWarStage gave it: usable during preparation,
  // for example, even with no energy.
  if (war.Spectator || war.WarStage != Stage::BattleBegan || war.IsEndTime()) return;
  SetButtonUsable(GameButton_Find, FindReason().empty());
}

// A beaten member cannot be attacked until it revives: the button then finds another.
bool Screen_AllianceWarMap::AimsAtLivingEnemy() const {
  HOTFIX_RETURN(this);
  // A card of the player's own side can be looked at too, but it is no target, so the button then
  // searches for an opponent.
  if (!target_slot_ || !target_slot_->GetWarButtleInfo() ||
      target_slot_->GetWarButtleInfo()->CampType != CampType::Enemy) {
    return false;
  }
  const WarMemberPtr member = target_slot_->WarMemberInfo();
  return member && !member->IsDeath();
}

void Screen_AllianceWarMap::OnFindClick() {
  HOTFIX(this);
  const AllianceWarInfo* war = m_AllianceWarInfo;
  if (!war || war->Spectator) return;
  if (war->WarStage == Stage::BattleBefore) {
    // During preparation the same button edits the defence team, which is opened as it stands and
    // not cleared.
    return OpenTeamEditor(TeamType::AllianceBattleDefTeam, false);
  }
  if (war->WarStage != Stage::BattleBegan) return;
  // A living enemy already looked at is attacked at once; otherwise the tap just chooses one, and
  // a second tap attacks.
  if (AimsAtLivingEnemy()) return BeganAttack(target_slot_);
  std::vector<Slot> living;
  for (const auto& [id, slot] : enemy_shown_) {
    if (!slot->WarMemberInfo()->IsDeath() && id != target_id_) living.push_back(slot);
  }
  // Has to come before the draw, where size() - 1 on an empty list would wrap round to the largest
  // size_t.
  if (living.empty()) return;
  std::random_device seed;
  std::mt19937 pick(seed());
  const Slot chosen = living[std::uniform_int_distribution<size_t>(0, living.size() - 1)(pick)];
  chosen->SetToggleState(WarTeamItemState::Select);
  // Ends any movement of the controller's own, so that it doesn't pull against the flight to the
  // chosen card.
  m_ScreenMoveCtl->StopMove(true);
  LookPlayItem(chosen);
}

// Once the war is over, or while no opponent can be attacked, the way to one is grey, and a tap
// says why; a spectator's screen says that it watches.
void Screen_AllianceWarMap::OnFindLocked() {
  HOTFIX(this);
  const AllianceWarInfo* war = m_AllianceWarInfo;
  if (!war) return;
  // One who did not take part only watches this war; one who has since switched on taking part
  // is told that it begins with the next war, as the war card says.
  if (war->Spectator) {
    return TipManager::ShowErrorTip(war->JoinWar ? "alliance_war_spectator_joined_tips"
                                                 : "alliance_war_spectator_tips");
  }
  if (war->WarStage == Stage::BattleEnd ||
      (war->WarStage == Stage::BattleBegan && war->IsEndTime())) {
    // Shown at the height of the opening message, which has the same words, while the reasons
    // below use height 0.
    TipManager::ShowErrorTip("alliance_war_finish_tips", kOpeningTipHeight, true);
  } else if (war->WarStage == Stage::BattleBegan) {
    // The reason is worked out anew at the tap, and if it has meanwhile gone, nothing is shown.
    if (const std::string reason = FindReason(); !reason.empty())
      TipManager::ShowErrorTip(reason, 0, true);
  }
}

void Screen_AllianceWarMap::OnWarAttackTargetMovie(const Payload& value) {
  HOTFIX(this, value);
  const auto* movie = value.If<msg::SCAttackTargetMovie>();
  if (!movie) return;
  const Slot attacker = FindShown(movie->getAttackerId(), true);
  const Slot defender = FindShown(movie->getDefenderId(), true);
  if (!attacker || !defender) return;
  // The player's own run is already played by SetAttackTarget and would otherwise appear twice.
  if (attacker->WarMemberInfo() && attacker->WarMemberInfo()->IsMySelf()) return;
  if (attacker->GetWarButtleInfo() == defender->GetWarButtleInfo()) return;
  // No callback and no camera: others' attacks run across the map while the player goes on using
  // it.
  SetAttackItemLocalMove(attacker, defender, GetMoveTime(attacker->Index(), defender->Index()),
                         nullptr);
}

// A lock refused while the attack editor waits on it: the editor, whose fight could only be
// refused in turn, gives way, and the player is told why. No lock is held, so none is released.
void Screen_AllianceWarMap::OnLockRefused(const msg::SCLockTarget& reply) {
  HOTFIX(this, reply);
  // A granted lock needs nothing more, as the editor is already open.
  if (reply.getResult()) return;
  const int64_t id = reply.getTargetId();
  if (WindowManager::IsOpen(WindowType::Window_EditTeamAllianceWar)) {
    const auto* param = WindowManager::GetWindowData(WindowType::Window_EditTeamAllianceWar)
                            ->Data.If<EditTeamParamAllianceWar>();
    // An editor open for another member, or for a team without an opponent, isn't waiting on this
    // lock and stays. The parameter lies in the window's data, so it is read before the window is
    // hidden.
    if (!param || param->playerId != id) return;
    WindowManager::HideWindow(WindowType::Window_EditTeamAllianceWar);
  }
  // Needed just for the name in the message; a member no longer in the war gives an empty one.
  const WarMemberPtr member = m_AllianceWarInfo ? m_AllianceWarInfo->FindMember(id) : nullptr;
  if (const Slot slot = FindShown(id, true)) slot->HideFighting();
  TipManager::ShowErrorTip(WarAttackRefusal(reply.getErrorCode(), member ? member->Name() : ""), 0,
                           false);
}

void Screen_AllianceWarMap::OnAddWarLog(const Payload& value) {
  HOTFIX(this, value);
  if (const auto* lock = value.If<msg::SCLockTarget>()) return OnLockRefused(*lock);
  const auto* logs = value.If<msg::SCAddWarLog>();
  if (!logs) return;
  for (const msg::DWarLog& log : logs->getAddLogs()) {
    // An attack that earned no points gets neither sound nor explosion.
    if (log.getPoint() > 0) {
      if (const Slot defender = FindShown(log.getDefenderId(), true)) {
        SoundManager::Instance().PlaySound(kHitSound);
        defender->ShowEffectExplosion();
      }
    }
    // Searched on the own side alone, because the message about points is for the player's own
    // attacks.
    const auto attacker = own_shown_.find(log.getAttackerId());
    if (attacker != own_shown_.end() && attacker->second->WarMemberInfo()->IsMySelf()) {
      TipManager::ShowErrorTip(Tr("alliance_war_get_point_txt", static_cast<int>(log.getPoint())),
                               0, false);
    }
  }
  // After the loop, so that several logs in one message rebuild the strip once.
  UpdateLogData();
}
