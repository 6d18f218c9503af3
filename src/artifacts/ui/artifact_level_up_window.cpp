/*
 * Lets the player choose artifacts to feed to another one and previews the outcome before sending
 * it. UpdateData takes the candidates and the config rows for m_CurArtifactData; ClickArtifact
 * changes m_ArtifactDataDict, the choice from which SetProperty draws its preview and
 * SendEquipmentLevelUp builds its request. SetProperty also leaves m_IsMaxLevel for ClickArtifact
 * and m_IsHaveInhale for the confirmations. A successful reply in OnLevelUp closes the window and
 * leads to the result window.
 */
#include "artifacts/ui/artifact_level_up_window.h"

#include "artifacts/model/artifact_growth.h"
#include "artifacts/model/artifact_model.h"
#include "artifacts/model/artifact_sort.h"
#include "artifacts/ui/artifact_cards.h"
#include "artifacts/ui/artifact_growth_dialogs.h"
#include "artifacts/ui/artifact_lines.h"
#include "assets/icons/icon_dictionaries.h"
#include "common/common_util.h"
#include "common/stat_colors.h"
#include "config/lookups/artifact_rows.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_artifacts_up_level.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/controls/slider.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "hotupdate/script.h"
#include "net/net.h"
#include "player/model/player_model.h"
#include "protocol/artifacts.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/bars/slider_progress_script.h"
#include "ui/widgets/buttons/game_button.h"
#include "ui/widgets/lists/scroll_view_loop.h"

namespace {

constexpr int kStars = 5;

constexpr std::pair<ArtifactSortType, const char*> kSortButtons[] = {
    {ArtifactSortType::Power, "GameButton_SortByPower"},
    {ArtifactSortType::Element, "GameButton_SortByElement"},
    {ArtifactSortType::Name, "GameButton_SortByName"},
};

// "GameButton_SortByName" gives "GameButton_SortByNameOr", the twin that is shown for the current
// order.
std::string Highlighted(std::string button) { return button.append("Or"); }

}  // namespace

void Window_ArtifactLevelUpScript::OnInit() {
  HOTFIX(this);
  ArtifactFeedWindow::OnInit();
  OnClick("GameButton_LevelUp", &Window_ArtifactLevelUpScript::StartLevelUp);
  OnClick("GameButton_SortSelect", &Window_ArtifactLevelUpScript::ShowSortMenu);
  OnClick("Rect_Sort", [this] { Child("Rect_Sort")->SetActive(false); });
  for (const auto& [type, button] : kSortButtons) {
    const auto sort = [this, type] {
      SetArtifactDatas(type);
      UpdateScrollView();
    };
    OnClick(button, sort);
    OnClick(Highlighted(button), sort);
  }
}

void Window_ArtifactLevelUpScript::OnData() {
  HOTFIX(this);
  TakeTarget(DataAs<Param>().ArtifactData);
}

// Needs m_CurArtifactData to be set. The two config pointers are treated as possibly null by the
// methods that use them: no stars, no levels gained and a rate of zero for the cost.
void Window_ArtifactLevelUpScript::UpdateData() {
  HOTFIX(this);
  m_ConfArtifacts = m_CurArtifactData->ConfArtifacts;
  m_ConfArtifactsUpLevel = m_CurArtifactData->ConfArtifactsUpLevel;
  m_AllArtifactDatas = ArtifactModel::Instance().GetArtifactDatas(m_CurArtifactData->Id);
  SetArtifactDatas(CommonUtil::GetArtifactSortType(kSortKey));
}

void Window_ArtifactLevelUpScript::SetArtifactDatas(ArtifactSortType type) {
  HOTFIX(this, type);
  m_AllArtifactDatas = SortArtifacts(std::move(m_AllArtifactDatas), type);
  m_ArtifactSortType = type;
  CommonUtil::SetArtifactSortType(kSortKey, type);
}

void Window_ArtifactLevelUpScript::OnOpen() {
  HOTFIX(this);
  // While this is true SetProperty counts no experience and plays no bar animation, so the window
  // opens on the artifact's present figures. It has to be false again before the first tap, or the
  // choice would not count.
  m_IsFirstOpen = true;
  ArtifactFeedWindow::OnOpen();
  Listen<msg::SCEquipmentLevelUp>(ApplicationCMD::SCEquipmentLevelUp,
                                  &Window_ArtifactLevelUpScript::OnLevelUp);
  Child("Rect_Sort")->SetActive(false);
  // A star value of 3 shows images 1 to 3 and hides 4 and 5; without a config row all five are
  // hidden.
  for (int star = 1; star <= kStars; ++star) {
    Child(Format("Rect_Info/Rect_Stars/Image_Star{0}", star))
        ->SetActive(m_ConfArtifacts && star <= m_ConfArtifacts->star);
  }
  SetPower();
  SetProperty();
  Child<SliderProgressScript>("Rect_ExpBar")->Init();
  UpdateScrollView();
  m_IsFirstOpen = false;
}

void Window_ArtifactLevelUpScript::SetPower() { HOTFIX(this); }

int64_t Window_ArtifactLevelUpScript::Cost() const {
  HOTFIX_RETURN(this);
  return ArtifactFeedWindow::Cost(m_ConfArtifactsUpLevel ? m_ConfArtifactsUpLevel->cardIron : 0);
}

// Previews the choice: the chosen artifacts become experience, WalkLevels turns that into levels,
// and the labels show the present figures with that gain.
void Window_ArtifactLevelUpScript::SetProperty() {
  HOTFIX(this);
  // Found afresh each time, so that taking back the last valuable material also drops the need to
  // confirm it.
  m_IsHaveInhale = false;
  int exp = 0;
  LevelGain gain;
  const bool has_rows = m_ConfArtifacts && m_ConfArtifactsUpLevel;
  if (has_rows) {
    if (!m_IsFirstOpen) {
      exp = SupplyExp(Chosen(), m_ConfArtifacts->relation);
      for (const auto& [id, artifact] : *m_ArtifactDataDict) {
        m_IsHaveInhale = m_IsHaveInhale || IsValuableMaterial(*artifact);
      }
    }
    gain = WalkLevels(*m_CurArtifactData, exp);
    gain.levels = std::min(gain.levels, m_ConfArtifacts->maxLevel);
    // m_IsMaxLevel describes the level that the choice would reach, not the present one, and keeps
    // its former value if that level has no row.
    if (ArtifactLevelRow(m_ConfArtifacts->star, m_CurArtifactData->Level + gain.levels)) {
      m_IsMaxLevel = gain.is_top;
    }
  }
  const int levels = gain.levels;
  const Color tint = levels >= 1 ? StatColors::kRaised : kWhite;
  const auto show_gain = [&](const char* label, int value) {
    Child(label)->SetActive(value > 0);
    if (value > 0) Child<Label>(label)->SetText(Tr("UI_Window_HeroLevelUp_12", value));
  };
  show_gain("Text_AddLevel", levels);
  show_gain("Text_AddExp", exp);
  const int added_power = m_ConfArtifacts ? PowerGain(*m_ConfArtifacts, m_CurArtifactData->Level,
                                                      m_CurArtifactData->Rank, levels)
                                          : 0;
  show_gain("Text_AddPower", added_power);
  const Ref<Label> power = Child<Label>("Rect_Numbers/Power/Text_Power");
  power->SetText(FormatShown("{0}", m_CurArtifactData->Power() + added_power));
  power->SetTint(tint);
  const Ref<Label> level = Child<Label>("Rect_Numbers/Level/Text_Level");
  level->SetTint(tint);
  // With a gain only the tint is set here and the old text stays; PlayNewAnim receives the present
  // level and the levels gained.
  if (levels <= 0) level->SetText(FormatShown("{0}", m_CurArtifactData->Level));

  if (has_rows) {
    const int requirement = m_ConfArtifactsUpLevel->upgradeExp;
    const auto bar = Child<SliderProgressScript>("Rect_ExpBar");
    // The bar is set directly only while no level is gained: 40 of 160 stands at 0.25, and the top
    // level is shown full. A requirement of zero is not divided by.
    if (m_IsMaxLevel && levels == 0) {
      bar->Slider->SetValue(1);
      bar->Text_Slider->SetText(Tr("UI_Window_HeroLevelUp_13"));
    } else if (levels == 0 && requirement > 0) {
      bar->Slider->SetValue(static_cast<float>(m_CurArtifactData->Exp) /
                            static_cast<float>(requirement));
      bar->Text_Slider->SetText(FormatShown("{0}/{1}", m_CurArtifactData->Exp, requirement));
    }
    if (!m_IsFirstOpen) {
      bar->PlayNewAnim(levels, m_CurArtifactData->Exp, requirement, gain.remainder,
                       gain.end_requirement, m_CurArtifactData->Level, gain.consumed, m_IsMaxLevel);
    }
  }
  Child<Label>("Rect_Numbers/Rank/Text_Rank")->SetText(FormatShown("{0}", m_CurArtifactData->Rank));
  Child<Label>("Text_SelectNum")
      ->SetText(FormatShown("{0}/{1}", m_ArtifactDataDict->size(), m_MaxSelectedNum));

  const int64_t cost = Cost();
  const Ref<Label> cost_label = Child<Label>("Rect_Cost/Text_Cost");
  cost_label->SetText(FormatShown("{0}", cost));
  // White for no cost, the raised tint when the ore suffices, the shortage tint otherwise. The
  // button below does not depend on it, as SendEquipmentLevelUp checks the ore itself.
  cost_label->SetTint(cost == 0 ? kWhite : m_HaveToken >= cost ? StatColors::kRaised : kShortOfOre);
  Child<GameButton>("GameButton_LevelUp")->SetButtonEnable(exp > 0);
  SetPropertyInfo(levels);
}

void Window_ArtifactLevelUpScript::SetPropertyInfo(int addLevel) {
  HOTFIX(this, addLevel);
  const Ref<Node> rows = Child("Rect_Property");
  // Without this each new preview would add its lines below the former ones.
  rows->DestroyChildren();
  if (!m_ConfArtifacts) return;
  AddArtifactFigureLines(rows, *m_ConfArtifacts, m_CurArtifactData->Level, addLevel);
}

void Window_ArtifactLevelUpScript::UpdateScrollView() {
  HOTFIX(this);
  Child("Rect_Sort")->SetActive(false);
  // The first fill starts at the top; later ones keep the present position, so sorting does not
  // throw the player back.
  ArtifactFeedWindow::UpdateScrollView(m_IsInit ? 0 : TopIndex());
  m_IsInit = false;
}

void Window_ArtifactLevelUpScript::UpdateScrollViewItem(int index, ArtifactItem2Script& card) {
  HOTFIX(this, index, card);
  card.SetData(m_AllArtifactDatas[index], ArtifactState::AS_LevelUp, false, true, 0,
               {this, &Window_ArtifactLevelUpScript::ClickArtifact});
}

void Window_ArtifactLevelUpScript::ClickArtifact(const ArtifactPtr& artifact) {
  HOTFIX(this, artifact);
  // Taking back comes first, so a chosen artifact can be removed even when the top level or the
  // limit is reached. Those two cases stop only additions, and they return before RefreshChoice
  // because the choice is unchanged.
  if (!Unchoose(artifact)) {
    if (m_IsMaxLevel) return TipManager::ShowErrorTip("UI_Window_HeroLevelUp_15");
    if (std::ssize(*m_ArtifactDataDict) >= m_MaxSelectedNum) {
      return TipManager::ShowErrorTip("select_artifact_max_desc_001", 0, true);
    }
    (*m_ArtifactDataDict)[artifact->Id] = artifact;
  }
  RefreshChoice();
}

void Window_ArtifactLevelUpScript::ShowSortMenu() {
  HOTFIX(this);
  for (const auto& [type, button] : kSortButtons) {
    Child(button)->SetActive(type != m_ArtifactSortType);
    Child(Highlighted(button))->SetActive(type == m_ArtifactSortType);
  }
  Child("Rect_Sort")->SetActive(true);
}

// Arms the checks once per press. The confirmations call back SendEquipmentLevelUp and not this
// method, so the checks are not armed again on the way.
void Window_ArtifactLevelUpScript::StartLevelUp() {
  HOTFIX(this);
  checks_.Arm();
  SendEquipmentLevelUp();
}

void Window_ArtifactLevelUpScript::SendEquipmentLevelUp() {
  HOTFIX(this);
  if (checks_.Ask(m_IsHaveInhale, "level_up_high_rarity_artifact_desc_001", *m_ArtifactDataDict,
                  {this, &Window_ArtifactLevelUpScript::SendEquipmentLevelUp})) {
    return;
  }
  if (!m_ConfArtifactsUpLevel || m_ArtifactDataDict->empty()) return;
  // The state before feeding is recorded in an object of its own, since the result window works
  // out the gain from the old artifact. OnLevelUp ignores a reply when none was recorded.
  m_OldArtifactData = std::make_shared<ArtifactData>();
  m_OldArtifactData->SetArtifactData(*m_CurArtifactData);
  if (m_HaveToken < Cost()) return ShowShortOfOre();
  msg::CSEquipmentLevelUp request;
  request.setTargetId(m_CurArtifactData->Id);
  for (const auto& [id, artifact] : *m_ArtifactDataDict) request.addUseIds(id);
  Net::Send(request, true);
}

void Window_ArtifactLevelUpScript::OnLevelUp(const msg::SCEquipmentLevelUp& reply) {
  HOTFIX(this, reply);
  const auto grown_record = reply.getUpgradeEquip();
  // A refused reply, or one without the grown artifact, leaves the window open with its choice.
  if (!reply.getResult() || !grown_record || !m_OldArtifactData) return;
  const auto grown = std::make_shared<ArtifactData>();
  grown->SetArtifactData(*grown_record);
  // The callback does not need this window: it is owned by Owner::Forever() and captures its data
  // rather than this, so the result window can still open after Close() below.
  ShowGrowth(grown, Chosen(),
             {Owner::Forever(), [old = m_OldArtifactData, grown, used = m_ArtifactDataDict] {
                WindowManager::ShowWindow(WindowType::Window_ArtifactLevelUpResult,
                                          ArtifactGrowthResultParam{old, grown, used});
              }});
  Close();
}
