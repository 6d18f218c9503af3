/*
 * Shows one artifact in full, with its picture, stars, figures, skills and the buttons that fit
 * the way it was opened. OnInit wires the buttons and the skill list once; OnData checks and
 * stores the parameter, and Redraw paints from what is stored, either on opening or at once when
 * new data reaches an open window. While it is open, replies about levels and evolutions come in
 * through OnGrown, which swaps the record and redraws. Lock replies touch only the lock buttons.
 * The growth buttons close this window and hand its artifact to the next.
 */
#include "artifacts/ui/artifact_info_window.h"

#include "artifacts/model/artifact_model.h"
#include "artifacts/ui/artifact_lines.h"
#include "artifacts/ui/artifact_picture.h"
#include "assets/icons/icon_dictionaries.h"
#include "battle/model/battle_utils.h"
#include "battle/model/team_type.h"
#include "common/common_util.h"
#include "config/lookups/artifact_rows.h"
#include "config/tables/conf_artifacts.h"
#include "config/tables/conf_artifacts_up_level.h"
#include "config/tables/conf_relation.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/controls/slider.h"
#include "engine/controls/virtual_list.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "heroes/model/hero_model.h"
#include "net/net.h"
#include "protocol/artifacts.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/text_util.h"

namespace {

constexpr float kCreateSkillLinesWithin = 300;
constexpr int kStars = 5;
constexpr Vec2 kBalanceTipPlace{-229, 63};

// One button that explains a figure: its node path, the text keys of the tip's title and body, and
// how far beneath the button the tip appears.
struct FigureTip {
  const char* button;
  const char* title;
  const char* text;
  float lowered;  // In world units, below the button.
};

constexpr FigureTip kFigureTips[] = {
    {"Rect_Content/GameButton_Power", "ui_tips_title_Power", "ui_tips_artifact_content_Power",
     0.8F},
    {"Rect_Content/Rect_Stars/GameButton_Stars", "ui_tips_title_Rarity",
     "ui_tips_artifact_content_Rarity", 0.7F},
    {"Rect_Figures/GameButton_Level", "UI_Window_HeroInfoScript_01",
     "ui_tips_content_artifact_Level", 0.5F},
    {"Rect_Figures/GameButton_Attack", "ui_tips_title_Attack", "ui_tips_content_Attack", 0.5F},
    {"Rect_Figures/GameButton_Defence", "ui_tips_title_Defense", "ui_tips_content_Defense", 0.5F},
    {"Rect_Figures/GameButton_Hp", "ui_tips_title_Health", "ui_tips_content_Health", 0.5F},
    {"Rect_Content/GameButton_Rank", "UI_Artifact_Panel_Evolution_txt",
     "ui_tips_content_artifact_Ascension", 0.6F},
};

std::string Number(int value) { return FormatShown("{0}", value); }

}  // namespace

void Window_ArtifactInfoScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  Bind(skills_, "Rect_Content/SkillList");
  Bind(picture_, "Rect_Content/Image_Picture");
  skills_->SetSettings(CommonUtil::GetSuperListViewInitParam(kCreateSkillLinesWithin));
  // The callback reads the members each time a line is filled, so a refresh after OnGrown shows
  // the new record without binding again. Indices start at 0 and the line numbers passed on at 1.
  skills_->Init<ArtifactEvolveSkillItem1Script>(
      0, "Item", {this, [this](ArtifactEvolveSkillItem1Script& line, int index) {
                    line.SetData(index + 1, m_ArtifactData, m_ArtifactData->ConfArtifacts,
                                 m_SkillIds.at(index));
                  }});
  // The button names tell the present state, not the action: GameButton_Lock is visible while the
  // artifact is locked, so pressing it asks to unlock, and GameButton_UnLock asks to lock.
  OnClick("Rect_Top/GameButton_Lock", [this] { SendLock(false); });
  OnClick("Rect_Top/GameButton_UnLock", [this] { SendLock(true); });
  OnClick("Rect_Top/GameButton_Close", &Window_ArtifactInfoScript::closeUI);
  BindTips();
  OnClick("GameButton_Buttons/GameButton_LevelUp",
          [this] { OpenGrowth(WindowType::Window_ArtifactLevelUp); });
  OnClick("GameButton_Buttons/GameButton_Evolve",
          [this] { OpenGrowth(WindowType::Window_ArtifactEvolve); });
  OnClick("GameButton_Buttons/GameButton_OK", [this] {
    // The callback is optional, and the window closes either way, after the callback has run.
    if (param.OKClick) param.OKClick();
    closeUI();
  });
  OnClick("GameButton_Buttons/GameButton_OKAll", [this] {
    if (param.OKAllClick) param.OKAllClick();
    closeUI();
  });
  OnClick("Rect_Content/Image_BalanceIcon", [] {
    TipManager::ShowBigCommonTip(Tr("raids_balance_match_popup"),
                                 Tr("raids_balance_match_popup_explain"), kBalanceTipPlace);
  });
}

void Window_ArtifactInfoScript::BindTips() {
  HOTFIX(this);
  for (const FigureTip& tip : kFigureTips) {
    OnClick(tip.button, [this, tip] {
      // The place is worked out at the click, not when the button is bound, so the tip follows
      // wherever the button is by then. The offset is negative because `lowered` counts downwards.
      TipManager::ShowCommonTip(Tr(tip.title), Tr(tip.text),
                                Child(tip.button)->WorldPosition() + Vec2{0, -tip.lowered}, 0.5F);
    });
  }
}

void Window_ArtifactInfoScript::OnData() {
  HOTFIX(this);
  const Param& given = DataAs<Param>();
  // Checked before anything is stored: the drawing code dereferences both the record and its table
  // row without asking again.
  if (!given.ArtifactData || !given.ArtifactData->ConfArtifacts) {
    throw std::invalid_argument("The artifact window needs an artifact that has a table row");
  }
  param = given;
  m_ArtifactData = param.ArtifactData;
  m_IsLock = m_ArtifactData->Locked;
  m_SkillIds.clear();
  const ConfArtifacts& row = *m_ArtifactData->ConfArtifacts;
  // The list comes from the table row's four slots, and a slot of zero or less is empty: 11, 12,
  // 0, 0 gives two lines. The order of the slots is kept, as it gives the line numbers.
  for (const int skill : {row.skill1, row.skill2, row.skill3, row.skill4}) {
    if (skill > 0) m_SkillIds.push_back(skill);
  }
  // Set after the ids are gathered, since the line callback looks up m_SkillIds by index and `at`
  // throws when the index is out of range.
  skills_->SetCount(static_cast<int>(m_SkillIds.size()));
  Child("Rect_Content/SummonInfoObj")->SetActive(param.IsFromSummon);
  // New data can reach a window that is already open, where OnOpen will not draw it; otherwise
  // drawing is left to OnOpen.
  if (IsOpen()) Redraw();
}

void Window_ArtifactInfoScript::OnOpen() {
  HOTFIX(this);
  Listen<msg::SCEquipmentLock>(ApplicationCMD::SCEquipmentLock,
                               [this](const msg::SCEquipmentLock&) { ShowLockButtons(); });
  Listen<msg::SCEquipmentLevelUp>(
      ApplicationCMD::SCEquipmentLevelUp,
      [this](const msg::SCEquipmentLevelUp& reply) { OnGrown(reply.getUpgradeEquip()); });
  Listen<msg::SCEquipmentUpgrade>(
      ApplicationCMD::SCEquipmentUpgrade,
      [this](const msg::SCEquipmentUpgrade& reply) { OnGrown(reply.getUpgradeEquip()); });
  Child("GameButton_Buttons/GameButton_OKAll")->SetActive(static_cast<bool>(param.OKAllClick));
  Redraw();
}

void Window_ArtifactInfoScript::OnClose() {
  HOTFIX(this);
  loading_picture_.End();
  OnCloseClearRes();
}

void Window_ArtifactInfoScript::OnGrown(Ptr<const msg::DEquipment> grown) {
  HOTFIX(this, grown);
  if (!grown) return;
  const auto artifact = std::make_shared<ArtifactData>();
  artifact->SetArtifactData(*grown);
  // A record without a table row is dropped before the members change, which keeps the rule from
  // OnData that the shown artifact has one.
  if (!artifact->ConfArtifacts) return;
  m_ArtifactData = artifact;
  // The parameter holds the artifact too, so both are replaced together and neither is left with
  // the old record.
  param.ArtifactData = artifact;
  m_IsLock = artifact->Locked;
  skills_->Refresh();
  Redraw();
}

void Window_ArtifactInfoScript::Redraw() {
  HOTFIX(this);
  const ArtifactData& artifact = *m_ArtifactData;
  const ConfArtifacts& row = *artifact.ConfArtifacts;
  // Without a row for the relation, the icon and the two tints stay as they were. With one,
  // relation 3 asks for the icon "3_1".
  if (const auto element = ConfRelation::Get(row.relation)) {
    SetIcon(Child<Image>("Rect_Top/Image_ElementBg/Image_Element"), IconType::BattleUIMatch,
            Format("{0}_1", row.relation), &NeedUnload());
    Child<Image>("Rect_Top/Image_ElementBg")
        ->SetTint(TextUtil::GetColorFromHtml(element->cardFrameColor));
    Child<Image>("Rect_Content/GameButton_Power")
        ->SetTint(TextUtil::GetColorFromHtml(element->heroCardTeamCostBgColor));
  }
  Child<Label>("Rect_Top/Text_Name")->SetText(artifact.Name());
  ShowArtifactPicture(picture_, m_ArtifactData, loading_picture_);
  // All five are set each time, so a redraw with fewer stars also turns some off: a row of 3 shows
  // the first three and hides the last two.
  for (int star = 1; star <= kStars; ++star) {
    Child(Format("Rect_Content/Rect_Stars/Item_Stars/Image_Star{0}", star))
        ->SetActive(star <= row.star);
  }
  // A material shows its experience note in place of the skills and the rank. The two groups are
  // switched by one flag, so exactly one of them is visible.
  const bool is_material = row.exp == 1;
  Child("Rect_Content/Image_XP")->SetActive(is_material);
  Child("Rect_Content/Text_ExpDesc")->SetActive(is_material);
  Child("Rect_Content/Text_SkillTitle")->SetActive(!is_material);
  Child("Rect_Content/SkillList")->SetActive(!is_material);
  Child("Rect_Content/GameButton_Rank")->SetActive(!is_material);
  ShowFigures();
  ShowArtifactLights(Child("Rect_Content/Rect_Effect"), HeroModel::GetEffectName(row.relation),
                     picture_->GetNode(), artifact, NeedUnload());
  ShowButtons();
}

void Window_ArtifactInfoScript::ShowFigures() {
  HOTFIX(this);
  const ArtifactData& artifact = *m_ArtifactData;
  const ConfArtifacts& row = *artifact.ConfArtifacts;
  // The level is first turned into steps for this row, and attack, defence and health are all
  // derived from that same number.
  const int steps = ArtifactLevelSteps(row, artifact.Level);
  Child<Label>("Text_Attack")->SetText(Number(BattleUtils::GetArtifactBaseAtk(row, steps)));
  Child<Label>("Text_Defence")->SetText(Number(BattleUtils::GetArtifactBaseDef(row, steps)));
  Child<Label>("Text_Hp")->SetText(Number(BattleUtils::GetArtifactBaseHp(row, steps)));
  if (const auto level = artifact.ConfArtifactsUpLevel) {
    // The top counts as reached at the highest level or when the row asks for no experience, and
    // the second test also keeps the division below from a zero divisor. At the top the bar is
    // full and the text is a fixed one; otherwise 150 of 600 fills a quarter and reads "150/600".
    const bool is_top = artifact.Level >= row.maxLevel || level->upgradeExp <= 0;
    Child<Slider>("Rect_Content/Slider_Exp")
        ->SetValue(
            is_top ? 1 : static_cast<float>(artifact.Exp) / static_cast<float>(level->upgradeExp));
    Child<Label>("Rect_Content/Slider_Exp/Text_Exp")
        ->SetText(is_top ? Tr("UI_Window_HeroLevelUp_13")
                         : FormatShown("{0}/{1}", artifact.Exp, level->upgradeExp));
  }
  Child<Label>("Rect_Content/GameButton_Power/Text_Power")->SetText(Number(artifact.Power()));
  Child<Label>("Text_Level")->SetText(Number(artifact.Level));
  Child<Label>("Text_Rank")->SetText(Number(artifact.Rank));
}

void Window_ArtifactInfoScript::ShowButtons() {
  HOTFIX(this);
  const ArtifactData& artifact = *m_ArtifactData;
  const Ref<GameButton> level_up = Child<GameButton>("GameButton_Buttons/GameButton_LevelUp");
  const Ref<GameButton> evolve = Child<GameButton>("GameButton_Buttons/GameButton_Evolve");
  const Ref<Node> ok = Child("GameButton_Buttons/GameButton_OK");
  // The growth buttons and the OK button belong to different types of opening, so they are not
  // shown together.
  level_up->GetNode().SetActive(param.ArtifactInfoType == ArtifactInfoType::AIT_Two);
  evolve->GetNode().SetActive(param.ArtifactInfoType == ArtifactInfoType::AIT_Two);
  ok->SetActive(param.ArtifactInfoType == ArtifactInfoType::AIT_One);
  level_up->SetButtonEnable(artifact.Level < artifact.ConfArtifacts->maxLevel);
  // Evolving stays possible while the rank is below the number of skills: rank 2 of 4 is enabled,
  // rank 4 of 4 is not.
  evolve->SetButtonEnable(artifact.Rank < std::ssize(artifact.SkillIds));
  ShowLockButtons();
  Child("Rect_Content/Image_BalanceIcon")->SetActive(TeamType::IsBalance(param.CurteamID));
}

void Window_ArtifactInfoScript::ShowLockButtons() {
  HOTFIX(this);
  // An artifact shown from a summon has no lock buttons, even when the opener asked for them.
  // Otherwise m_IsLock shows exactly one of the two.
  const bool shown = param.IsShowLock && !param.IsFromSummon;
  Child("Rect_Top/GameButton_Lock")->SetActive(shown && m_IsLock);
  Child("Rect_Top/GameButton_UnLock")->SetActive(shown && !m_IsLock);
}

void Window_ArtifactInfoScript::SendLock(bool locked) {
  HOTFIX(this, locked);
  m_IsLock = !m_IsLock;
  msg::CSEquipmentLock request;
  request.setTargetId(m_ArtifactData->Id);
  request.setLocked(locked);
  Net::Send(request, true);
}

void Window_ArtifactInfoScript::OpenGrowth(int window) {
  HOTFIX(this, window);
  // Asked before closing, so a refusal leaves this window open beneath the tip.
  if (!ArtifactModel::Instance().IsOpen())
    return TipManager::ShowErrorTip("bag_Artifact_Unlock_txt");
  // Held in a local pointer, so the record handed to the next window does not depend on what
  // closing does to this one.
  const ArtifactPtr artifact = m_ArtifactData;
  closeUI();
  if (window == WindowType::Window_ArtifactLevelUp) {
    WindowManager::ShowWindow(window, ArtifactLevelUpParam{artifact});
  } else {
    WindowManager::ShowWindow(window, ArtifactEvolveParam{artifact});
  }
}

// Back to the window that this one was opened from, when that asked to be remembered.
void Window_ArtifactInfoScript::closeUI() {
  HOTFIX(this);
  WindowMemoryManager::HideWindow(Id());
}
