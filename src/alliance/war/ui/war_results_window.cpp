/*
 * Shows the outcome of a war: the title, the contest bar between the two sides, a member for each
 * side and the rewards. OnInit binds the nodes, OnData points at the result held by the alliance
 * model, and OnOpen wires the buttons and draws, so they must run in that order. The drawing reads
 * that shared result afresh, and an update event redraws only the sides; the title and rewards are
 * set when the window opens. Confirming asks the model for the reward and then hides the window.
 */
#include "alliance/war/ui/war_results_window.h"

#include "alliance/model/alliance_model.h"
#include "alliance/params.h"
#include "common/icon_util.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/text/label.h"
#include "player/ui/avatar/avatar_item.h"
#include "protocol/common.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/framework/window_manager.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "util/num_helper.h"
#include "util/text_util.h"

namespace {

constexpr float kTipPivot = 0.5F;
// Guards the indices 0 and 1 wherever the result's sides are read, so a result with fewer entries
// is skipped whole and not half drawn.
constexpr size_t kSides = 2;

}  // namespace

Window_AllianceWarResultsScript::Window_AllianceWarResultsScript() = default;
Window_AllianceWarResultsScript::~Window_AllianceWarResultsScript() = default;

void Window_AllianceWarResultsScript::OnInit() {
  HOTFIX(this);
  BindStrip("Rect_Rewards/Scroll View", "Rect_Rewards/GameButton_EffectBg");
  Bind(Rect_ResultTitleEffect, "Rect_Content/Rect_Title/Rect_Effect");
  Bind(Text_ResultTitle, "Rect_Content/Rect_Title/Text");
  Bind(Text_AwardTitle, "Rect_Rewards/Title/Text");
  Bind(GameButton_Progress, "Rect_Content/Rect_Contest/Gamebutton_Partition");
  // The bar is built once on the bound node; ShowSides only refills it, and so needs this to have
  // run.
  contest_ = std::make_unique<WarContestBar>(*Child("Rect_Content/Rect_Contest"),
                                             WarContestBar::ItemPaths("Gamebutton_Partition"));
}

// The pointer leads into the model's own object, not to a copy. The window does not own it, and
// later changes to the result are seen without fetching it again.
void Window_AllianceWarResultsScript::OnData() {
  HOTFIX(this);
  m_AllianceWarResultData = &AllianceModel::Instance().AllianceWarData().AllianceWarResultData;
}

void Window_AllianceWarResultsScript::OnOpen() {
  HOTFIX(this);
  OnClick("FeedBackItem/GameButton_FeedBack",
          [] { WindowManager::ShowWindow(WindowType::Window_BattleFeedBack); });
  OnClick(GameButton_Progress, [this] {
    LogDebug("#dizi# OnProgressClick");
    TipManager::ShowCommonTip(Tr("alliance_war_tug_title"), Tr("alliance_war_tug_desc"),
                              GameButton_Progress->WorldPosition() + Vec2{0, -1.3F}, kTipPivot,
                              false);
  });
  OnClick("Rect_Content/Rect_Contest/Item1/IconBg", [this] { OnItemClick(0); });
  OnClick("Rect_Content/Rect_Contest/Item2/IconBg", [this] { OnItemClick(1); });
  OnClick("GameButton_Confirm", &Window_AllianceWarResultsScript::HideWindow);
  // Bound to ShowSides and not to UpdateView, so an update while the window is open neither
  // reveals the rewards a second time nor sets the title again.
  Listen(ApplicationCMD::AllianceWarResultUpdate, &Window_AllianceWarResultsScript::ShowSides);
  UpdateView();
}

// Static, so it can use nothing of the window; the reward is asked for before the window is
// hidden.
void Window_AllianceWarResultsScript::HideWindow() {
  HOTFIX(nullptr);
  AllianceModel::CSObtainCountReward();
  WindowManager::HideWindow(WindowType::Window_AllianceWarResults);
}

// The side is an index into the result, 0 for Item1 and 1 for Item2. The entries are read at the
// click, so the alliance opened is the one the result names now.
void Window_AllianceWarResultsScript::OnItemClick(size_t side) const {
  HOTFIX(this, side);
  LogDebug("#dizi# OnItem{}Click", side + 1);
  if (!m_AllianceWarResultData) return;
  const auto& infos = m_AllianceWarResultData->AllianceWarResultInfos();
  if (infos.size() < kSides) return;
  WindowManager::ShowWindow(WindowType::Window_AllianceInfo,
                            AllianceInfoParam{.AllianceId = infos[side].AllianceId,
                                              .AllianceInfoType = AllianceInfoType::War,
                                              .Energy = infos[side].Energy});
}

// A status that is neither Victory nor Defeat is worded as a draw.
void Window_AllianceWarResultsScript::SetTitle(int winStatus) {
  HOTFIX(this, winStatus);
  const bool won = winStatus == static_cast<int>(WarResult::Victory);
  const bool lost = winStatus == static_cast<int>(WarResult::Defeat);
  Text_ResultTitle->SetText(ToUpper(Tr(won    ? "alliance_war_victory_txt"
                                       : lost ? "alliance_war_defeated_txt"
                                              : "alliance_war_draw_txt")));
  // The defaults are the look of a draw. Victory changes the gradient and outline, defeat only the
  // face. All four are applied below in every case, so no colour of an earlier result stays.
  Color face = kWhite;
  Color top = kWhite;
  Color bottom = kWhite;
  Color outline = kBlack;
  if (won) {
    top = TextUtil::GetColorFromHtml("#65e52e");
    bottom = TextUtil::GetColorFromHtml("#d8ff50");
    outline = TextUtil::GetColorFromHtml("#0d2e04");
    // Only switched on here; UpdateView switches it off before calling this.
    Rect_ResultTitleEffect->SetActive(true);
  } else if (lost) {
    face = TextUtil::GetColorFromHtml("#fff2bf");
  }
  Text_ResultTitle->SetTint(face);
  Text_ResultTitle->SetGradient(top, bottom);
  Text_ResultTitle->SetOutlineColor(outline);
  Text_AwardTitle->SetText(Tr(won    ? "alliance_war_victory_draw_txt"
                              : lost ? "alliance_war_defeat_draw_txt"
                                     : "alliance_war_result_draw_txt"));
}

// The sides are drawn even without a result, since ShowSides then blanks them. The title effect
// goes off first because SetTitle may switch it on.
void Window_AllianceWarResultsScript::UpdateView() {
  HOTFIX(this);
  Child("FeedBackItem")->SetActive(CanReportBattle());
  Rect_ResultTitleEffect->SetActive(false);
  ShowSides();
  if (!m_AllianceWarResultData) return;
  SetTitle(m_AllianceWarResultData->WinStatus);
  if (m_AllianceWarResultData->DropInfo) Reveal(*m_AllianceWarResultData->DropInfo);
}

// Both blocks of both sides are hidden first, so after a redraw a side shows either its member or
// the no-data text, never both. With fewer than two entries neither is shown and the contest bar
// keeps what it had.
void Window_AllianceWarResultsScript::ShowSides() {
  HOTFIX(this);
  for (const char* side : {"Item1", "Item2"}) {
    Child(std::string("Rect_Content/Rect_Players/") + side + "/Content")->SetActive(false);
    Child(std::string("Rect_Content/Rect_Players/") + side + "/Text_NoData")->SetActive(false);
  }
  if (!m_AllianceWarResultData) return;
  const auto& infos = m_AllianceWarResultData->AllianceWarResultInfos();
  if (infos.size() >= kSides) {
    const auto sideOf = [](const AllianceWarResultInfo& info) {
      return WarContestBar::Side{info.AllianceIconBgSprite(), info.AllianceIconSprite(),
                                 info.AllianceName(), info.AlliancePoint};
    };
    contest_->SetSides(sideOf(infos[0]), sideOf(infos[1]));
    for (size_t i = 0; i < kSides; ++i) {
      const AllianceWarResultInfo& info = infos[i];
      const std::string base = "Rect_Content/Rect_Players/Item" + std::to_string(i + 1);
      // An id below 1 means that the side has no member to show. With ids 0 and 25, Item1 gets the
      // no-data text and Item2 the member.
      if (info.MemberId < 1) {
        Child(base + "/Text_NoData")->SetActive(true);
        continue;
      }
      Child(base + "/Content")->SetActive(true);
      Child<Label>(base + "/Content/Text_Name")->SetText(info.MemberName());
      Child<AvatarItem>(base + "/Content/Rect_Head/AvatarItem")
          ->SetItemData({.AvatarInfo = info.MemberAvatarInfo,
                         .ImageId = info.MemberIconId,
                         .MedalLevel = IconUtil::CalculateMedalLv(info.MemberTrophies),
                         .PlayerLevel = info.MemberLevel});
      Child<Label>(base + "/Content/Rect_Points/Text_Num")
          ->SetText(NumHelper::WholeNumber(info.MemberPoint));
    }
  }
}
