#include "artifacts/ui/artifact_evolve_window.h"

#include "artifacts/model/artifact_model.h"
#include "artifacts/model/artifact_sort.h"
#include "artifacts/ui/artifact_cards.h"
#include "artifacts/ui/artifact_lines.h"
#include "assets/icons/icon_dictionaries.h"
#include "common/stat_colors.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_artifacts_evolve.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "engine/controls/slider.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "net/net.h"
#include "player/model/player_model.h"
#include "protocol/artifacts.pb.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace {

constexpr char kOreSprite[] = "icon_resource_ore";
constexpr Vec2 kOreTipOffset{0, -0.7F};
constexpr int kSkillLines = 4;
constexpr int kMostCells = 35;

}  // namespace

void Window_ArtifactEvolveScript::OnInit() {
  Bind(list_, "ScrollViewLoop_List");
  list_->OnUpdateItem =
      Handle<void(int, Ref<Node>)>(&Window_ArtifactEvolveScript::UpdateScrollViewItem);
  OnClick("Rect_Top/GameButton_Token", [this] {
    TipManager::ShowCommonTip(Tr("ui_tips_title_Ores"), Tr("ui_tips_content_tips_ore"),
                              Child("Rect_Top/GameButton_Token")->WorldPosition() + kOreTipOffset,
                              0.5F);
  });
  CloseOnClick("Rect_Top/GameButton_Close");
  OnClick("GameButton_Evolve", &Window_ArtifactEvolveScript::StartUpgrade);
}

void Window_ArtifactEvolveScript::OnData() {
  const Param& given = DataAs<Param>();
  if (!given.ArtifactData) throw std::invalid_argument("The evolution window needs an artifact");
  m_CurArtifactData = given.ArtifactData;
  m_ArtifactDataDict = std::make_shared<std::map<int, ArtifactPtr>>();
  m_HaveToken = PlayerModel::Instance().Ore();
  UpdateData();
}

void Window_ArtifactEvolveScript::UpdateData() {
  m_ConfArtifacts = m_CurArtifactData->ConfArtifacts;
  m_ConfArtifactsEvolve = m_CurArtifactData->ConfArtifactsEvolve;
  m_AllArtifactDatas = SortEvolveCandidates(
      ArtifactModel::Instance().GetArtifactDatas(m_CurArtifactData->Id), m_CurArtifactData->Sn);
}

void Window_ArtifactEvolveScript::OnOpen() {
  Listen(ApplicationCMD::REFRESH_TOKEN, &Window_ArtifactEvolveScript::SetToken);
  Listen<Payload>(ApplicationCMD::SCEquipmentUpdate, [this](const Payload&) {
    UpdateData();
    UpdateScrollView();
  });
  Listen<msg::SCEquipmentUpgrade>(ApplicationCMD::SCEquipmentUpgrade,
                                  &Window_ArtifactEvolveScript::OnUpgrade);
  Listen<msg::SCEquipmentLock>(ApplicationCMD::SCEquipmentLock,
                               &Window_ArtifactEvolveScript::OnLock);
  for (const char* icon : {"Rect_Top/GameButton_Token/Image_Token", "Rect_Cost/Image_Cost"}) {
    SetIcon(Child<Image>(icon), IconType::Token, kOreSprite, &NeedUnload());
  }
  SetToken();
  Child<ArtifactItem1Script>("Rect_Info/ArtifactItem1")->SetData(m_CurArtifactData, false);
  SetSkills();
  SetProperty();
  UpdateScrollView();
}

void Window_ArtifactEvolveScript::OnClose() { OnCloseClearRes(); }

void Window_ArtifactEvolveScript::SetToken() {
  Child<Label>("Rect_Top/GameButton_Token/Text_TokenNum")
      ->SetText(PlayerModel::Instance().GetTokText("Ore"));
  Child<Slider>("Rect_Top/GameButton_Token/Slider_Token")->SetValue(0);
}

void Window_ArtifactEvolveScript::SetSkills() {
  const std::vector<int>& skills = m_CurArtifactData->SkillIds;
  for (int line = 1; line <= kSkillLines; ++line) {
    const auto item = Child<ArtifactEvolveSkillItem2Script>(Format("Rect_Skills/Item{0}", line));
    item->GetNode().SetActive(false);
    if (line > std::ssize(skills)) continue;
    item->SetData(line, ArtifactEvolveSkillItem2Script::kPreview, m_CurArtifactData,
                  m_ConfArtifacts, skills[line - 1]);
  }
}

int Window_ArtifactEvolveScript::Cost() const {
  const int each = m_ConfArtifactsEvolve ? m_ConfArtifactsEvolve->needAetherOres : 0;
  return each * static_cast<int>(m_ArtifactDataDict->size());
}

void Window_ArtifactEvolveScript::SetProperty() {
  m_IsHaveInhale = false;
  const auto button = Child<GameButton>("GameButton_Evolve");
  if (!m_ConfArtifacts || !m_ConfArtifactsEvolve) return button->SetButtonEnable(false);
  m_IsHaveInhale = std::ranges::any_of(*m_ArtifactDataDict,
                                       [](const auto& entry) { return entry.second->Rank >= 1; });
  m_IsMaxRank = m_CurArtifactData->Rank > kHighestRank;
  m_MaxSelectedNum = m_ConfArtifactsEvolve->artifactsCost;
  const int chosen = static_cast<int>(m_ArtifactDataDict->size());
  Child<Label>("Text_SelectNum")->SetText(Format("{0}/{1}", chosen, m_MaxSelectedNum));
  Child<Label>("Rect_SortList/Text")
      ->SetText(Tr("Artifact_Evolve_Panel_title_2", chosen, m_ConfArtifactsEvolve->artifactsCost));
  const int64_t cost = Cost();
  const Ref<Label> cost_label = Child<Label>("Rect_Cost/Text_Cost");
  cost_label->SetText(Format("{0}", cost));
  cost_label->SetTint(cost == 0 ? kWhite : m_HaveToken >= cost ? StatColors::kRaised : kShortOfOre);
  button->SetButtonEnable(chosen >= m_MaxSelectedNum);
}

void Window_ArtifactEvolveScript::UpdateScrollView() {
  list_->MaxCount = static_cast<int>(m_AllArtifactDatas.size());
  while (list_->Content()->ChildCount() < std::min(list_->MaxCount, kMostCells)) {
    ArtifactItem2Script::GetArtifactItem2(list_->Content());
  }
  list_->InitScrollView(list_->UpIndex() * list_->GroupSize, true, false);
}

void Window_ArtifactEvolveScript::UpdateScrollViewItem(int index, Ref<Node> cell) {
  cell->SetActive(index < std::ssize(m_AllArtifactDatas));
  if (!cell->IsActive()) return;
  const ArtifactPtr& artifact = m_AllArtifactDatas[index];
  const Ref<ArtifactItem2Script> card = cell->Require<ArtifactItem2Script>();
  card->SetData(artifact, ArtifactState::AS_Evolve, artifact->Sn == m_CurArtifactData->Sn, true, 0,
                {this, &Window_ArtifactEvolveScript::ClickArtifact});
  card->SetLightActive(m_ArtifactDataDict->contains(artifact->Id));
}

void Window_ArtifactEvolveScript::ClickArtifact(const ArtifactPtr& artifact) {
  if (m_ArtifactDataDict->erase(artifact->Id) == 0) {
    if (m_IsMaxRank) {
      TipManager::ShowErrorTip("UI_Window_HeroLevelUp_15");
    } else if (std::ssize(*m_ArtifactDataDict) < m_MaxSelectedNum) {
      (*m_ArtifactDataDict)[artifact->Id] = artifact;
    } else {
      TipManager::ShowErrorTip(Tr("artifact_evolve_total_select_txt", m_MaxSelectedNum), 0, false);
    }
  }
  list_->RefreshList();
  SetProperty();
}

void Window_ArtifactEvolveScript::StartUpgrade() {
  checks_.Arm();
  SendEquipmentUpgrade();
}

void Window_ArtifactEvolveScript::SendEquipmentUpgrade() {
  if (checks_.Ask(m_IsHaveInhale, "level_up_high_rarity_artifact_desc_002", *m_ArtifactDataDict,
                  {this, &Window_ArtifactEvolveScript::SendEquipmentUpgrade})) {
    return;
  }
  if (!m_ConfArtifactsEvolve || m_ArtifactDataDict->empty()) return;
  m_OldArtifactData = std::make_shared<ArtifactData>();
  m_OldArtifactData->SetArtifactData(*m_CurArtifactData);
  if (m_HaveToken < Cost()) return ShowShortOfOre();
  msg::CSEquipmentUpgrade request;
  request.setTargetId(m_CurArtifactData->Id);
  for (const auto& [id, artifact] : *m_ArtifactDataDict) request.addUseIds(id);
  Net::Send(request, true);
}

void Window_ArtifactEvolveScript::OnUpgrade(const msg::SCEquipmentUpgrade& reply) {
  const auto grown_record = reply.getUpgradeEquip();
  if (!reply.getResult() || !grown_record || !m_OldArtifactData) return;
  m_CurArtifactData = std::make_shared<ArtifactData>();
  m_CurArtifactData->SetArtifactData(*grown_record);
  ArtifactList consumed;
  for (const auto& [id, artifact] : *m_ArtifactDataDict) consumed.push_back(artifact);
  // The result is told of nothing consumed: the selection is emptied before it opens.
  m_ArtifactDataDict->clear();
  ShowGrowth(m_CurArtifactData, consumed,
             {Owner::Forever(),
              [old = m_OldArtifactData, grown = m_CurArtifactData, used = m_ArtifactDataDict] {
                WindowManager::ShowWindow(WindowType::Window_ArtifactEvolveResult,
                                          ArtifactGrowthResultParam{old, grown, used});
              }});
  Close();
}

void Window_ArtifactEvolveScript::OnLock(const msg::SCEquipmentLock& reply) {
  if (!reply.getResult() || !reply.getLocked()) return;
  if (m_ArtifactDataDict->erase(reply.getTargetId()) == 0) return;
  list_->RefreshList();
  SetProperty();
}
