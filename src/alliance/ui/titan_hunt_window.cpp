/*
 * Shows the titan an alliance is hunting, who hurt it most, the log of attacks and the outcome of
 * a single battle. The data comes from AllianceTitanData through Titans(). In the hunt window
 * UpdateData fetches it and UpdateView draws it, in that order, because drawing dereferences the
 * titan that was fetched; an alliance update repeats both. A countdown runs beside them on the
 * frame timer. Attacking leads to the edit-team window, and the result window leads back to the
 * hunt or on to the map.
 */
#include "alliance/ui/titan_hunt_window.h"

#include "alliance/model/alliance_model.h"
#include "alliance/ui/titans_panel.h"
#include "assets/icons/icon_dictionaries.h"
#include "assets/pools/pool_instantiater.h"
#include "battle/model/edit_team_new_model.h"
#include "battle/params.h"
#include "battle/raid_params.h"
#include "campaign/model/world_map_model.h"
#include "common/icon_util.h"
#include "common/jump_manager.h"
#include "config/tables/conf_item.h"
#include "config/tables/conf_monster.h"
#include "config/tables/conf_skill.h"
#include "core/language_manager.h"
#include "core/notification_manager.h"
#include "core/run_timer.h"
#include "core/shown_numbers.h"
#include "engine/base/clock.h"
#include "engine/base/strings.h"
#include "engine/controls/slider.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "items/model/item_model.h"
#include "player/model/player_info_model.h"
#include "player/model/player_model.h"
#include "player/ui/avatar/avatar_item.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "ui/widgets/text/label_fitters.h"
#include "util/num_helper.h"
#include "util/time_helper.h"

namespace {

// The edit-team window's kind for a titan battle.
constexpr int kTitanTeam = 6;
// Frames between two refreshes of the countdown. At 60 frames a second this makes four a second,
// enough for a display in seconds without setting the text each frame.
constexpr int kStepFrames = 15;
constexpr float kTipPivot = 0.5F;
// Canvas places of the skill tips.
constexpr Vec2 kLabelTipAt{-136, 578};
constexpr Vec2 kSkillTipAt{107, 578};

// The windows ask for the hunt's state through this at each use and keep no copy of it, so a
// button or text follows the state of the moment it is drawn or tapped.
AllianceTitanData& Titans() {
  return AllianceModel::Instance().MyAllianceData().AllianceTitanData();
}

// An attack takes one titan energy.
bool HasTitanEnergy() { return PlayerModel::Instance().BossEnergy() >= 1; }

}  // namespace

void AllianceTitanEventItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Text_Log", Text_Log);
}

// The index goes unused, since a log line shows no rank.
void AllianceTitanEventItemScript::SetData(int, const AllianceTitanEvent& event) {
  HOTFIX(this, nullptr, event);
  // The line begins with how long ago the attack was, which reads in lower case elsewhere.
  Text_Log->SetText(
      UpperFirst(Tr("titan_hunt_panel_desc_003",
                    TimeHelper::GetDateText3(TimeHelper::JavaLongTimeToDateTime(event.LogTime)),
                    event.MemberName, event.Damage)));
}

Window_AllianceTitanHuntScript::Window_AllianceTitanHuntScript() = default;
// Out of line so that the unique_ptr to the harpoon helper is destroyed where its class is
// complete.
Window_AllianceTitanHuntScript::~Window_AllianceTitanHuntScript() = default;

void Window_AllianceTitanHuntScript::OnInit() {
  HOTFIX(this);
  Bind(Text_BossEnergyNum, "Rect_Top/Rect_BossEnergy/Image_BossEnergyBg/Text_BossEnergyNum");
  Bind(Image_Rare, "Rect_TitanInfo/Top/Image_Rare");
  Bind(Text_Name, "Rect_TitanInfo/Top/Name");
  Bind(Stars, "Rect_TitanInfo/Top/Stars");
  Bind(Image_Body, "Rect_TitanInfo/Middle/BodyParent");
  Bind(EffectParent, "Rect_TitanInfo/Middle/EffectParent");
  Bind(Text_State, "Rect_TitanInfo/Middle/State");
  Bind(Slider_Hp, "Rect_TitanInfo/Middle/Slider_Hp");
  Bind(Text_Hp, "Rect_TitanInfo/Middle/Slider_Hp/Text");
  Bind(TimeLeft, "Rect_TitanInfo/Middle/TimeLeft");
  Bind(Text_TimeLeft, "Rect_TitanInfo/Middle/TimeLeft/Text");
  Bind(top_list_, "Rect_TopAttackers/Scroll View");
  Bind(MoreButton, "Rect_TopAttackers/MoreButton");
  Bind(log_list_, "Rect_Members/Scroll View");
  Bind(top_empty_, "Rect_TopAttackers/Text_Empty");
  Bind(log_empty_, "Rect_Members/Text_Empty");
  Bind(GameButton_Next, "GameButton_Next");
  allianceHarpoonHit =
      std::make_unique<AllianceHarpoonHit>(Child("Rect_TitanInfo/Middle/HarpoonHitGroup"));
  // Both lists start with no rows; UpdateData gives them their counts. The row callbacks read the
  // window's own lists whenever a row is built, so those lists must be replaced before SetCount
  // and Refresh are called.
  top_list_->Init(0, Handle<Ref<Node>(int)>([this](int index) {
                    return TopAttackerRow(*top_list_, m_TopAllianceTitanDamageList, index);
                  }));
  log_list_->Init<AllianceTitanEventItemScript>(
      0, "Item",
      Handle<void(AllianceTitanEventItemScript&, int)>(
          [this](AllianceTitanEventItemScript& row, int index) {
            // at() checks its index, so the row count must not run ahead of the event list.
            // UpdateData keeps them equal by taking the count from the list's size.
            row.SetData(index, m_AllianceTitanEventList.at(index));
          }));
}

void Window_AllianceTitanHuntScript::OnData() {
  HOTFIX(this);
  On(RunTimer::Instance().OnUpdate, [this] {
    // Runs on frames whose number divides by 15, such as 15, 30 and 45. The other ticks return
    // without touching the labels.
    if (Clock::Frame() % kStepFrames == 0) SetEndTime();
  });
  // Notes which screen was current when the hunt opened. It is kept in the model, so it outlasts
  // this window.
  AllianceModel::Instance().TitanBackScreenId = ScreenManager::CurrentScreen();
  UpdateData();
}

void Window_AllianceTitanHuntScript::OnOpen() {
  HOTFIX(this);
  OnClick("Rect_Top/GameButton_Close", &Window_AllianceTitanHuntScript::HideWindow);
  OnClick("Rect_Top/Rect_BossEnergy", [this] {
    TipManager::ShowCommonTip(
        Tr("ui_tips_title_TitanEnergy"), Tr("ui_tips_content_TitanEnergy"),
        Child("Rect_Top/Rect_BossEnergy")->WorldPosition() + Vec2{0.7F, -0.7F}, kTipPivot, false);
  });
  OnClick(MoreButton, [this] {
    WindowMemoryManager::ShowWindow(WindowType::Window_AllianceTitanHunt, Data(),
                                    WindowType::Window_AllianceTitanDamageList, {});
  });
  OnClick("GameButton_Rewards", [] {});
  OnClick("Rect_TitanInfo/Top/Label", [this] {
    // The titan is looked up at the tap, not when the handler is set, so after an alliance update
    // the tip belongs to the titan now on view. An id without a monster entry gives no tip.
    if (const auto monster = TitanFacts::GetConfMonster(m_AllianceTitanInfo->Id)) {
      ShowSkillTip(monster->defSkill, monster->skillLv, kLabelTipAt);
    }
  });
  OnClick("Rect_TitanInfo/Top/SpeclalSkill", [this] {
    if (const auto monster = TitanFacts::GetConfMonster(m_AllianceTitanInfo->Id)) {
      ShowSkillTip2(monster->specialSkill, monster->skillLv, kSkillTipAt);
    }
  });
  OnClick("Rect_TitanInfo/Middle/TitanResistGroup/ResistSpecialBuff",
          &Window_AllianceTitanHuntScript::ShowResistTip);
  OnClick("Rect_TitanInfo/Middle/Drop", [this] {
    // A titan may have no drop item; the tap then does nothing.
    const auto item = m_AllianceTitanInfo->DropConfItem();
    if (!item) return;
    TipManager::ShowItemTip(ItemModel::Instance().GetDataByKey(item->sn),
                            Child("Rect_TitanInfo/Middle/Drop")->WorldPosition(), item->sn, true);
  });
  OnClick(GameButton_Next, &Window_AllianceTitanHuntScript::Attack);
  // The button is disabled for two reasons, no active titan or no energy, but the tip speaks of
  // energy only. The state is tested so that a defeated or escaped titan does not bring up a wrong
  // reason.
  On(GameButton_Next->onUnEnableClick(), [] {
    if (Titans().State == kTitanActive) TipManager::ShowErrorTip("titan_no_energy");
  });
  Listen(ApplicationCMD::REFRESH_TOKEN, &Window_AllianceTitanHuntScript::UpdateTokenView);
  // An update can bring a different titan as well as new damage, so the titan and both lists are
  // fetched anew before the redraw.
  Listen(ApplicationCMD::ALLIANCE_UPDATE, [this] {
    UpdateData();
    UpdateView();
  });
  UpdateTokenView();
  UpdateView();
}

void Window_AllianceTitanHuntScript::HideWindow() {
  HOTFIX(this);
  WindowMemoryManager::HideWindow(WindowType::Window_AllianceTitanHunt);
}

void Window_AllianceTitanHuntScript::UpdateData() {
  HOTFIX(this);
  AllianceTitanData& titans = Titans();
  // Once the hunt is over, the titan hunted stays in view, and the time told is when the next
  // one comes.
  m_AllianceTitanInfo = titans.CurAllianceTitanInfo();
  // This slot can be empty, unlike the titan kept for display, so the line below falls back to the
  // displayed titan's end time.
  const AllianceTitanData::Slot timed = titans.GetCurAllianceTitanInfo();
  // The stored time is in milliseconds and the countdown works in seconds: 1700000059999 becomes
  // 1700000059. The division has to come before the cast, because a present-day time in
  // milliseconds does not fit in an int.
  m_EndTime = static_cast<int>((timed ? timed : m_AllianceTitanInfo)->EndTime / 1000);
  m_TopAllianceTitanDamageList = titans.GetTopAllianceTitanDamageList();
  // Three rows at most. Five attackers give three rows and, in UpdateView, the button for the full
  // list; two attackers give two rows and no button.
  top_list_->SetCount(std::min<int>(3, std::ssize(m_TopAllianceTitanDamageList)), false);
  // Needed even when the count stays the same: with three rows before and after, the attackers or
  // their damage may still have changed.
  top_list_->Refresh();
  top_empty_->SetActive(m_TopAllianceTitanDamageList.empty());
  m_AllianceTitanEventList = titans.AllianceTitanEventList();
  log_list_->SetCount(static_cast<int>(m_AllianceTitanEventList.size()), false);
  log_list_->Refresh();
  log_empty_->SetActive(m_AllianceTitanEventList.empty());
}

// Kept apart from UpdateView so that a change of energy refreshes the counter and the attack
// button without redrawing the titan.
void Window_AllianceTitanHuntScript::UpdateTokenView() {
  HOTFIX(this);
  const PlayerModel& me = PlayerModel::Instance();
  Text_BossEnergyNum->SetText(FormatShown("{0}/{1}", me.BossEnergy(), me.Max_BossEnergy()));
  // An attack takes one titan energy: without it the button is grey, and a tap says why.
  GameButton_Next->SetButtonEnable(Titans().State == kTitanActive && HasTitanEnergy());
}

void Window_AllianceTitanHuntScript::UpdateView() {
  HOTFIX(this);
  // Needs a titan set by UpdateData, which OnData calls before the window opens.
  const AllianceTitanInfo& titan = *m_AllianceTitanInfo;
  const int state = Titans().State;
  const bool rare = titan.Type() == TitanType::Rare;
  Image_Rare->SetActive(rare);
  const std::string label = TitanFacts::LabelSprite(titan.Id);
  if (!label.empty()) {
    SetIcon(Child<Image>("Rect_TitanInfo/Top/Label/Image"), IconType::BattleUIMatch, label,
            &NeedUnload());
  }
  const Ref<Node> relation = Child("Rect_TitanInfo/Middle/TitanResistGroup/Relation");
  relation->SetActive(rare);
  if (rare) {
    SetIcon(Child<Image>("Rect_TitanInfo/Middle/TitanResistGroup/Relation/Image"),
            IconType::BattleUIMatch, TitanFacts::LabelSprite2(titan.Id), &NeedUnload());
  }
  const Ref<Node> resist = Child("Rect_TitanInfo/Middle/TitanResistGroup/ResistSpecialBuff");
  resist->SetActive(TitanFacts::IsHaveSpecialResist(titan.Id));
  // The skill can be missing even though the badge's visibility was decided separately above, so
  // the icon is loaded only when there is one.
  if (const auto skill = TitanFacts::SpecialResistSkill(titan.Id)) {
    SetIcon(Child<Image>("Rect_TitanInfo/Middle/TitanResistGroup/ResistSpecialBuff/Image"),
            IconType::Buff, skill->icon, &NeedUnload());
  }
  Text_Name->SetText(titan.Name());
  // Every star node is set on or off, not just the lit ones. With five nodes and a titan of three
  // stars, indices 0 to 2 are on and 3 and 4 off, which also clears stars left from a stronger
  // titan.
  for (int star = 0; star < std::ssize(Stars); ++star) Stars[star]->SetActive(star < titan.Star());
  TitanCard{.RareFrame1 = Child<Image>("Rect_TitanInfo/Top/Frames/Frame1"),
            .RareFrame2 = Child<Image>("Rect_TitanInfo/Top/Frames/Frame2")}
      .Show(titan.Id, NeedUnload());
  ShowTitanBody(Image_Body, titan.Id, NeedUnload());
  SetBossGlow(titan.Id);
  // Any other state leaves the line blank, so an active hunt shows no state text.
  Text_State->SetText(state == kTitanDefeated  ? Tr("titan_defeated_desc_001")
                      : state == kTitanEscaped ? Tr("titan_escaped_desc_001")
                                               : "");
  // A defeated titan has no health bar, while one that escaped keeps its bar with the health it
  // had left.
  Slider_Hp->GetNode().SetActive(state != kTitanDefeated);
  const int max = titan.MaxHp();
  // Both values are cast because dividing integers would give 0 for anything below full health:
  // 250 of 1000 has to come out as 0.25. A maximum of 0 shows a full bar instead of dividing by
  // zero.
  Slider_Hp->SetValue(max > 0 ? static_cast<float>(titan.CurHp) / static_cast<float>(max) : 1);
  Text_Hp->SetText(
      FormatShown("{0}/{1}", NumHelper::WholeNumber(titan.CurHp), NumHelper::WholeNumber(max)));
  ShowTitanDrop(Child("Rect_TitanInfo/Middle/Drop"),
                Child<Image>("Rect_TitanInfo/Middle/Drop/Item/Frame"),
                Child<Image>("Rect_TitanInfo/Middle/Drop/Item/Icon"),
                Child("Rect_TitanInfo/Middle/Drop/Stars"), titan.Id, NeedUnload());
  // Called directly so that the time is right with the first drawing and does not wait for the
  // next timed refresh.
  SetEndTime();
  MoreButton->SetActive(m_TopAllianceTitanDamageList.size() > 3);
  // The attack button depends on the hunt's state as well as on energy, so new alliance data has
  // to refresh it too.
  UpdateTokenView();
  const bool harpoons = AllianceModel::AllianceBossShowHarpoonHit();
  allianceHarpoonHit->SetActive(harpoons);
  if (harpoons) {
    // The hit display sits 125 units away from its usual place when the titan is defeated, the
    // same case in which the health bar is hidden.
    allianceHarpoonHit->SetPosY(state == kTitanDefeated ? -375 : -250);
    allianceHarpoonHit->SetData(titan.HarpoonNumConfig, titan.HarpoonAttackNum, 0.5F, -1.4F);
  }
}

void Window_AllianceTitanHuntScript::SetBossGlow(int titanId) {
  HOTFIX(this, titanId);
  // UpdateView comes here on every redraw, so the earlier glow goes back to the pool first;
  // otherwise each alliance update would leave one more under EffectParent. The exchange empties
  // the member before UnSpawn runs, so it does not refer to an object already given back.
  if (const Ref<Node> old = std::exchange(m_BossBodyEffect, {})) PoolInstantiater::UnSpawn(old);
  m_BossBodyEffect =
      PoolInstantiater::GetPoolObject(TitanFacts::EffectBgName(titanId), {.parent = EffectParent});
  // A titan whose effect yields no pool object is simply shown without a glow.
  if (!m_BossBodyEffect) return;
  // Registers the glow with the window's other loaded resources, in addition to the explicit
  // return on the next redraw.
  NeedUnload().AddUnloadPoolSceneObject(m_BossBodyEffect);
  m_BossBodyEffect->SetActive(true);
}

void Window_AllianceTitanHuntScript::SetEndTime() {
  HOTFIX(this);
  // Seconds until m_EndTime, taken from the current timestamp each time and not counted down, so a
  // missed refresh causes no drift. With an end of 1000 and a present time of 940, 60 are left. At
  // zero or below both nodes are hidden and the old text is left alone.
  const int left = m_EndTime - PlayerInfoModel::Instance().CurrentTimestamp();
  TimeLeft->SetActive(left > 0);
  Text_TimeLeft->GetNode().SetActive(left > 0);
  if (left <= 0) return;
  const std::string time = TimeHelper::ToTimeText4(left);
  // The same end time is read in two ways: while the titan is active it is when the titan escapes,
  // in any other state when the next one arrives. UpdateData has picked the matching time.
  Text_TimeLeft->SetText(Titans().State == kTitanActive
                             ? Tr("titan_escaped_time_desc_002", time)
                             : ShownPhrase(Tr("titan_next_arrive_txt"), time));
}

void Window_AllianceTitanHuntScript::ShowSkillTip(int skillId, int skillLevel, Vec2 pos) const {
  HOTFIX(this, skillId, skillLevel, pos);
  const auto skill = ConfSkill::Get(skillId);
  if (!skill) return;
  // Copied because the impacts on friends are appended to it; the list in the skill's config entry
  // must stay unchanged. Impacts on enemies come first.
  std::vector<int> impacts = skill->impactEnemy;
  impacts.insert(impacts.end(), skill->impactFriend.begin(), skill->impactFriend.end());
  // A level below 1 is raised to 1, so a monster entry with skill level 0 still gets a tip. The
  // position is given in canvas units and scaled to world units here.
  TipManager::ShowBigSkillTip(ToUpper(Tr(skill->name)), impacts, std::max(skillLevel, 1),
                              pos / kCanvasUnitsPerWorldUnit, true);
}

// Unlike ShowSkillTip, this hands the whole skill entry to the tip and gathers no impacts. Level
// and position follow the same rules.
void Window_AllianceTitanHuntScript::ShowSkillTip2(int skillId, int skillLevel, Vec2 pos) const {
  HOTFIX(this, skillId, skillLevel, pos);
  const auto skill = ConfSkill::Get(skillId);
  if (skill) {
    TipManager::ShowBigSkillTip2(*skill, std::max(skillLevel, 1), pos / kCanvasUnitsPerWorldUnit,
                                 true);
  }
}

void Window_AllianceTitanHuntScript::ShowResistTip() {
  HOTFIX(this);
  const auto skill = TitanFacts::SpecialResistSkill(m_AllianceTitanInfo->Id);
  // Without a name the tip would have no title, so a nameless skill is treated like a missing one.
  if (!skill || skill->name.empty()) return;
  TipManager::ShowSummonTip(
      Tr(skill->name), Tr(skill->des), "", "", "", "",
      Child("Rect_TitanInfo/Middle/TitanResistGroup/ResistSpecialBuff")->WorldPosition() +
          Vec2{0.8F, -0.6F},
      kTipPivot);
}

// Wired to taps on the enabled button alone. UpdateTokenView enables it only for an active titan
// and at least one energy, so neither is tested again here.
void Window_AllianceTitanHuntScript::Attack() {
  HOTFIX(this);
  // The edit-team window starts the titan battle.
  WindowMemoryManager::ShowWindow(
      WindowType::Window_AllianceTitanHunt, Data(), WindowType::Window_EditTeam,
      EditTeamParamMain{.OpenEditTeamType = kTitanTeam,
                        .teamId = EditTeamNewModel::Instance().LastTitanAttackTeamId(),
                        .isFillItem = true});
}

// ---- The damage list

void AllianceTitanDamageItemScript2::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("GameButton_Item", GameButton_Item);
  fields("avatarItem", avatarItem);
  fields("Text_Rank", Text_Rank);
  fields("Text_Name", Text_Name);
  fields("Text_Damage", Text_Damage);
  fields("Text_AttackCount", Text_AttackCount);
}

void AllianceTitanDamageItemScript2::OnStart() {
  HOTFIX(this);
  // The handler is added once and calls whatever action SetData stored last. Adding one in SetData
  // instead would pile up handlers each time a row is filled again.
  GameButton_Item->on_click.Add(this, [this] {
    // A row that has not been filled yet has no action, and calling an empty one would throw if it
    // is a std::function.
    if (onItemClick) onItemClick();
  });
}

void AllianceTitanDamageItemScript2::SetData(int index, const AllianceTitanEvent& total,
                                             Action action) {
  HOTFIX(this, index, total, action);
  onItemClick = std::move(action);
  // Ranks are shown from 1 while rows count from 0, so the row at index 0 reads 1. The order is
  // that of the list passed in; nothing is sorted here.
  Text_Rank->SetText(std::to_string(index + 1));
  avatarItem->SetItemData({.AvatarInfo = total.AvatarInfo,
                           .ImageId = total.MemberIconId,
                           .MedalLevel = IconUtil::CalculateMedalLv(total.MemberTrophies),
                           .PlayerLevel = -1});
  Text_Name->SetText(total.MemberName);
  Text_Damage->SetText(Tr("mythTitanUnionDamage_num", total.Damage));
  Text_AttackCount->SetText(Tr("mythTitanUnionATKtimes_num", total.AttackCount));
}

void Window_AllianceTitanDamageListScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(list_, "Rect_Members/Scroll View");
  list_->Init(0, Handle<Ref<Node>(int)>(&Window_AllianceTitanDamageListScript::Row));
}

void Window_AllianceTitanDamageListScript::OnOpen() {
  HOTFIX(this);
  OnClick("Rect_Top/GameButton_Close", &Window_AllianceTitanDamageListScript::HideWindow);
  OnClick("GameButton_Confirm", &Window_AllianceTitanDamageListScript::HideWindow);
  // Read once per opening. No listener refreshes it, so the ranking stays still while the player
  // looks through it.
  m_AllianceTitanDamageList = Titans().GetAllianceTitanDamageList();
  list_->SetCount(static_cast<int>(m_AllianceTitanDamageList.size()));
  list_->Refresh();
}

void Window_AllianceTitanDamageListScript::HideWindow() {
  HOTFIX(nullptr);
  WindowMemoryManager::HideWindow(WindowType::Window_AllianceTitanDamageList);
}

Ref<Node> Window_AllianceTitanDamageListScript::Row(int index) {
  HOTFIX_RETURN(this, index);
  // An index outside the list gives no row instead of reading past its end.
  if (index < 0 || index >= std::ssize(m_AllianceTitanDamageList)) return nullptr;
  const AllianceTitanEvent& total = m_AllianceTitanDamageList[index];
  const Ref<Node> row = list_->NewRow("Item");
  // Copied because the handler below runs at some later tap, when the reference to the list entry
  // may no longer be valid.
  const int64_t id = total.MemberId;
  row->Require<AllianceTitanDamageItemScript2>()->SetData(
      index, total, Handle([this, id] {
        WindowMemoryManager::ShowWindow(
            WindowType::Window_AllianceTitanDamageList, Data(), WindowType::WINDOW_PLAYERINFO,
            RaidPlayerInfoParam{.targetId = id,
                                .OpenRaidPlayerInfoType = OpenRaidPlayerInfoType::FromAlliance});
      }));
  return row;
}

// ---- The battle's result

void Window_AllianceTitanHuntResultScript::OnData() {
  HOTFIX(this);
  // The battle to show is settled here; UpdateView draws from it and does not ask for it again.
  m_AllianceTitanBattleResult = Titans().BattleResult();
}

void Window_AllianceTitanHuntResultScript::OnOpen() {
  HOTFIX(this);
  OnClick("FeedBackItem/GameButton_FeedBack",
          [] { WindowManager::ShowWindow(WindowType::Window_BattleFeedBack); });
  OnClick("Rect_Top/GameButton_Close", &Window_AllianceTitanHuntResultScript::BackToHunt);
  OnClick("Rect_Top/Rect_BossEnergy", [this] {
    TipManager::ShowCommonTip(
        Tr("ui_tips_title_TitanEnergy"), Tr("ui_tips_content_TitanEnergy"),
        Child("Rect_Top/Rect_BossEnergy")->WorldPosition() + Vec2{0.7F, -0.7F}, kTipPivot, false);
  });
  // Does not start a battle by itself: it returns to the hunt window, whose own button leads to
  // the choice of team.
  OnClick("GameButton_AttackAgain", &Window_AllianceTitanHuntResultScript::BackToHunt);
  // One tip is enough here. The button is hidden when the titan can no longer be attacked, so a
  // visible grey button can only mean missing energy.
  On(Child<GameButton>("GameButton_AttackAgain")->onUnEnableClick(),
     [] { TipManager::ShowErrorTip("titan_no_energy"); });
  // Redraws the same battle. What the redraw can change is the energy shown, the attack button and
  // the texts that depend on the hunt's present state.
  Listen(ApplicationCMD::REFRESH_TOKEN, &Window_AllianceTitanHuntResultScript::UpdateView);
  OnClick("GameButton_ToMap", &Window_AllianceTitanHuntResultScript::ToMap);
  UpdateView();
}

void Window_AllianceTitanHuntResultScript::UpdateView() {
  HOTFIX(this);
  const AllianceTitanBattleResult& result = m_AllianceTitanBattleResult;
  Child("FeedBackItem")->SetActive(CanReportBattle());
  const PlayerModel& me = PlayerModel::Instance();
  Child<Label>("Rect_Top/Rect_BossEnergy/Image_BossEnergyBg/Text_BossEnergyNum")
      ->SetText(FormatShown("{0}/{1}", me.BossEnergy(), me.Max_BossEnergy()));
  Child<Label>("Rect_Results/Name")->SetText(result.TitanName());
  ShowTitanBody(Child<Image>("Image_Titan"), result.TitanId, NeedUnload());
  const int max = result.MaxTitanHp();
  // Follows the same rule as the hunt window's bar: an unknown maximum counts as full.
  Child<Slider>("Rect_Results/Slider_Hp")
      ->SetValue(max > 0 ? static_cast<float>(result.CurTitanHp) / static_cast<float>(max) : 1);
  Child<Label>("Rect_Results/Slider_Hp/Text")
      ->SetText(FormatShown("{0}/{1}", NumHelper::WholeNumber(result.CurTitanHp),
                            NumHelper::WholeNumber(max)));
  Child<Label>("Rect_Results/Damage")
      ->SetText(Tr("titan_battle_result_desc_002") + NumHelper::WholeNumber(result.Damge));
  // Milliseconds are cut to seconds before the subtraction. The result turns negative once the
  // hunt's time has passed, which the text below shows as 0m 0s.
  const int left =
      static_cast<int>(result.FinishTime / 1000) - PlayerInfoModel::Instance().CurrentTimestamp();
  // A titan that has fallen escapes no more: the line says so, and, once its hunt has paid, that
  // the rewards are in (the hunt pays as it ends) and where its result is shown.
  const AllianceTitanResult& hunt = Titans().TitanResult();
  // The stored hunt result may belong to an earlier hunt, so its state counts only when the titan
  // matches. If this battle was against titan 12 and the stored result is a defeated titan 11, the
  // rewards are not yet announced.
  const bool paid = hunt.TitanId == result.TitanId && hunt.State == kTitanDefeated;
  // Health decides first and time second. At 0 health one of the two felled texts is shown
  // whatever time is left; with 1 or more the line counts down to the escape.
  Child<Label>("Rect_Results/TimeLeft")
      ->SetText(result.CurTitanHp < 1
                    ? Tr(paid ? "titan_felled_rewards_desc" : "titan_felled_desc")
                    : ShownPhrase(Tr("titan_escaped_time_desc_001"),
                                  left < 1 ? std::string("0m 0s") : TimeHelper::ToTimeText4(left)));
  Child<Label>("Rect_Results/TopPlayer")
      ->SetText(Tr("titan_battle_result_desc_003") + result.TopName);
  // Combines the battle's own outcome with the hunt's present state: the titan may have survived
  // this battle and been felled by another member, or have escaped, since.
  const bool again = result.CurTitanHp >= 1 && Titans().State == kTitanActive;
  const bool energy = HasTitanEnergy();
  Child("AttackTitle")->SetActive(again);
  // Without energy the line says so rather than ask a question that cannot be answered yes.
  Child<Label>("AttackTitle")->SetText(Tr(energy ? "titan_attack_again_txt" : "titan_no_energy"));
  Child("GameButton_AttackAgain")->SetActive(again);
  // Energy sets only whether the button is enabled; whether it is visible was settled by the hunt
  // above. A player without energy therefore still sees it, in grey.
  Child<GameButton>("GameButton_AttackAgain")->SetButtonEnable(energy);
  FitLabelsAlike(*Child("Footer"), "Text");
}

// Shared by the close button, the attack-again button and going back, so leaving the result by any
// of these ends in the hunt window.
void Window_AllianceTitanHuntResultScript::BackToHunt() {
  HOTFIX(nullptr);
  WindowMemoryManager::HideWindow(WindowType::Window_AllianceTitanHuntResult);
  // The slot becomes the hunt window's Data(), which that window hands on when it opens others.
  // The titan it draws is fetched from the model in its UpdateData.
  WindowManager::ShowWindow(WindowType::Window_AllianceTitanHunt,
                            Titans().GetCurAllianceTitanInfo());
}

// The map that the titan stands on, moved to it.
void Window_AllianceTitanHuntResultScript::ToMap() {
  HOTFIX(nullptr);
  WindowMemoryManager::HideWindow(WindowType::Window_AllianceTitanHuntResult);
  // Raised before the jump so that it is already set if the map screen is entered.
  WorldMapModel::Instance().IsMoveToTitan = true;
  if (JumpManager::Instance().EnterMapS1Screen(false, 0, false)) return;
  // A jump that returns false leaves the request to the notification below. The flag is lowered
  // first, or it would stay set and could move the map at some later entry.
  WorldMapModel::Instance().IsMoveToTitan = false;
  Notify(ApplicationCMD::WorldMapMoveToTitan);
}

void AllianceTitanDamageItemScript3::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Text_Value", Text_Value);
}

void AllianceTitanDamageItemScript3::SetData(int, const MemberDamageInfo& info) {
  HOTFIX(this, nullptr, info);
  // A result names each attacker as the hunt knew them; the player's own name is known as it is
  // now, so that a rename since shows here as it does everywhere else.
  const PlayerModel& me = PlayerModel::Instance();
  // Matched by id and not by name, since after a rename the name stored in the result would no
  // longer equal the player's own.
  const std::string& name = info.MemberId == me.ID() ? me.Name() : info.MemberName;
  Text_Value->SetText(FormatShown("{0}  {1}", name, NumHelper::WholeNumber(info.Damage)));
}

// Going back does the same as the close button.
void Window_AllianceTitanHuntScript::OnBack() {
  HOTFIX(this);
  HideWindow();
}

// Hiding the result alone would skip the hunt window, so going back takes the same way as the
// close button.
void Window_AllianceTitanHuntResultScript::OnBack() {
  HOTFIX(this);
  BackToHunt();
}
