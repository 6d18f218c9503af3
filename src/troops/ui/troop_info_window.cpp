/*
 * Fills a pop-up for one troop from its table row, level and grade, and redraws it as a whole when
 * the model reports a change to that troop. OnData checks and keeps the parameter and subscribes
 * to the updates; the drawing follows in OnOpen, or at once if the window is already open. Drawing
 * starts in initUI, which looks up the evolution row first, because the bonus blocks read it, and
 * then shows one of three blocks: trainer, legend or ordinary. The helpers hide their rows before
 * showing those with a value, so nothing of an earlier draw remains.
 */
#include "troops/ui/troop_info_window.h"

#include "assets/icons/icon_dictionaries.h"
#include "battle/model/team_type.h"
#include "common/element_badge.h"
#include "common/stat_colors.h"
#include "config/lookups/troop_rows.h"
#include "config/tables/conf_buff_up.h"
#include "config/tables/conf_class.h"
#include "config/tables/conf_impact.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_skill.h"
#include "config/tables/conf_troops.h"
#include "config/tables/conf_troops_evolve.h"
#include "core/application_cmd.h"
#include "core/language_manager.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "items/ui/reward_face.h"
#include "net/net.h"
#include "protocol/troops.pb.h"
#include "script/hot_fix.h"
#include "troops/model/troop_bonuses.h"
#include "troops/model/troop_model.h"
#include "ui/framework/tip_manager.h"
#include "util/num_helper.h"

namespace {

using enum OpenTroopInfoType;

constexpr int kLegendStar = 5;
constexpr float kPanelHeight = 754;
constexpr float kPanelHeightWithSkill = 1100;
constexpr Vec2 kTipAbove{0, 0.7F};
constexpr float kTipPivot = 0.5F;
constexpr Vec2 kBalanceTipPlace{-229, 63};
constexpr int kTalentRows = 3;  // Classes' attack, defence and health.

// Reads the first id alone. An empty list and an id without a row both give null, so callers need
// a single test.
const ConfImpact* FirstImpact(const std::vector<int>& impacts) {
  if (impacts.empty()) return nullptr;
  const Ptr<const ConfImpact> impact = ConfImpact::Get(impacts.front());
  return impact ? &*impact : nullptr;
}

// The legend block groups its rows in two columns.
std::string LegendRow(int stat) {
  // Stats 1, 2, 3 and 6 are in column 1 and the others in column 2: stat 6 gives
  // "Rect_LengendTroopProperty1/Rect_Buff6", stat 4 gives "Rect_LengendTroopProperty2/Rect_Buff4".
  const bool first_column = stat <= 3 || stat == 6;
  return fmt::format("Rect_LengendTroopProperty{}/Rect_Buff{}", first_column ? 1 : 2, stat);
}

std::string NormalRow(int stat) { return fmt::format("Rect_TroopProperty/Rect_Buff{}", stat); }

// Rows 1 to kTalentRows hold the class bonuses, and row kTalentRows + 1, the fourth, holds the
// talent skill.
std::string TalentRow(int row) { return fmt::format("HorizontalLayoutGroup/Rect_Buff{}", row); }

}  // namespace

void Window_TroopInfoScript::OnInit() {
  HOTFIX(this);
  UseScaleBackEffect();
  CloseOnClick("GameButton_BlackBg");
  CloseOnClick("TroopContent/GameButton_Close");
  OnClick("TroopContent/GameButton_Lock", [this] { SendLock(false); });
  OnClick("TroopContent/GameButton_UnLock", [this] { SendLock(true); });
  // Both blocks are wired whichever one is shown later, so redraws have to change visibility and
  // text but never the handlers.
  for (int stat = 1; stat <= kTroopStats; ++stat) {
    for (const std::string& row : {NormalRow(stat), LegendRow(stat)}) {
      const Ref<Node> button = Child(row);
      OnClick(button, [this, stat, button] { ShowStatTip(stat, button); });
    }
  }
  for (int row = 1; row <= kTalentRows; ++row) {
    const Ref<Node> button = Child(TalentRow(row));
    // A class row borrows the tip of the stat with the same number, so row 2 explains itself as
    // stat 2 does.
    OnClick(button, [this, row, button] { ShowStatTip(row, button); });
  }
  // The fourth row is wired apart, as its tip comes from the troop's talent skill and not from
  // kTroopStatLooks.
  OnClick(Child(TalentRow(kTalentRows + 1)), &Window_TroopInfoScript::onHandleTalentSkill);
  // The two class icons exist twice, once in each holder that ShowClasses paints. The four share
  // one tip and differ only in where it opens.
  for (const char* icon : {"Rect_Talent/Image_Talent1", "Rect_Talent/Image_Talent2",
                           "Rect_LengendTroopProperty3/Image_Bg/Image_Talent1",
                           "Rect_LengendTroopProperty3/Image_Bg/Image_Talent2"}) {
    const Ref<Node> button = Child(icon);
    OnClick(button, [this, button] { onHandleClass(button); });
  }
  OnClick("TroopContent/Image_BalanceIcon", [] {
    TipManager::ShowBigCommonTip(Tr("raids_balance_match_popup"),
                                 Tr("raids_balance_match_popup_explain"), kBalanceTipPlace);
  });
  OnClick("Image_Evolution", [this] {
    TipManager::ShowCommonTip(Tr("UI_troop_Evolve_004"), Tr("UI_troop_Evolve_005"),
                              Child("Image_Evolution")->WorldPosition() + kTipAbove, kTipPivot);
  });
}

void Window_TroopInfoScript::OnData() {
  HOTFIX(this);
  const Param& given = DataAs<Param>();
  // The drawing code uses ConfTroops without testing it, so a troop lacking its row is refused
  // here, before any member changes.
  if (!given.TroopData || !given.TroopData->ConfTroops) {
    throw std::invalid_argument("The troop window needs a troop that has a table row");
  }
  param = given;
  troopData = param.TroopData;
  On(TroopModel::Instance().OnUpdate, &Window_TroopInfoScript::refreshUI);
  // A window that is not open yet is left for OnOpen to draw.
  if (IsOpen()) initUI();
}

void Window_TroopInfoScript::OnOpen() {
  HOTFIX(this);
  initUI();
}

void Window_TroopInfoScript::OnClose() {
  HOTFIX(this);
  // With no troop held, refreshUI returns at its first test if an update still arrives after
  // closing.
  troopData = nullptr;
  Notify(ApplicationCMD::CLOSE_SUMMON_CHECK);
  OnCloseClearRes();
}

// Only the troop of that id: an update of another troop leaves this one as it is.
void Window_TroopInfoScript::refreshUI(const TroopPtr& data) {
  HOTFIX(this, data);
  // Matching is by ID, so an update carried by a different object is still recognised, and that
  // object then replaces the one held.
  if (!troopData || data->ID != troopData->ID) return;
  troopData = data;
  initUI();
}

int Window_TroopInfoScript::EvolutionLevel() const {
  HOTFIX_RETURN(this);
  // A troop of GradeLevel 1 whose row has a maxEvolveLevel of 5 gives 5 when opened from a summon
  // and 1 from anywhere else.
  return param.OpenTroopInfoType == FromSummon ? troopData->ConfTroops->maxEvolveLevel
                                               : troopData->GradeLevel;
}

void Window_TroopInfoScript::initUI() {
  HOTFIX(this);
  const ConfTroops& row = *troopData->ConfTroops;
  confTroopsEvolve = TroopEvolveRow(row, EvolutionLevel());
  ShowLockButtons();
  ShowFace();
  setTroopSkill();

  const bool is_trainer = IsTrainerTroop(row);
  // Four stars give the ordinary block and five the legend one. A trainer gets neither, whatever
  // its stars.
  const bool is_legend = row.star > 4 && !is_trainer;
  const Ref<Node> evolution = Child("Image_Evolution");
  evolution->SetActive(row.star >= kLegendStar && !is_trainer);
  Child<Label>("Image_Evolution/Text_EvolutionLevel")
      ->SetText(NumHelper::WholeNumber(EvolutionLevel()));

  Child("TroopContent/Rect_TroopTrainer")->SetActive(is_trainer);
  Child("TroopContent/Rect_TroopProperty")->SetActive(!is_trainer && !is_legend);
  Child("TroopContent/Rect_LengendTroopProperty")->SetActive(is_legend);
  // Has to come before setLegendTroopProperty: ShowClasses, called from there, turns this block on
  // again when it finds a class. A trainer or an ordinary troop leaves it hidden.
  Child("Rect_Talent")->SetActive(false);
  if (is_trainer) {
    Child<Label>("Rect_TroopTrainer/Text_TroopTrainer")->SetText(Tr("UI_Window_Troop_Trainer_Des"));
  } else if (is_legend) {
    setLegendTroopProperty();
  } else {
    setProperty();
  }
}

void Window_TroopInfoScript::ShowLockButtons() {
  HOTFIX(this);
  const OpenTroopInfoType from = param.OpenTroopInfoType;
  // The buttons stand for the present state and not for the action: a locked troop shows
  // GameButton_Lock, whose tap asks to unlock it. The pair is hidden again below for a summon, so
  // in the end only FromBag shows one of them.
  const bool offers_lock = from == FromBag || from == FromSummon;
  Child("TroopContent/GameButton_Lock")->SetActive(offers_lock && troopData->IsLock);
  Child("TroopContent/GameButton_UnLock")->SetActive(offers_lock && !troopData->IsLock);
  if (from == FromSummon) {
    Child("TroopContent/GameButton_Lock")->SetActive(false);
    Child("TroopContent/GameButton_UnLock")->SetActive(false);
  }
  Child("TroopContent/SummonInfoObj")->SetActive(from == FromSummon);
}

void Window_TroopInfoScript::ShowFace() {
  HOTFIX(this);
  const ConfTroops& row = *troopData->ConfTroops;
  RecordUnloadAssetsTable* loaded = &NeedUnload();
  // Without a relation row the frame keeps the picture it had.
  if (const auto element = ConfRelation::Get(row.relation)) {
    SetIcon(Child<Image>("TroopContent/Image_Bg/Image_Fram"), IconType::TroopsIcon,
            element->troopFrameImage, loaded);
  }
  SetIcon(Child<Image>("TroopContent/Image_TroopsIcon"), IconType::TroopsIcon, row.card, loaded);
  Child<Label>("TroopContent/Text_Name")->SetText(Tr(row.name));

  const bool is_trainer = IsTrainerTroop(row);
  const Ref<Image> type_icon = Child<Image>("Image_Professional");
  type_icon->GetNode().SetActive(!is_trainer);
  if (!is_trainer) SetElementBadge(type_icon, row.relation, row.bagTypeIcon, loaded);
  Child<Label>("TroopContent/Text_Level")
      ->SetText(is_trainer ? Tr("UI_Window_HeroLevelUp_13")
                           : Tr("UI_Window_EditTeamScript_15", troopData->Level));
  Child("TroopContent/Image_BalanceIcon")->SetActive(TeamType::IsBalance(param.CurteamID));

  std::vector<Ref<Node>> stars;
  for (const Ref<Node>& star : Child("TroopContent/Rect_Stars")->Children()) stars.push_back(star);
  ShowStars(stars, row.star);
}

void Window_TroopInfoScript::setTroopSkill() {
  HOTFIX(this);
  const Ref<Node> block = Child("TroopContent/TroopSkillContent");
  const Ref<Node> panel = Child("TroopContent");
  // Starting from the hidden block and the low panel lets the return below leave a consistent
  // window. The panel grows from 754 to 1100 only once the skill has been filled in.
  block->SetActive(false);
  panel->SetHeight(kPanelHeight);

  const ConfTroops& row = *troopData->ConfTroops;
  const auto skill = row.star >= kLegendStar ? ConfSkill::Get(row.skillID) : nullptr;
  const ConfImpact* impact = skill ? FirstImpact(skill->impactEnemy) : nullptr;
  const int grade = EvolutionLevel();
  // The grade is the index into the rates: six rates serve grades 0 to 5, and at grade 6 the block
  // stays hidden instead of reading past the end.
  if (!impact || grade < 0 || grade >= std::ssize(impact->rate)) return;

  const int value = impact->rate[grade];
  SetIcon(Child<Image>("TroopSkillContent/Image_SkillIcon"), IconType::Buff, skill->icon,
          &NeedUnload());
  Child<Label>("TroopSkillContent/Text_SkillName")->SetText(Tr(skill->name));
  Child<Label>("TroopSkillContent/Text_SkillInfo")->SetText(Tr(skill->des, value, value));
  const Ref<Label> state = Child<Label>("TroopSkillContent/Text_SkillState");
  // Reaching unlockLevel is enough: with an unlockLevel of 30, level 29 is locked and level 30 is
  // active. A locked skill is still shown, with the level it needs.
  const bool is_locked = troopData->Level < row.unlockLevel;
  state->SetText(is_locked ? Tr("UI_troop_level_skill", row.unlockLevel)
                           : Tr("vip_shop_active_time_txt"));
  state->SetTint(is_locked ? StatColors::kIdle : StatColors::kGain);
  block->SetActive(true);
  panel->SetHeight(kPanelHeightWithSkill);
}

// Shows one row and writes its value. It never hides a row, so callers hide them all beforehand.
void Window_TroopInfoScript::ShowStat(std::string_view row, int value) {
  HOTFIX(this, row, value);
  const Ref<Node> node = Child(row);
  node->SetActive(true);
  Child<Label>(std::string(row) + "/Text")->SetText(Tr("UI_Window_EditTeamScript_16", value));
}

void Window_TroopInfoScript::setProperty() {
  HOTFIX(this);
  const auto stats =
      TroopStats(*troopData->ConfTroops, troopData->ID, troopData->Level, confTroopsEvolve);
  for (int stat = 1; stat <= kTroopStats; ++stat) {
    Child(NormalRow(stat))->SetActive(false);
    // Stats count from 1 and the list from 0, so stat 1 is stats[0]. A stat of zero leaves its row
    // hidden.
    if (stats[stat - 1] != 0) ShowStat(NormalRow(stat), stats[stat - 1]);
  }
}

void Window_TroopInfoScript::setLegendTroopProperty() {
  HOTFIX(this);
  for (int stat = 1; stat <= kTroopStats; ++stat) Child(LegendRow(stat))->SetActive(false);
  for (int row = 1; row <= kTalentRows + 1; ++row) Child(TalentRow(row))->SetActive(false);

  const auto buffs = TroopBonusRow(*troopData->ConfTroops, troopData->Level);
  if (buffs) {
    for (int stat = 1; stat <= kTroopStats; ++stat) {
      // The table's bonus alone decides whether the row appears. With 10 from the table and 3 from
      // the evolution the row reads 13; with 0 and 3 it stays hidden.
      if (BuffColumn(*buffs, stat) == 0) continue;
      ShowStat(LegendRow(stat), BuffColumn(*buffs, stat) + EvolveBonus(confTroopsEvolve, stat));
    }
    for (int row = 1; row <= kTalentRows; ++row) {
      // The class bonuses are numbered on from the stats, so row 1 is read at kTroopStats + 1. The
      // evolution adds nothing to them.
      const int value = BuffColumn(*buffs, kTroopStats + row);
      if (value != 0) ShowStat(TalentRow(row), value);
    }
  }
  // The skill and the classes come from the troop's own row, so they are drawn even when there is
  // no bonus row.
  ShowTalentSkill();
  ShowClasses();
}

void Window_TroopInfoScript::ShowTalentSkill() {
  HOTFIX(this);
  const ConfTroops& row = *troopData->ConfTroops;
  const auto skill = row.talentSkill != 0 ? ConfSkill::Get(row.talentSkill) : nullptr;
  const ConfImpact* impact = skill ? FirstImpact(skill->impactFriend) : nullptr;
  // The caller has already hidden this row, so returning leaves it out. It needs an icon and a
  // data1 above zero.
  if (!impact || impact->buffIcon.empty() || impact->data1 <= 0) return;
  const std::string name = TalentRow(kTalentRows + 1);
  ShowStat(name, impact->data1);
  SetIcon(Child<Image>(name + "/Image"), IconType::Buff, impact->buffIcon, &NeedUnload());
}

void Window_TroopInfoScript::ShowClasses() {
  HOTFIX(this);
  const ConfTroops& row = *troopData->ConfTroops;
  // Paints one class into both holders. A class of 0, or one without a row, hides its icons, and a
  // single class found is enough to show Rect_Talent.
  const auto show = [&](int hero_class, int index) {
    const auto found = hero_class != 0 ? ConfClass::Get(hero_class) : nullptr;
    for (const std::string holder : {"Rect_Talent", "Rect_LengendTroopProperty3/Image_Bg"}) {
      const Ref<Image> icon = Child<Image>(fmt::format("{}/Image_Talent{}", holder, index));
      icon->GetNode().SetActive(static_cast<bool>(found));
      if (found) SetIcon(icon, IconType::Talent, found->icon, &NeedUnload());
    }
    if (found) Child("Rect_Talent")->SetActive(true);
  };
  show(row.mainHeroClass, 1);
  show(row.minorHeroClass, 2);
}

void Window_TroopInfoScript::ShowStatTip(int stat, Ref<Node> button) {
  HOTFIX(this, stat, button);
  // Stats count from 1 and the looks from 0. A number outside the table makes at() throw.
  const TroopStatLook& look = kTroopStatLooks.at(stat - 1);
  TipManager::ShowCommonTip(Tr(look.tip_title), Tr(look.tip_text),
                            button->WorldPosition() + kTipAbove, kTipPivot);
}

void Window_TroopInfoScript::onHandleClass(Ref<Node> icon) {
  HOTFIX(this, icon);
  const ConfTroops& row = *troopData->ConfTroops;
  // The text names both classes, so a troop with just one shows its icon but gets no tip.
  if (row.mainHeroClass == 0 || row.minorHeroClass == 0) return;
  if (!ConfClass::Get(row.mainHeroClass) || !ConfClass::Get(row.minorHeroClass)) return;
  TipManager::ShowCommonTip(
      Tr("legend_troop_class_title"),
      Tr("legend_troop_class_info", Tr(row.mainHeroClassName), Tr(row.minorHeroClassName)),
      icon->WorldPosition() + kTipAbove, kTipPivot);
}

void Window_TroopInfoScript::onHandleTalentSkill() {
  HOTFIX(this);
  const auto skill = ConfSkill::Get(troopData->ConfTroops->talentSkill);
  if (!skill) return;
  TipManager::ShowCommonTip(Tr(skill->name), Tr(skill->des),
                            Child(TalentRow(kTalentRows + 1))->WorldPosition() + kTipAbove,
                            kTipPivot);
}

// The new state comes back as an update of the troop, which redraws the window.
void Window_TroopInfoScript::SendLock(bool locked) {
  HOTFIX(this, locked);
  msg::CSTroopLock request;
  // The request carries the wanted state and not a toggle, so a second tap before the redraw asks
  // for the same thing again.
  request.setTargetId(troopData->ID);
  request.setLocked(locked);
  Net::Send(request, true);
}
