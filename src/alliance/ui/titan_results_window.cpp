/*
 * Fills the closing window of a titan hunt from a single AllianceTitanResult. OnData copies the
 * result and its damage list out of the titan data and sizes the list; OnOpen then tells the
 * server, connects the buttons and draws. OnData therefore has to run before OnOpen, as UpdateView
 * reads the copies. IsRewarded decides the wording of both the award title and its tip, which
 * keeps the two in agreement.
 */
#include "alliance/ui/titan_results_window.h"

#include "alliance/model/alliance_model.h"
#include "alliance/ui/titan_hunt_window.h"
#include "alliance/ui/titans_panel.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "core/sound_manager.h"
#include "engine/base/log.h"
#include "engine/controls/slider.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "net/net.h"
#include "protocol/league_boss.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/message_queue_manager.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/dialogs/dialogs.h"
#include "util/num_helper.h"

namespace {

constexpr int kClosingClick = 1;
// In canvas units; OnAwardTipClick divides it by kCanvasUnitsPerWorldUnit before placing the tip.
constexpr Vec2 kAwardTipAt{177, 72};

AllianceTitanData& Titans() {
  return AllianceModel::Instance().MyAllianceData().AllianceTitanData();
}

}  // namespace

// The constructor and destructor are defined here because the header only forward-declares
// AllianceHarpoonHit, and unique_ptr needs the complete type to delete it.
Window_AllianceTitanHuntResultsScript::Window_AllianceTitanHuntResultsScript() = default;
Window_AllianceTitanHuntResultsScript::~Window_AllianceTitanHuntResultsScript() = default;

void Window_AllianceTitanHuntResultsScript::OnInit() {
  HOTFIX(this);
  BindStrip();
  Bind(top_list_, "Rect_Grade/Item3/Scroll View");
  allianceHarpoonHit =
      std::make_unique<AllianceHarpoonHit>(Child("Rect_TitanInfo/HarpoonHitGroup"));
  top_list_->Init<AllianceTitanDamageItemScript3>(
      0, "Item",
      Handle<void(AllianceTitanDamageItemScript3&, int)>(
          [this](AllianceTitanDamageItemScript3& row, int index) {
            // A row index outside the list throws, so the count given to top_list_ must match
            // m_MemberDamageInfoList. OnData sets the two together.
            row.SetData(index, m_MemberDamageInfoList.at(index));
          }));
}

void Window_AllianceTitanHuntResultsScript::OnData() {
  HOTFIX(this);
  SoundManager::Instance().PlaySound(kOpenSound);
  m_AllianceTitanResult = Titans().TitanResult();
  m_MemberDamageInfoList = m_AllianceTitanResult.m_MemberDamageInfoList;
  top_list_->SetCount(static_cast<int>(m_MemberDamageInfoList.size()), false);
  Child<GameButton>("GameButton_Confirm")->SetMusicIndex(kClosingClick);
}

void Window_AllianceTitanHuntResultsScript::OnOpen() {
  HOTFIX(this);
  // The server forgets the result once it has been seen.
  Net::Send(msg::CSClearBossReward(), false);
  SoundManager::Instance().PlaySound(kOpenSound);
  OnClick("FeedBackItem/GameButton_FeedBack",
          [] { WindowManager::ShowWindow(WindowType::Window_BattleFeedBack); });
  OnClick("Rect_Award/Title/Image", &Window_AllianceTitanHuntResultsScript::OnAwardTipClick);
  OnClick("GameButton_Confirm", &Window_AllianceTitanHuntResultsScript::HideWindow);
  UpdateView();
}

void Window_AllianceTitanHuntResultsScript::OnClose() {
  HOTFIX(this);
  // The message queue is prompted on closing, whichever way the window was closed.
  MessageQueueManager::Instance().CheckMessageQueue(WindowType::Window_AllianceTitanHuntResults);
  OnCloseClearRes();
}

bool Window_AllianceTitanHuntResultsScript::IsRewarded() const {
  HOTFIX_RETURN(this);
  const AllianceTitanResult& result = m_AllianceTitanResult;
  // A defeat alone is not enough: with a Reason of 3, say, the title falls back to its other text
  // and the tip button stays hidden.
  return result.State == kTitanDefeated && (result.Reason == 1 || result.Reason == 2);
}

void Window_AllianceTitanHuntResultsScript::UpdateView() {
  HOTFIX(this);
  const AllianceTitanResult& result = m_AllianceTitanResult;
  Child("FeedBackItem")->SetActive(CanReportBattle());
  Child<Label>("Rect_TitanInfo/Name")->SetText(result.TitanName());
  Child("Rect_TitanInfo/Name/Image_Rare")
      ->SetActive(TitanFacts::Type(result.TitanId) == TitanType::Rare);
  std::vector<Ref<Node>> stars;
  Bind(stars, "Rect_TitanInfo/Stars");
  // With a star count of 3 the nodes 0 to 2 are switched on and the rest off, so a layout with
  // fewer nodes than stars is no problem.
  for (int star = 0; star < std::ssize(stars); ++star) {
    stars[star]->SetActive(star < TitanFacts::Star(result.TitanId));
  }
  const int max = result.MaxTitanHp();
  // A maximum of 0 shows a full bar instead of dividing by zero; 250 of 1000 gives 0.25.
  Child<Slider>("Rect_TitanInfo/Slider_Hp")
      ->SetValue(max > 0 ? static_cast<float>(result.CurTitanHp) / static_cast<float>(max) : 1);
  Child<Label>("Rect_TitanInfo/Slider_Hp/Text")
      ->SetText(FormatShown("{0}/{1}", NumHelper::WholeNumber(result.CurTitanHp),
                            NumHelper::WholeNumber(max)));
  Child<Label>("Rect_Grade/Item1/Value")->SetText(result.ScoreRank);
  Child<Label>("Rect_Grade/Item2/Value")->SetText(NumHelper::WholeNumber(result.Damage));
  // RareFrame1 is not named and stays null, which TitanCard::Show skips.
  TitanCard{.Ordinary = Child<Image>("Rect_TitanInfo/Icon/Image_Ordinary"),
            .Rare = Child<Image>("Rect_TitanInfo/Icon/Image_Rare"),
            .Glow = Child<Image>("Rect_TitanInfo/Icon/Effect"),
            .RareFrame2 = Child<Image>("Rect_TitanInfo/Icon/Frame2"),
            .Label = Child<Image>("Rect_TitanInfo/Icon/Label")}
      .Show(result.TitanId, NeedUnload());
  ShowTitanBody(Child<Image>("Rect_TitanInfo/Icon/ModelPrent"), result.TitanId, NeedUnload());
  // Any state other than defeated or escaped leaves the status line empty.
  Child<Label>("Rect_TitanInfo/Status")
      ->SetText(result.State == kTitanDefeated  ? Tr("titan_defeated_desc_001")
                : result.State == kTitanEscaped ? Tr("titan_escaped_desc_001")
                                                : "");
  Child<Label>("Rect_Award/Title/Text")
      ->SetText(fmt::format(
          "{} - {}",
          Tr(IsRewarded() ? "ui_tips_title_titan_results" : "titan_hunt_results_desc_004"),
          result.ReducedLevel()));
  // The tip has one text for a rewarded defeat and one for everything else. Hiding the button for
  // a defeat without reward leaves the escaped titan as the only case that gets the second text.
  Child("Rect_Award/Title/Image")->SetActive(result.State == kTitanEscaped || IsRewarded());
  // Without drop information an empty message is passed on, so Reveal is still called and the null
  // is not dereferenced.
  Reveal(result.DropInfo ? *result.DropInfo : msg::DDropInfo());
  const bool harpoons = AllianceModel::AllianceBossShowHarpoonHit();
  allianceHarpoonHit->SetActive(harpoons);
  // The harpoon counts are filled in only when the group is shown; a hidden group keeps whatever
  // it had.
  if (harpoons) {
    allianceHarpoonHit->SetData(result.HarpoonNumConfig, result.HarpoonAttackNum, 0.5F, -1.4F);
  }
  top_list_->Refresh();
}

void Window_AllianceTitanHuntResultsScript::OnAwardTipClick() const {
  HOTFIX(this);
  LogDebug("OnAwardTipClick");
  TipManager::ShowBigCommonTip(
      Tr("ui_tips_title_titan_results"),
      Tr(IsRewarded() ? "ui_tips_content_titan_results_002" : "ui_tips_content_titan_results_001"),
      kAwardTipAt / kCanvasUnitsPerWorldUnit);
}

void Window_AllianceTitanHuntResultsScript::HideWindow() {
  // The method is static, so there is no instance to hand to the hot fix.
  HOTFIX(nullptr);
  WindowMemoryManager::HideWindow(WindowType::Window_AllianceTitanHuntResults);
}

void Window_AllianceTitanHuntResultsScript::OnBack() {
  HOTFIX(this);
  // The back action closes the window just as the confirm button does.
  HideWindow();
}
