/*
 * Draws the pieces of the war screens: the member's card with its hero icons, the token that
 * travels along an attack's path, the log row and the ranking row. Their owners hand them data
 * through SetData, which redraws them, and callbacks that the clicks run. A card keeps pointers to
 * the war and battle data, from which it derives its buttons, badges and background, so a change
 * there shows at the next redraw. Only the revival countdown refreshes itself, from the shared run
 * timer. In a card's redraw the order of steps matters, as later ones overrule or inspect what
 * earlier ones switched.
 */
#include "alliance/war/ui/war_rows.h"

#include <algorithm>
#include <utility>

#include "alliance/model/alliance_model.h"
#include "alliance/params.h"
#include "alliance/war/ui/war_timers.h"
#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "battle/model/team_type.h"
#include "common/icon_util.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "core/run_timer.h"
#include "core/sound_manager.h"
#include "engine/animation/node_tweens.h"
#include "engine/controls/toggle.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "player/model/player_info_model.h"
#include "player/ui/avatar/avatar_item.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"

namespace {

using Stage = AllianceWarStage;
constexpr float kEffectSeconds = 2;
constexpr int kReviveSound = 3001;
constexpr char kOwnColour[] = "<color=#BBD7EE>{}</color>";
constexpr char kEnemyColour[] = "<color=#EEBBBB>{}</color>";

// Compared directly with a member's ResurgenceTime, so both must stay in the same unit and on the
// same clock.
int64_t ServerNow() { return PlayerInfoModel::Instance().CurrentTimestampMiSecond(); }

void OpenDefenceTeam() {
  WindowManager::ShowWindow(WindowType::Window_EditTeamAllianceWar,
                            EditTeamParamAllianceWar{.teamId = TeamType::AllianceBattleDefTeam});
}

}  // namespace

// A member of no camp gets the enemy's colour too. The text goes in as an argument, so braces in
// it are harmless, but markup in it is not escaped: callers passing a name escape it first.
std::string WarSideColoured(const WarMemberInfo& member, std::string_view text) {
  return fmt::format(
      fmt::runtime(member.AllianceCampType() == CampType::Own ? kOwnColour : kEnemyColour), text);
}

// A maximum of 0 or less gives 0 and avoids the division. Otherwise 30 of 120 gives 0.25, 150 of
// 100 is held at 1 and -5 of 100 at 0. The casts keep the division from being a whole-number one,
// which would give 0 for 30 of 120.
float WarHpShare(int cur, int max) {
  return max > 0 ? std::clamp(static_cast<float>(cur) / static_cast<float>(max), 0.0F, 1.0F) : 0;
}

// ---- Hero icon

void AllianceWarMemberTeamItemScript1::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Rect_Content", Rect_Content);
  fields("Image_Bg", Image_Bg);
  fields("Image_Hp", Image_Hp);
  fields("Image_Icon", Image_Icon);
}

// The content stays hidden until the sprites and health are set, so a reused icon does not show
// the hero before. A null hero leaves only the frame, with no content.
void AllianceWarMemberTeamItemScript1::SetData(WarHeroPtr warHeroInfo) {
  HOTFIX(this, warHeroInfo);
  m_WarHeroInfo = std::move(warHeroInfo);
  Rect_Content->SetActive(false);
  if (!m_WarHeroInfo) return;
  Image_Bg->SetSprite(m_WarHeroInfo->AvatarBgSprite());
  Image_Icon->SetSprite(m_WarHeroInfo->IconSprite());
  Image_Hp->SetFillAmount(WarHpShare(m_WarHeroInfo->CurHp, m_WarHeroInfo->MaxHp));
  Rect_Content->SetActive(true);
}

// ---- Member slot

Ref<AllianceWarMemberItemScript> AllianceWarMemberItemScript::GetAllianceWarWarMemberItem(
    Ref<Node> parent) {
  HOTFIX_RETURN(nullptr, parent);
  return InstantiateUI("Window_Alliance/AllianceWarMemberItem", parent)
      ->Require<AllianceWarMemberItemScript>();
}

void AllianceWarMemberItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Toggle_Item", Toggle_Item);
  fields("Rect_Power", Rect_Power);
  fields("Text_Power", Text_Power);
  fields("Image_Select", Image_Select);
  fields("Image_SelfBg", Image_SelfBg);
  fields("Image_Bg", Image_Bg);
  fields("Shadow_Bg", Shadow_Bg);
  fields("Image_Online", Image_Online);
  fields("Text_Name", Text_Name);
  fields("Rect_Energy", Rect_Energy);
  fields("GameButton_Energy", GameButton_Energy);
  fields("Text_Energy", Text_Energy);
  fields("Rect_Team", Rect_Team);
  fields("Rect_TeamEmpty", Rect_TeamEmpty);
  fields("Rect_TeamHeros", Rect_TeamHeros);
  fields("AllianceWarMemberTeamItems", AllianceWarMemberTeamItems);
  fields("Rect_Searching", Rect_Searching);
  fields("Rect_Time", Rect_Time);
  fields("Text_Time", Text_Time);
  fields("Rect_Vs", Rect_Vs);
  fields("Rect_Vs_Selsf", Rect_Vs_Selsf);
  fields("Rect_Vs_Enemy", Rect_Vs_Enemy);
  fields("Text_Vs", Text_Vs);
  fields("Rect_Fighting", Rect_Fighting);
  fields("Text_Fighting", Text_Fighting);
  fields("Rect_Effect_Revive", Rect_Effect_Revive);
  fields("Rect_Effect_Explosion", Rect_Effect_Explosion);
  fields("Rect_Buttons", Rect_Buttons);
  fields("GameButton_Attack", GameButton_Attack);
  fields("GameButton_Edit", GameButton_Edit);
  fields("GameButton_Info", GameButton_Info);
}

void AllianceWarMemberItemScript::OnCreate() {
  HOTFIX(this);
  // Runs for switching off as well as on, which is how a card folds up when another one of its
  // group is chosen.
  Toggle_Item->on_changed.Add(this, [this](bool on) {
    SetSelectState(on ? WarTeamItemState::Select : WarTeamItemState::None);
  });
  GameButton_Attack->on_click.Add(this, [this] { OnAttackClick(); });
  // Remembers the member under the finger, not just that a finger is down: a redraw may put new
  // data into the card before the release. SayWhyTheSwordWent reads it.
  GameButton_Attack->OnButtonPointerDown = {this, [this] { held_ = m_WarMemberInfo; }};
  GameButton_Attack->OnButtonPointerUp = {this, [this] { held_ = nullptr; }};
  GameButton_Edit->on_click.Add(this, [this] { OnEditClick(); });
  GameButton_Info->on_click.Add(this, [this] { OnInfoClick(); });
  GameButton_Energy->on_click.Add(this, [this] { OnEnergyClick(); });
  Listen<int64_t>(ApplicationCMD::AllianceWarGridHeroRevive,
                  {this, &AllianceWarMemberItemScript::OnWarGridRevive});
  // The countdown must fall and vanish without new data arriving, so the card asks for it here,
  // limited to the frames that the war timers pick.
  RunTimer::Instance().OnUpdate.Add(this, [this] {
    if (IsWarTimerFrame()) SetEndTime();
  });
}

void AllianceWarMemberItemScript::SetToggleGroup(Ref<ToggleGroup> group) {
  HOTFIX(this, group);
  Toggle_Item->SetGroup(std::move(group));
}

// Fills a card for the first time or for another place. The war and battle data are kept by
// address, so they must outlive the card's use of them; the member is held by a shared pointer.
void AllianceWarMemberItemScript::SetData(int index, AllianceWarInfo& allianceWarInfo,
                                          const WarButtleInfo& warButtleInfo,
                                          WarMemberPtr warMemberInfo, SelectAction selectCallback,
                                          Action attackCallback) {
  HOTFIX(this, index, allianceWarInfo, warButtleInfo, warMemberInfo, selectCallback,
         attackCallback);
  m_AllianceWarInfo = &allianceWarInfo;
  m_WarButtleInfo = &warButtleInfo;
  m_WarMemberInfo = std::move(warMemberInfo);
  // The index comes in from 0 and is kept from 1: place 0 is stored as 1.
  m_Index = index + 1;
  // Reset before the redraw, which applies this state; otherwise the card would open up again as
  // chosen for its new member.
  m_WarTeamItemState = WarTeamItemState::None;
  SetClickEvent(Action(this, [this, select = std::move(selectCallback)] {
    if (select) select(*this);
  }));
  m_AttackCallback = std::move(attackCallback);
  UpdateView();
}

// New data for the same place: the war, the callbacks and the selection stay, so a chosen card is
// redrawn as chosen. The full SetData must have come first for the war's stage to be known.
void AllianceWarMemberItemScript::SetData(WarMemberPtr warMemberInfo) {
  HOTFIX(this, warMemberInfo);
  m_WarMemberInfo = std::move(warMemberInfo);
  UpdateView();
}

// Without a member only the effects are switched off and the rest stays as drawn. A redraw also
// cuts a running effect short, so an effect has to be started after the redraw, not before it.
void AllianceWarMemberItemScript::UpdateView() {
  HOTFIX(this);
  Rect_Effect_Revive->SetActive(false);
  Rect_Effect_Explosion->SetActive(false);
  if (!m_WarMemberInfo) return;
  const ::WarMemberInfo& member = *m_WarMemberInfo;
  Text_Power->SetText(Tr("raids_rank_panel_desc_005", member.TeamPower));
  Text_Name->SetText(member.Name());
  Text_Energy->SetText(NumHelper::WholeNumber(member.Energy));
  SetIcon(Image_Online, IconType::Alliance, member.OnlineSprite());

  Rect_TeamHeros->SetActive(false);
  Rect_TeamEmpty->SetActive(false);
  // Undoes ShowSearching, which has no counterpart of its own.
  Rect_Searching->SetActive(false);
  if (member.WarHeroInfos.empty()) {
    Rect_TeamEmpty->SetActive(true);
  } else {
    Rect_TeamHeros->SetActive(true);
    // With two heroes, icons 0 and 1 are filled and those from 2 on stay hidden. Heroes beyond the
    // number of icons are not drawn.
    for (size_t i = 0; i < AllianceWarMemberTeamItems.size(); ++i) {
      const Ref<AllianceWarMemberTeamItemScript1>& icon = AllianceWarMemberTeamItems[i];
      icon->Hide();
      if (i >= member.WarHeroInfos.size()) continue;
      icon->SetData(member.WarHeroInfos[i]);
      icon->Show();
    }
  }
  SetCampState();
  SetSelectState(m_WarTeamItemState);
  SetStatus();
  // Must follow SetStatus, which shows the time for a reviving member by status alone; this step
  // has the last word, by the clock, and writes the text.
  SetEndTime();
  // Last, because it looks at whether SetCampState left the attack button on.
  SayWhyTheSwordWent();
}

// Decides the buttons, the side's versus mark and the background from camp, stage and member.
// Everything is switched off first, so each case only switches on what it needs. The member must
// be set; the war may be missing, which counts as stage None.
void AllianceWarMemberItemScript::SetCampState() {
  HOTFIX(this);
  Image_SelfBg->SetActive(false);
  Rect_Vs_Selsf->SetActive(false);
  Rect_Vs_Enemy->SetActive(false);
  GameButton_Attack->GetNode().SetActive(false);
  GameButton_Edit->GetNode().SetActive(false);
  const ::WarMemberInfo& member = *m_WarMemberInfo;
  const AllianceWarInfo* war = m_AllianceWarInfo;
  const Stage stage = war ? war->WarStage : Stage::None;
  std::string background = "Ui_alliance_war_frame_008";
  switch (member.AllianceCampType()) {
    case CampType::Enemy:
      // The war is read only after the stage test: with no war the stage is None, the test fails
      // and the null pointer is not touched.
      GameButton_Attack->GetNode().SetActive(stage == Stage::BattleBegan && !war->IsEndTime() &&
                                             !member.IsDeath() && !war->Spectator);
      Rect_Vs_Selsf->SetActive(true);
      background = "Ui_alliance_war_frame_006";
      break;
    case CampType::Own:
      if (member.IsMySelf()) {
        GameButton_Edit->GetNode().SetActive(stage == Stage::BattleBefore);
        Image_SelfBg->SetActive(true);
        background = "Ui_alliance_war_frame_005";
      }
      Rect_Vs_Enemy->SetActive(true);
      break;
    case CampType::None: break;
  }
  // Comes after the switch to overrule it. Before the battle, the player's own card first gets
  // frame 005, and then 007 if heroes are lacking.
  if (stage == Stage::BattleBefore && member.IsHeroLack()) background = "Ui_alliance_war_frame_007";
  SetIcon(Image_Bg, IconType::Alliance, background);
}

void AllianceWarMemberItemScript::SetToggleState(WarTeamItemState state) {
  HOTFIX(this, state);
  // Loudly, so that the slot of the group chosen before hears that it is no longer.
  Toggle_Item->SetOn(state == WarTeamItemState::Select);
  // The toggle's listener knows only Select and None. Setting the state directly keeps any other
  // value and also redraws when the toggle already stood that way.
  SetSelectState(state);
}

// Opens or folds the card. States other than Select and None are recorded but leave the look as it
// is. The card's parent is brought to the front, not the card itself, because drawing order is
// settled among siblings and the neighbours stand under other parents.
void AllianceWarMemberItemScript::SetSelectState(WarTeamItemState state) {
  HOTFIX(this, state);
  m_WarTeamItemState = state;
  if (state != WarTeamItemState::Select && state != WarTeamItemState::None) return;
  const bool selected = state == WarTeamItemState::Select;
  for (const Ref<Node>& part : {Rect_Power, Rect_Energy, Rect_Buttons, Image_Select}) {
    part->SetActive(selected);
  }
  Shadow_Bg->SetActive(!selected);
  // The power, energy and buttons stand where the defenders do, which the member's sheet shows.
  Rect_Team->SetActive(!selected);
  // The chosen card's glow lies over its neighbours.
  if (const Ref<Node> slot = GetNode().Parent(); selected && slot) slot->MoveToFront();
}

// Shows at most one of the three badges, and none outside the battle stage. An engagement with the
// player himself gets no badge: a member facing someone else shows that name, but one facing the
// player shows nothing.
void AllianceWarMemberItemScript::SetStatus() {
  HOTFIX(this);
  Rect_Time->SetActive(false);
  Rect_Vs->SetActive(false);
  Rect_Fighting->SetActive(false);
  if (!m_AllianceWarInfo || m_AllianceWarInfo->WarStage != Stage::BattleBegan || !m_WarMemberInfo)
    return;
  const ::WarMemberInfo& member = *m_WarMemberInfo;
  // An opponent who cannot be found leaves an empty name, yet the badge is still shown, since the
  // status alone says that the member is engaged.
  const WarMemberPtr engaged = GetWarMemberInfo(member.TargetId);
  const std::string name = engaged ? engaged->Name() : "";
  const bool withMe = engaged && engaged->IsMySelf();
  if (member.Status == ::WarMemberInfo::kFacing && !withMe) {
    Text_Vs->SetText(name);
    Rect_Vs->SetActive(true);
  } else if (member.Status == ::WarMemberInfo::kFighting && !withMe) {
    Text_Fighting->SetText(name);
    Rect_Fighting->SetActive(true);
  } else if (member.Status == ::WarMemberInfo::kReviving) {
    // Provisional: SetEndTime hides it again if the revival time has passed or the war is over.
    Rect_Time->SetActive(true);
  }
}

// Once the war is over nobody comes back to fight again, so nothing is counted down.
void AllianceWarMemberItemScript::SetEndTime() {
  HOTFIX(this);
  const AllianceWarInfo* war = m_AllianceWarInfo;
  const bool atWar = war && war->WarStage == Stage::BattleBegan && !war->IsEndTime();
  // The time must lie strictly ahead, so the countdown disappears at the very moment of revival,
  // even if the status still says reviving.
  const bool waiting = atWar && m_WarMemberInfo &&
                       m_WarMemberInfo->Status == ::WarMemberInfo::kReviving &&
                       m_WarMemberInfo->ResurgenceTime > ServerNow();
  Rect_Time->SetActive(waiting);
  if (waiting) Text_Time->SetText(WarTimeLeftText(m_WarMemberInfo->ResurgenceTime));
}

// Stays on until the next UpdateView switches it off.
void AllianceWarMemberItemScript::ShowSearching() {
  HOTFIX(this);
  Rect_Searching->SetActive(true);
}

// Runs on for its two seconds even while the slot is hidden.
void AllianceWarMemberItemScript::RunEffect(const Ref<Node>& effect) {
  // Restarts the effect from its beginning if it is already running: switched off, freed of its
  // old timer, then on again.
  HOTFIX(this, effect);
  effect->SetActive(false);
  // Without this the earlier run's timer would hide the new one. Started at 0 and again at 1.5
  // seconds, the effect would go out at 2; this way it lasts until 3.5.
  KillTweens(effect);
  effect->SetActive(true);
  Tween::Sequence(Owner(&*effect)).Wait(kEffectSeconds).Call({&*effect, [effect] {
                                                                effect->SetActive(false);
                                                              }});
}

void AllianceWarMemberItemScript::ShowEffectExplosion() {
  HOTFIX(this);
  RunEffect(Rect_Effect_Explosion);
}

void AllianceWarMemberItemScript::ShowEffectRevive() {
  HOTFIX(this);
  RunEffect(Rect_Effect_Revive);
}

// Hides the badge without touching the member's status, so a redraw shows it again while the
// member still counts as fighting.
void AllianceWarMemberItemScript::HideFighting() {
  HOTFIX(this);
  Rect_Fighting->SetActive(false);
}

// A card that has not yet been given its war finds nobody. The battle data is only checked for
// being set; the search itself goes through the whole war.
WarMemberPtr AllianceWarMemberItemScript::GetWarMemberInfo(int64_t targetId) const {
  HOTFIX_RETURN(this, targetId);
  if (!m_WarButtleInfo || !m_AllianceWarInfo) return nullptr;
  return m_AllianceWarInfo->FindMember(targetId);
}

// Lets the attack through to the callback if the target is free or already engaged with the
// player. A target engaged with another gives a tip, one wording while facing or fighting and
// another for any other status.
void AllianceWarMemberItemScript::OnAttackClick() {
  HOTFIX(this);
  if (AllianceModel::Instance().WarCloseTip() || !m_WarMemberInfo) return;
  const ::WarMemberInfo& member = *m_WarMemberInfo;
  const WarMemberPtr engaged = member.TargetId > 0 ? GetWarMemberInfo(member.TargetId) : nullptr;
  // An opponent id that matches no known member counts as someone else. With id 0 the target is
  // free; with id 7 it passes only if member 7 is found and is the player.
  const bool engagedWithOther = member.TargetId > 0 && !(engaged && engaged->IsMySelf());
  if (engagedWithOther) {
    const bool busy =
        member.Status == ::WarMemberInfo::kFacing || member.Status == ::WarMemberInfo::kFighting;
    return TipManager::ShowErrorTip(
        busy ? "alliance_war_attack_error_001" : "alliance_war_attack_error_005", 0, true);
  }
  if (m_AttackCallback) m_AttackCallback();
}

// A redraw that takes the sword from under the finger, as when another's attack beats its member
// that instant, leaves the release nothing to do: the player is told why, as a refused lock would.
void AllianceWarMemberItemScript::SayWhyTheSwordWent() {
  HOTFIX(this);
  // While the button is still there the held member is kept, since the release can still count as
  // a click.
  if (!held_ || GameButton_Attack->GetNode().IsActive()) return;
  // Taken out and cleared in one step, so further redraws under the same finger do not repeat the
  // tip. The name comes from this member, as the card may hold another by now.
  const WarMemberPtr held = std::exchange(held_, nullptr);
  // Looked up anew by id, for the held object may be older than the war's present data. A member
  // no longer found is treated as NotNow, not as defeated.
  const WarMemberPtr now = m_AllianceWarInfo ? m_AllianceWarInfo->FindMember(held->Id) : nullptr;
  const WarAttackError why =
      now && now->IsDeath() ? WarAttackError::Defeated : WarAttackError::NotNow;
  TipManager::ShowErrorTip(WarAttackRefusal(static_cast<int>(why), held->Name()), 0, false);
}

void AllianceWarMemberItemScript::OnEditClick() {
  HOTFIX(this);
  if (AllianceModel::Instance().WarCloseTip()) return;
  OpenDefenceTeam();
}

void AllianceWarMemberItemScript::OnInfoClick() {
  HOTFIX(this);
  if (AllianceModel::Instance().WarCloseTip() || !m_WarMemberInfo) return;
  WindowManager::ShowWindow(WindowType::Window_AllianceWarPlayerInfo, m_WarMemberInfo);
}

// The badge counts the attacks that this member has left, which a player may take for his own.
void AllianceWarMemberItemScript::OnEnergyClick() {
  HOTFIX(this);
  if (!m_WarMemberInfo) return;
  TipManager::ShowCommonTip(
      Tr("alliance_war_energy_title"),
      Tr("alliance_war_member_energy_desc", m_WarMemberInfo->Name(), m_WarMemberInfo->Energy),
      GameButton_Energy->GetNode().WorldPosition() + Vec2{0, -0.6F}, 0.5F, false);
}

// The notice reaches every listening card with the same id; only the one showing that member plays
// the sound and the effect.
void AllianceWarMemberItemScript::OnWarGridRevive(int64_t id) {
  HOTFIX(this, id);
  if (!m_WarMemberInfo || id != m_WarMemberInfo->Id) return;
  SoundManager::Instance().PlaySound(kReviveSound);
  ShowEffectRevive();
}

// ---- Attack token

Ref<AllianceWarMemberAttackItemScript>
AllianceWarMemberAttackItemScript::GetAllianceWarMemberAttackItem(Ref<Node> parent) {
  HOTFIX_RETURN(nullptr, parent);
  return InstantiateUI("Window_Alliance/AllianceWarMemberAttackItem", parent)
      ->Require<AllianceWarMemberAttackItemScript>();
}

void AllianceWarMemberAttackItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Rect_Selsf", Rect_Selsf);
  fields("Rect_Enemy", Rect_Enemy);
  fields("avatarItem", avatarItem);
  fields("Text_Name", Text_Name);
}

// The side's look follows the battle data's camp, not the member's, and anything but Enemy gets
// the own look. Without a member the name and avatar stay as they were.
void AllianceWarMemberAttackItemScript::SetData(const WarButtleInfo& warButtleInfo,
                                                WarMemberPtr warMemberInfo) {
  HOTFIX(this, warButtleInfo, warMemberInfo);
  const bool enemy = warButtleInfo.CampType == CampType::Enemy;
  Rect_Selsf->SetActive(!enemy);
  Rect_Enemy->SetActive(enemy);
  if (!warMemberInfo) return;
  Text_Name->SetText(warMemberInfo->Name());
  avatarItem->SetItemData({.AvatarInfo = warMemberInfo->AvatarInfo,
                           .ImageId = warMemberInfo->IconId,
                           .MedalLevel = IconUtil::CalculateMedalLv(warMemberInfo->Trophies)});
}

// Moves the token along the path at an even pace, then hides it and runs the callback. It may be
// called on a token still under way, which then starts over from the new position.
void AllianceWarMemberAttackItemScript::BeganAttack(Vec2 localPosition, std::vector<Vec2> path,
                                                    float duration, Action callback) {
  HOTFIX(this, localPosition, path, duration, callback);
  Node& node = GetNode();
  // Ends an earlier run, so two paths do not pull at the same token and the old one does not hide
  // it midway.
  KillTweens(&node);
  node.SetLocalPosition(localPosition);
  Show();
  TweenPath(&node, std::move(path), duration)
      .SetEase(Ease::kLinear)
      .OnComplete({this, [this, callback] {
                     // Hidden before the callback runs, so a callback that sends this same token
                     // off again is not undone by a late Hide.
                     Hide();
                     if (callback) callback();
                   }});
}

// The tween is killed as well as the token hidden, for hiding alone would leave the run to finish
// and call back.
void AllianceWarMemberAttackItemScript::StopAttack() {
  HOTFIX(this);
  KillTweens(&GetNode());
  Hide();
}

// ---- Log row

void AllianceWarLogItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Rect_Content", Rect_Content);
  fields("GameButton_Content", GameButton_Content);
  fields("Text_AttackName", Text_AttackName);
  fields("Text_AttackPoint", Text_AttackPoint);
  fields("Text_DefenderName", Text_DefenderName);
}

void AllianceWarLogItemScript::OnStart() {
  HOTFIX(this);
  // Added once; the callback is looked up at the click. SetData can thus rebind a recycled row
  // without piling up handlers.
  GameButton_Content->on_click.Add(this, [this] {
    if (m_Callback) m_Callback();
  });
}

// A recycled row forgets the names of the battle it showed before.
void AllianceWarLogItemScript::SetData(WarLogPtr allianceWarLog, Action callback) {
  HOTFIX(this, allianceWarLog, callback);
  m_AllianceWarLog = std::move(allianceWarLog);
  m_Callback = std::move(callback);
  // Hidden and blanked first. A null log leaves the row empty, while a log whose attacker or
  // defender is not found still shows, with that part blank.
  Rect_Content->SetActive(false);
  Text_AttackName->SetText("");
  Text_AttackPoint->SetText("");
  Text_DefenderName->SetText("");
  if (!m_AllianceWarLog) return;
  if (const WarMemberPtr attacker = m_AllianceWarLog->AttackMemberInfo()) {
    // The name is escaped before it is wrapped in the colour tag, so characters of markup in a
    // name are shown as text and cannot break the tag.
    Text_AttackName->SetText(WarSideColoured(*attacker, EscapeMarkup(attacker->Name())));
    Text_AttackPoint->SetText(WarSideColoured(
        *attacker, NumHelper::WholeNumber(static_cast<int>(m_AllianceWarLog->Point))));
  }
  if (const WarMemberPtr defender = m_AllianceWarLog->DefenderMemberInfo())
    Text_DefenderName->SetText(WarSideColoured(*defender, EscapeMarkup(defender->Name())));
  Rect_Content->SetActive(true);
}

// ---- Ranking row

void AllianceWarMemberTopAttackItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("GameButton_Item", GameButton_Item);
  fields("Image_Bg", Image_Bg);
  fields("Text_Rank", Text_Rank);
  fields("avatarItem", avatarItem);
  fields("Text_Name", Text_Name);
  fields("Text_Point", Text_Point);
}

void AllianceWarMemberTopAttackItemScript::OnStart() {
  HOTFIX(this);
  GameButton_Item->on_click.Add(this, [this] {
    if (m_Callback) m_Callback();
  });
}

// The war is read only during this call for the member's points and is not kept. Without a member
// the call ends after storing the index and callback, and nothing is drawn.
void AllianceWarMemberTopAttackItemScript::SetData(int index,
                                                   const AllianceWarInfo& allianceWarInfo,
                                                   WarMemberPtr warMemberInfo, Action callback) {
  HOTFIX(this, index, allianceWarInfo, warMemberInfo, callback);
  m_Index = index;
  m_WarMemberInfo = std::move(warMemberInfo);
  m_Callback = std::move(callback);
  if (!m_WarMemberInfo) return;
  const ::WarMemberInfo& member = *m_WarMemberInfo;
  // A member of no camp leaves the background as it is.
  if (member.AllianceCampType() != CampType::None) {
    SetIcon(Image_Bg, IconType::Alliance,
            member.AllianceCampType() == CampType::Enemy ? "Ui_alliance_war_frame_015"
                                                         : "Ui_alliance_war_frame_014");
  }
  // Ranks count from 1, so index 0 reads "1".
  Text_Rank->SetText(std::to_string(index + 1));
  avatarItem->SetItemData({.AvatarInfo = member.AvatarInfo,
                           .ImageId = member.IconId,
                           .MedalLevel = IconUtil::CalculateMedalLv(member.Trophies),
                           .PlayerLevel = member.Level});
  Text_Name->SetText(member.Name());
  Text_Point->SetText(
      NumHelper::WholeNumber(static_cast<int>(allianceWarInfo.GetMemberPoint(member.Id))));
}

// Switches the whole icon, frame included, whereas SetData switches only the content inside. The
// card needs both: an icon without a place in the team vanishes entirely.
void AllianceWarMemberTeamItemScript1::Show() {
  HOTFIX(this);
  GetNode().SetActive(true);
}

void AllianceWarMemberTeamItemScript1::Hide() {
  HOTFIX(this);
  GetNode().SetActive(false);
}

void AllianceWarMemberAttackItemScript::Show() {
  HOTFIX(this);
  GetNode().SetActive(true);
}

// Only hides the node; a run under way is ended by StopAttack.
void AllianceWarMemberAttackItemScript::Hide() {
  HOTFIX(this);
  GetNode().SetActive(false);
}

void AllianceWarLogItemScript::Show() {
  HOTFIX(this);
  GetNode().SetActive(true);
}

// Takes the whole row away, while SetData with a null log empties it but leaves the row itself
// switched on.
void AllianceWarLogItemScript::Hide() {
  HOTFIX(this);
  GetNode().SetActive(false);
}
