/*
 * Runs the part of a growth window that does not depend on the kind of growth: the ore display,
 * the grid of candidates and the selection, a map from artifact id to record. TakeTarget must come
 * before OnOpen, which draws the target it stored. The grid calls FillCell for a cell, and
 * FillCell leaves the content to the derived window and adds the light from the selection.
 * Whatever changes the selection goes on to RefreshChoice, so that the lights and the derived
 * window's preview stay in step with it.
 */
#include "artifacts/ui/artifact_feed_window.h"

#include "artifacts/model/artifact_model.h"
#include "artifacts/ui/artifact_cards.h"
#include "assets/icons/icon_dictionaries.h"
#include "common/stat_colors.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/controls/slider.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "player/model/player_model.h"
#include "protocol/artifacts.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace {

constexpr char kOreSprite[] = "icon_resource_ore";
constexpr Vec2 kOreTipOffset{0, -0.7F};
constexpr int kMostCells = 35;

}  // namespace

void ArtifactFeedWindow::OnInit() {
  HOTFIX(this);
  Bind(list_, "ScrollViewLoop_List");
  list_->OnUpdateItem = Handle<void(int, Ref<Node>)>(&ArtifactFeedWindow::FillCell);
  OnClick("Rect_Top/GameButton_Token", [this] {
    TipManager::ShowCommonTip(Tr("ui_tips_title_Ores"), Tr("ui_tips_content_tips_ore"),
                              Child("Rect_Top/GameButton_Token")->WorldPosition() + kOreTipOffset,
                              0.5F);
  });
  CloseOnClick("Rect_Top/GameButton_Close");
}

void ArtifactFeedWindow::TakeTarget(const ArtifactPtr& target) {
  HOTFIX(this, target);
  // Checked before anything is stored, so a null target leaves the former target and selection as
  // they were.
  if (!target) throw std::invalid_argument("The window needs an artifact to grow");
  m_CurArtifactData = target;
  m_ArtifactDataDict = std::make_shared<Selection>();
  // Read before UpdateData; ShowCost weighs prices against this figure.
  m_HaveToken = PlayerModel::Instance().Ore();
  UpdateData();
}

void ArtifactFeedWindow::OnOpen() {
  HOTFIX(this);
  Listen(ApplicationCMD::REFRESH_TOKEN, &ArtifactFeedWindow::SetToken);
  // The target is refilled in place, so the record shown stays the one in the collection.
  Listen<Payload>(ApplicationCMD::SCEquipmentUpdate, [this](const Payload&) {
    // The candidates are fetched and sorted anew, then the grid is set up again from the row that
    // was on top, so the player keeps the place in the list.
    UpdateData();
    UpdateScrollView(TopIndex());
  });
  Listen<msg::SCEquipmentLock>(ApplicationCMD::SCEquipmentLock, &ArtifactFeedWindow::OnLock);
  for (const char* icon : {"Rect_Top/GameButton_Token/Image_Token", "Rect_Cost/Image_Cost"}) {
    SetIcon(Child<Image>(icon), IconType::Token, kOreSprite, &NeedUnload());
  }
  SetToken();
  Child<ArtifactItem1Script>("Rect_Info/ArtifactItem1")->SetData(m_CurArtifactData, false);
}

void ArtifactFeedWindow::OnClose() {
  HOTFIX(this);
  OnCloseClearRes();
}

void ArtifactFeedWindow::SetToken() {
  HOTFIX(this);
  Child<Label>("Rect_Top/GameButton_Token/Text_TokenNum")
      ->SetText(PlayerModel::Instance().GetTokText("Ore"));
  Child<Slider>("Rect_Top/GameButton_Token/Slider_Token")->SetValue(0);
}

void ArtifactFeedWindow::UpdateScrollView(int start_index) {
  HOTFIX(this, start_index);
  list_->MaxCount = static_cast<int>(m_AllArtifactDatas.size());
  // Cells are only ever added, up to the smaller of the candidate count and kMostCells: 100
  // candidates get 35 cells, and 12 get 12. Cells left from a longer list remain, which is why
  // FillCell can hide one.
  while (list_->Content()->ChildCount() < std::min(list_->MaxCount, kMostCells)) {
    ArtifactItem2Script::GetArtifactItem2(list_->Content());
  }
  list_->InitScrollView(start_index, true, false);
}

int ArtifactFeedWindow::TopIndex() const {
  HOTFIX_RETURN(this);
  // Turns a row into an index: with five cards to a row, row 3 starts at candidate 15.
  return list_->UpIndex() * list_->GroupSize;
}

void ArtifactFeedWindow::FillCell(int index, Ref<Node> cell) {
  HOTFIX(this, index, cell);
  // An index past the end hides the cell and stops here, before the list is read with it.
  cell->SetActive(index < std::ssize(m_AllArtifactDatas));
  if (!cell->IsActive()) return;
  const Ref<ArtifactItem2Script> card = cell->Require<ArtifactItem2Script>();
  UpdateScrollViewItem(index, *card);
  card->SetLightActive(m_ArtifactDataDict->contains(m_AllArtifactDatas[index]->Id));
}

void ArtifactFeedWindow::RefreshChoice() {
  HOTFIX(this);
  list_->RefreshList();
  SetProperty();
}

bool ArtifactFeedWindow::Unchoose(const ArtifactPtr& artifact) {
  HOTFIX_RETURN(this, artifact);
  return m_ArtifactDataDict->erase(artifact->Id) > 0;
}

ArtifactList ArtifactFeedWindow::Chosen() const {
  HOTFIX_RETURN(this);
  ArtifactList chosen;
  for (const auto& [id, artifact] : *m_ArtifactDataDict) chosen.push_back(artifact);
  return chosen;
}

void ArtifactFeedWindow::ShowCost(int64_t cost) {
  HOTFIX(this, cost);
  const Ref<Label> label = Child<Label>("Rect_Cost/Text_Cost");
  label->SetText(FormatShown("{0}", cost));
  // Nothing chosen costs 0 and stays white; otherwise the color tells whether the ore suffices,
  // and having exactly the price counts as enough.
  label->SetTint(cost == 0 ? kWhite : m_HaveToken >= cost ? StatColors::kRaised : kShortOfOre);
}

// Locking a chosen artifact elsewhere takes it out of the choice.
void ArtifactFeedWindow::OnLock(const msg::SCEquipmentLock& reply) {
  HOTFIX(this, reply);
  // Only a successful lock matters. An unlock, a failure or an artifact that was not chosen leaves
  // the selection alone and saves the redraw.
  if (!reply.getResult() || !reply.getLocked()) return;
  if (m_ArtifactDataDict->erase(reply.getTargetId()) == 0) return;
  RefreshChoice();
}

int64_t ArtifactFeedWindow::Cost(int each) const {
  HOTFIX_RETURN(this, each);
  // Widened before multiplying, so a high price times many artifacts does not overflow an int.
  // Three chosen at 200 each cost 600.
  return int64_t{each} * std::ssize(*m_ArtifactDataDict);
}
