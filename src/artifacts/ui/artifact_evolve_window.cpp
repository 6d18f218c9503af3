/*
 * Lets the player choose copies of an artifact and sends them off to raise its rank. OnData hands
 * the target to the base window, whose TakeTarget calls UpdateData for the table rows and the
 * candidates; OnOpen relies on all of that being there. Each click on a card changes the shared
 * selection and redraws the count, the price and the button. The button leads through the spending
 * questions to the request, and a successful reply plays the growth, queues the result window and
 * closes this one.
 */
#include "artifacts/ui/artifact_evolve_window.h"

#include "artifacts/model/artifact_model.h"
#include "artifacts/model/artifact_sort.h"
#include "artifacts/ui/artifact_cards.h"
#include "artifacts/ui/artifact_lines.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_artifacts_evolve.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/text/label.h"
#include "hotupdate/script.h"
#include "net/net.h"
#include "protocol/artifacts.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"

namespace {

constexpr int kSkillLines = 4;

}  // namespace

void Window_ArtifactEvolveScript::OnInit() {
  HOTFIX(this);
  ArtifactFeedWindow::OnInit();
  OnClick("GameButton_Evolve", &Window_ArtifactEvolveScript::StartUpgrade);
  InitData();
}

void Window_ArtifactEvolveScript::InitData() { HOTFIX(this); }

void Window_ArtifactEvolveScript::OnData() {
  HOTFIX(this);
  TakeTarget(DataAs<Param>().ArtifactData);
}

void Window_ArtifactEvolveScript::UpdateData() {
  HOTFIX(this);
  m_ConfArtifacts = m_CurArtifactData->ConfArtifacts;
  m_ConfArtifactsEvolve = m_CurArtifactData->ConfArtifactsEvolve;
  m_AllArtifactDatas = SortEvolveCandidates(
      ArtifactModel::Instance().GetArtifactDatas(m_CurArtifactData->Id), m_CurArtifactData->Sn);
}

void Window_ArtifactEvolveScript::OnOpen() {
  HOTFIX(this);
  ArtifactFeedWindow::OnOpen();
  Listen<msg::SCEquipmentUpgrade>(ApplicationCMD::SCEquipmentUpgrade,
                                  &Window_ArtifactEvolveScript::OnUpgrade);
  SetSkills();
  SetProperty();
  UpdateScrollView(TopIndex());
}

void Window_ArtifactEvolveScript::SetSkills() {
  HOTFIX(this);
  const std::vector<int>& skills = m_CurArtifactData->SkillIds;
  for (int line = 1; line <= kSkillLines; ++line) {
    const auto item = Child<ArtifactEvolveSkillItem2Script>(Format("Rect_Skills/Item{0}", line));
    // Each row is hidden before it is considered, so rows beyond the skill list stay out of sight:
    // with three skills, rows 1 to 3 take skills[0] to skills[2] and row 4 is skipped.
    item->GetNode().SetActive(false);
    if (line > std::ssize(skills)) continue;
    item->SetData(line, ArtifactEvolveSkillItem2Script::kPreview, m_CurArtifactData,
                  m_ConfArtifacts, skills[line - 1]);
  }
}

int64_t Window_ArtifactEvolveScript::Cost() const {
  HOTFIX_RETURN(this);
  // This Cost hides the base overload that takes a price, hence the qualified call. Without an
  // evolution row the price is zero.
  return ArtifactFeedWindow::Cost(m_ConfArtifactsEvolve ? m_ConfArtifactsEvolve->needAetherOres
                                                        : 0);
}

void Window_ArtifactEvolveScript::SetProperty() {
  HOTFIX(this);
  m_IsHaveInhale = false;
  const auto button = Child<GameButton>("GameButton_Evolve");
  // Without both rows there is no step to pay for, so the button is disabled and the counts below,
  // which read the evolution row, are skipped.
  if (!m_ConfArtifacts || !m_ConfArtifactsEvolve) return button->SetButtonEnable(false);
  // One chosen copy of rank 1 or higher is enough to make the first spending question come up.
  m_IsHaveInhale = std::ranges::any_of(*m_ArtifactDataDict,
                                       [](const auto& entry) { return entry.second->Rank >= 1; });
  m_IsMaxRank = m_CurArtifactData->Rank > kHighestRank;
  m_MaxSelectedNum = m_ConfArtifactsEvolve->artifactsCost;
  const int chosen = static_cast<int>(m_ArtifactDataDict->size());
  Child<Label>("Text_SelectNum")->SetText(FormatShown("{0}/{1}", chosen, m_MaxSelectedNum));
  Child<Label>("Rect_SortList/Text")
      ->SetText(Tr("Artifact_Evolve_Panel_title_2", chosen, m_ConfArtifactsEvolve->artifactsCost));
  ShowCost(Cost());
  // ClickArtifact refuses copies beyond the maximum and the button waits for it, so together they
  // demand the exact number: with a cost of 2, one copy reads 1/2 and is disabled, two enable it,
  // and a third is turned away.
  button->SetButtonEnable(chosen >= m_MaxSelectedNum);
}

void Window_ArtifactEvolveScript::UpdateScrollViewItem(int index, ArtifactItem2Script& card) {
  HOTFIX(this, index, card);
  const ArtifactPtr& artifact = m_AllArtifactDatas[index];
  card.SetData(artifact, ArtifactState::AS_Evolve, artifact->Sn == m_CurArtifactData->Sn, true, 0,
               {this, &Window_ArtifactEvolveScript::ClickArtifact});
}

void Window_ArtifactEvolveScript::ClickArtifact(const ArtifactPtr& artifact) {
  HOTFIX(this, artifact);
  // A click on a chosen card takes it out, and that works even at the highest rank or with a full
  // selection; the limits below apply only to adding.
  if (!Unchoose(artifact)) {
    if (m_IsMaxRank) {
      TipManager::ShowErrorTip("UI_Window_HeroLevelUp_15");
    } else if (std::ssize(*m_ArtifactDataDict) < m_MaxSelectedNum) {
      (*m_ArtifactDataDict)[artifact->Id] = artifact;
    } else {
      TipManager::ShowErrorTip(Tr("artifact_evolve_total_select_txt", m_MaxSelectedNum), 0, false);
    }
  }
  RefreshChoice();
}

void Window_ArtifactEvolveScript::StartUpgrade() {
  HOTFIX(this);
  // Arming belongs to the press alone. A yes re-enters SendEquipmentUpgrade instead of this
  // method, because arming again would bring the first question back each time.
  checks_.Arm();
  SendEquipmentUpgrade();
}

void Window_ArtifactEvolveScript::SendEquipmentUpgrade() {
  HOTFIX(this);
  if (checks_.Ask(m_IsHaveInhale, "level_up_high_rarity_artifact_desc_002", *m_ArtifactDataDict,
                  {this, &Window_ArtifactEvolveScript::SendEquipmentUpgrade})) {
    return;
  }
  if (!m_ConfArtifactsEvolve || m_ArtifactDataDict->empty()) return;
  // A copy of the values, not another pointer to the record: the collection refills its records in
  // place, so the result window would otherwise have no old power to compare with.
  m_OldArtifactData = std::make_shared<ArtifactData>();
  m_OldArtifactData->SetArtifactData(*m_CurArtifactData);
  if (m_HaveToken < Cost()) return ShowShortOfOre();
  msg::CSEquipmentUpgrade request;
  request.setTargetId(m_CurArtifactData->Id);
  for (const auto& [id, artifact] : *m_ArtifactDataDict) request.addUseIds(id);
  Net::Send(request, true);
}

void Window_ArtifactEvolveScript::OnUpgrade(const msg::SCEquipmentUpgrade& reply) {
  HOTFIX(this, reply);
  const auto grown_record = reply.getUpgradeEquip();
  if (!reply.getResult() || !grown_record || !m_OldArtifactData) return;
  m_CurArtifactData = std::make_shared<ArtifactData>();
  m_CurArtifactData->SetArtifactData(*grown_record);
  // The list has to be taken before the selection is cleared, since the growth animation still
  // shows what was consumed.
  const ArtifactList consumed = Chosen();
  // The result is told of nothing consumed: the selection is emptied before it opens.
  m_ArtifactDataDict->clear();
  // The callback captures the records themselves and not this window, which closes right after and
  // so is not there to ask when the animation ends.
  ShowGrowth(m_CurArtifactData, consumed,
             {Owner::Forever(),
              [old = m_OldArtifactData, grown = m_CurArtifactData, used = m_ArtifactDataDict] {
                WindowManager::ShowWindow(WindowType::Window_ArtifactEvolveResult,
                                          ArtifactGrowthResultParam{old, grown, used});
              }});
  Close();
}
