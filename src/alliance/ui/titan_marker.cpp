/*
 * Puts the alliance's titan on the campaign map in two ways: a marker at the titan's position, and
 * a shortcut button that asks the map to move there. Both hold the slot taken from the alliance's
 * titan data, and read it anew on ALLIANCE_REFRESH while there is an alliance. The marker hides
 * itself before each redraw and comes back only when the redraw gets to its end, so has_titan_
 * tells the map's fade whether there is anything to bring back. OpenData starts the listening of
 * either component; Close and RemoveListener end it.
 */
#include "alliance/ui/titan_marker.h"

#include "alliance/model/alliance_model.h"
#include "alliance/ui/titans_panel.h"
#include "core/notification_manager.h"
#include "engine/animation/node_tweens.h"
#include "engine/animation/tween.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/controls/slider.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/text/label.h"
#include "player/model/player_info_model.h"
#include "script/hot_fix.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/time_helper.h"

namespace {

AllianceTitanData& Titans() {
  return AllianceModel::Instance().MyAllianceData().AllianceTitanData();
}

// A maximum of 0 counts as a full bar and avoids dividing by zero. The casts keep the fraction:
// 300 of 1200 gives 0.25.
float Share(int hp, int max) {
  return max > 0 ? static_cast<float>(hp) / static_cast<float>(max) : 1;
}

}  // namespace

// ---- The marker

void AllianceTitanBossItemScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("Rect_Root", Rect_Root);
  fields("GameButton_Item", GameButton_Item);
  fields("Rect_Titan", Rect_Titan);
  fields("Rect_IconModelParent", Rect_IconModelParent);
  fields("Text_BossTime", Text_BossTime);
  fields("Slider_Hp", Slider_Hp);
  fields("Text_Name", Text_Name);
  fields("Rect_Stars", Rect_Stars);
  fields("Rect_Next", Rect_Next);
  fields("Text_NextTime", Text_NextTime);
}

void AllianceTitanBossItemScript::OpenData() {
  HOTFIX(this);
  Hide();
  // Dropping the handlers of an earlier OpenData first keeps one tap or one refresh from being
  // answered twice.
  listening_.End();
  GameButton_Item->on_click.Add(listening_, [this] { OnItemClick(); });
  ::Listen(ApplicationCMD::ALLIANCE_REFRESH,
           Callback<void()>(listening_, [this] { OnAllianceRefresh(); }));
  if (!AllianceModel::Instance().HasLeague()) return;
  UpdateData();
  UpdateView();
}

void AllianceTitanBossItemScript::Close() {
  HOTFIX(this);
  listening_.End();
}

// The map's fade brings back only a titan that there is: one of a player without an alliance, or of
// an alliance without a titan, stays hidden. Faded with the chapters, as while a chapter's stages
// are shown, it stays hidden too when the alliance's news redraws it.
void AllianceTitanBossItemScript::CrossFadeAlpha(float value, bool, float) {
  HOTFIX(this, value, nullptr, nullptr);
  // Anything but exactly 1 counts as faded, so 0.5 hides the marker just as 0 does. The duration
  // is ignored and the switch is immediate.
  faded_ = value != 1;
  Rect_Root->SetActive(!faded_ && has_titan_);
}

void AllianceTitanBossItemScript::Hide() {
  HOTFIX(this);
  // Cleared together with the root; otherwise the next fade to 1 would bring back an outdated
  // marker.
  has_titan_ = false;
  Rect_Root->SetActive(false);
}

void AllianceTitanBossItemScript::OnUpdate() {
  HOTFIX(this);
  since_ += Clock::Delta();
  if (since_ < 1) return;
  // The leftover fraction is dropped without harm, since SetEndTime works from the current
  // timestamp and not from a count of ticks.
  since_ = 0;
  SetEndTime();
}

void AllianceTitanBossItemScript::UpdateData() {
  HOTFIX(this);
  m_AllianceTitanInfo = Titans().GetCurAllianceTitanInfo();
  if (!m_AllianceTitanInfo) return;
  // A negative end time means there is nothing to show. The division turns milliseconds into the
  // seconds that SetEndTime compares: 90500 becomes 90.
  m_IsShow = m_AllianceTitanInfo->EndTime >= 0;
  m_EndTime = static_cast<int>(m_AllianceTitanInfo->EndTime / 1000);
}

void AllianceTitanBossItemScript::UpdateView() {
  HOTFIX(this);
  // Leaving here keeps the marker hidden, because both callers have called Hide before.
  if (!m_IsShow || !m_AllianceTitanInfo) return;
  const AllianceTitanInfo& titan = *m_AllianceTitanInfo;
  GetNode().SetLocalPosition(Titans().CurTitanPos());
  // An Id below 1 is the wait for the next titan: only the countdown is filled in then.
  Rect_Titan->SetActive(titan.Id > 0);
  Rect_Next->SetActive(titan.Id < 1);
  if (titan.Id > 0) {
    Slider_Hp->SetValue(Share(titan.CurHp, titan.MaxHp()));
    Text_Name->SetText(titan.Name());
    ShowTitanBody(Rect_IconModelParent, titan.Id, need_unload_);
    for (int star = 0; star < std::ssize(Rect_Stars); ++star) {
      Rect_Stars[star]->SetActive(star < titan.Star());
    }
  }
  SetEndTime();
  has_titan_ = true;
  // A refresh during a fade only records has_titan_; the root waits for CrossFadeAlpha(1).
  Rect_Root->SetActive(!faded_);
}

void AllianceTitanBossItemScript::SetEndTime() {
  HOTFIX(this);
  const int left = m_EndTime - PlayerInfoModel::Instance().CurrentTimestamp();
  // Both labels count to the same end time, so the state need not be checked. At 0 or less both
  // disappear.
  for (const Ref<Label>& text : {Text_BossTime, Text_NextTime}) {
    text->GetNode().SetActive(left > 0);
    if (left > 0) text->SetText(TimeHelper::ToTimeText4(left));
  }
}

void AllianceTitanBossItemScript::OnItemClick() {
  HOTFIX(this);
  if (m_AllianceTitanInfo && m_AllianceTitanInfo->Id > 0) {
    WindowManager::ShowWindow(WindowType::Window_AllianceTitanHunt, m_AllianceTitanInfo);
  }
}

void AllianceTitanBossItemScript::OnAllianceRefresh() {
  HOTFIX(this);
  Hide();
  if (!AllianceModel::Instance().HasLeague()) return;
  UpdateData();
  UpdateView();
}

// ---- The shortcut

void AllianceTitanBossItemButtonScript::Describe(Fields& fields) {
  HOTFIX(this, fields);
  fields("GameButton_Titan", GameButton_Titan);
  fields("Text_Titan", Text_Titan);
}

void AllianceTitanBossItemButtonScript::OnCreate() {
  HOTFIX(this);
  m_Graphics = GetNode().GetAllInChildren<Graphic>();
}

void AllianceTitanBossItemButtonScript::OpenData() {
  HOTFIX(this);
  listening_.End();
  GameButton_Titan->on_click.Add(listening_, [this] { OnTitanClick(); });
  ::Listen(ApplicationCMD::ALLIANCE_REFRESH, Callback<void()>(listening_, [this] {
             if (AllianceModel::Instance().HasLeague())
               m_AllianceTitanInfo = Titans().GetCurAllianceTitanInfo();
             UpdateView();
           }));
  if (AllianceModel::Instance().HasLeague())
    m_AllianceTitanInfo = Titans().GetCurAllianceTitanInfo();
  UpdateView();
}

void AllianceTitanBossItemButtonScript::RemoveListener() {
  HOTFIX(this);
  listening_.End();
}

bool AllianceTitanBossItemButtonScript::IsWanted() const {
  HOTFIX_RETURN(this);
  const AllianceModel& model = AllianceModel::Instance();
  // The slot is tested before Id and CurHp are read through it.
  return model.HasLeague() && m_AllianceTitanInfo && !Titans().IsIAttack &&
         m_AllianceTitanInfo->Id > 0 && m_AllianceTitanInfo->CurHp > 0;
}

void AllianceTitanBossItemButtonScript::UpdateView() {
  HOTFIX(this);
  Hide();
  if (ScreenManager::IsActive(ScreenType::SELECT_GATE) && IsWanted()) Show();
}

void AllianceTitanBossItemButtonScript::CrossFadeAlpha(float value, bool play, float duration) {
  HOTFIX(this, value, play, duration);
  // An unwanted button is left alone, so the map's fade cannot bring up what UpdateView has
  // hidden.
  if (!IsWanted()) return;
  GameButton_Titan->GetNode().SetActive(value == 1);
  Text_Titan->GetNode().SetActive(value == 1);
  for (const Ref<Graphic>& graphic : m_Graphics) {
    if (!graphic) continue;
    // Until OnStart has cleared m_IsFrist the alpha is set outright, so a fade requested before
    // then is not animated.
    if (play && !m_IsFrist && duration > 0) {
      TweenAlpha(graphic, value, duration).IgnoreTimeScale();
    } else {
      graphic->SetAlpha(value);
    }
  }
}

void AllianceTitanBossItemButtonScript::Show() {
  HOTFIX(this);
  GameButton_Titan->GetNode().SetActive(true);
  Text_Titan->GetNode().SetActive(true);
}

void AllianceTitanBossItemButtonScript::Hide() {
  HOTFIX(this);
  GameButton_Titan->GetNode().SetActive(false);
  Text_Titan->GetNode().SetActive(false);
}

void AllianceTitanBossItemButtonScript::OnTitanClick() {
  HOTFIX(this);
  LogInfo("#dizi# onTitan");
  Notify(ApplicationCMD::WorldMapMoveToTitan);
}

void AllianceTitanBossItemScript::OnDestroy() {
  HOTFIX(this);
  // Releases the titan pictures that ShowTitanBody recorded here over all redraws.
  need_unload_.UnloadAll();
}

void AllianceTitanBossItemButtonScript::OnStart() {
  HOTFIX(this);
  m_IsFrist = false;
}
