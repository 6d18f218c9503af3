/*
 * Shows what a troop has become, on backgrounds tinted for its element. The base class takes the
 * troop before and after, paints the backdrop on opening and then calls initUI, which each result
 * window fills in its own way: the evolution compares two grades, the conversion lists the
 * bonuses, classes and skill the troop has now. Closing is left to closeUI, which also opens the
 * window that comes next. The backdrop functions stand outside the class and work on any view with
 * the same layers.
 */
#include "troops/ui/troop_growth_result_window.h"

#include "assets/icons/icon_dictionaries.h"
#include "common/stat_colors.h"
#include "config/lookups/troop_rows.h"
#include "config/tables/conf_class.h"
#include "config/tables/conf_impact.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_skill.h"
#include "config/tables/conf_troops.h"
#include "core/language_manager.h"
#include "core/sound_manager.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "script/hot_fix.h"
#include "troops/model/troop_bonuses.h"
#include "troops/model/troop_growth.h"
#include "troops/model/troop_model.h"
#include "troops/model/troop_selection.h"
#include "troops/ui/troop_evolution_rows.h"
#include "util/text_util.h"

namespace {

constexpr int kMainTheme = 2001;
constexpr int kLegendStar = 5;
constexpr int kCardLayers = 5;
constexpr int kTalentRows = 3;
// Opacities written as parts of 255: 80 comes to about 0.31, and 100 below to about 0.39.
constexpr float kFrameAlpha = 80 / 255.0F;
constexpr float kBackAlpha = 100 / 255.0F;
constexpr char kStats[] = "Rect_TroopInfo/Image_Bg/Image_Attribute/Rect_LengendTroopProperty/";

// Where the conversion result shows each of the seven bonuses.
std::string StatText(int stat) {
  // Bonuses 1, 2, 3 and 6 sit in the first block, 4, 5 and 7 in the second. So 6 leads to
  // Rect_Buff6 in block 1 and 7 to Rect_Buff7 in block 2.
  const bool first_block = stat <= 3 || stat == 6;
  return fmt::format("{}Rect_LengendTroopProperty{}/Rect_Buff{}", kStats, first_block ? 1 : 2,
                     stat);
}

// Rows 1 to 3 hold bonuses of the level; the row after them holds the talent skill's.
std::string TalentRow(int row) {
  return fmt::format("{}Rect_LengendTroopProperty3/Image_Bg/HorizontalLayoutGroup/Rect_Buff{}",
                     kStats, row);
}

// Only the first impact of a skill is shown. An empty list gives null, so a caller has one test
// for both a skill without impacts and an impact without a row.
Ptr<const ConfImpact> FirstImpact(const std::vector<int>& impacts) {
  return impacts.empty() ? nullptr : ConfImpact::Get(impacts.front());
}

void ShowTroopList() {
  WindowManager::ShowWindow(
      WindowType::Window_TroopList,
      TroopListParam{TroopListFromType::LevelUp, TroopSelection::Instance().list.IsShowConvert});
}

}  // namespace

// A colour that does not read as one leaves the layer white.
void PaintTroopBackdrop(UIView& view, const TroopData& troop) {
  // The troop must have a table row, as it is read unchecked. An element without a row turns both
  // colours white.
  const auto element = ConfRelation::Get(troop.ConfTroops->relation);
  const Color frame = element ? TextUtil::GetColorFromHtml(element->cardFrameColor) : kWhite;
  const Color back = element ? TextUtil::GetColorFromHtml(element->cardBgColor) : kWhite;
  if (const Ref<Node> divider = view.FindChild("Image_Bg2")) divider->Get<Image>()->SetTint(frame);
  view.Child<Image>("Image_Bg22")->SetTint(frame.WithAlpha(kFrameAlpha));
  view.Child<Image>("Image_Bg1")->SetTint(back);
  view.Child<Image>("Image_Bg12")->SetTint(back.WithAlpha(kBackAlpha));
}

void PaintTroopResultBackdrop(UIView& view, const TroopData& troop, bool fifth_always) {
  const ConfTroops& kind = *troop.ConfTroops;
  PaintTroopBackdrop(view, troop);
  for (int layer = 1; layer <= kCardLayers; ++layer) {
    const Ref<Image> art = view.Child<Image>(fmt::format("Image_TroopIcon{}", layer));
    SetIcon(art, IconType::TroopsIcon, kind.card, &view.NeedUnload());
    // Only the fifth layer is switched; the other four keep the state they have in the view. With
    // `fifth_always` false, a troop of four stars hides it and one of five shows it.
    if (layer == kCardLayers) art->GetNode().SetActive(fifth_always || troop.Star > 4);
  }
}

void TroopGrowthResultWindow::OnInit() {
  HOTFIX(this);
  OnClick("Rect_TroopInfo/GameButton_OK", &TroopGrowthResultWindow::closeUI);
}

void TroopGrowthResultWindow::OnData() {
  HOTFIX(this);
  const Param& given = DataAs<Param>();
  // Tested before param is written, so a refused call leaves the earlier troops in place. The
  // drawing methods then read the troop and its table row without a check.
  if (!given.NewTroopData || !given.NewTroopData->ConfTroops) {
    throw std::invalid_argument("The result needs the troop as it has become");
  }
  param = given;
  // Without the troop as it was, nothing is shown as gained.
  if (!param.OldTroopData) param.OldTroopData = param.NewTroopData;
  // Data that reaches an open window would otherwise not be drawn, as OnOpen runs by itself only
  // on opening.
  if (IsOpen()) OnOpen();
}

void TroopGrowthResultWindow::OnOpen() {
  HOTFIX(this);
  PaintTroopResultBackdrop(*this, *param.NewTroopData, fifth_always_);
  initUI();
}

void TroopGrowthResultWindow::OnClose() {
  HOTFIX(this);
  SoundManager::Instance().PlayMusic(kMainTheme);
  OnCloseClearRes();
}

void TroopGrowthResultWindow::SetText(std::string_view label, const std::string& text) const {
  HOTFIX(this, label, text);
  Child<Label>(label)->SetText(text);
}

void TroopGrowthResultWindow::ShowClasses(const std::string& holder, const ConfTroops& kind) {
  HOTFIX(this, holder, kind);
  // The number matches the icon's name: 1 for the main class, 2 for the minor. A class of 0 stands
  // for none and is not looked up.
  for (const auto& [index, hero_class] :
       {std::pair(1, kind.mainHeroClass), std::pair(2, kind.minorHeroClass)}) {
    const auto found = hero_class != 0 ? ConfClass::Get(hero_class) : nullptr;
    const Ref<Image> icon = Child<Image>(fmt::format("{}/Image_Talent{}", holder, index));
    icon->GetNode().SetActive(static_cast<bool>(found));
    if (found) SetIcon(icon, IconType::Talent, found->icon, &NeedUnload());
  }
}

void Window_TroopEvolutionResult::initUI() {
  HOTFIX(this);
  const TroopData& grown = *param.NewTroopData;
  // Equal to the new grade when no earlier troop was given, so the gains below come out as 0.
  const int from = param.OldTroopData->GradeLevel;
  const int to = grown.GradeLevel;
  // The level's bonuses are taken from the grown troop for both grades, so the gain shown is the
  // grade's alone.
  ShowEvolutionBuffRows(Child("Rect_TroopInfo/Image_Bg/Image_Attribute/Rect_TroopProperty"), grown,
                        from, to);
  ShowEvolutionSkill(*Child("Rect_TroopInfo/Image_Bg/Image_TroopSkill/Rect_TroopSkill"), grown,
                     from, to);
  // Goes by the star in the table, while the card art in the backdrop goes by the troop's own
  // Star.
  const bool legend = grown.ConfTroops->star >= kLegendStar;
  Child("Rect_Talent")->SetActive(legend);
  if (legend) ShowClasses("Rect_Talent", *grown.ConfTroops);
  SetText("Rect_TroopInfo/Image_Bg/Image_TroopGradeBefore/Text_TroopEvolutionLevel",
          std::to_string(from));
  SetText("Rect_TroopInfo/Image_Bg/Image_TroopGradeAfter/Text_TroopEvolutionLevel",
          std::to_string(to));
}

// On to the next grade with no troops chosen, or back to the list after the last.
void Window_TroopEvolutionResult::closeUI() {
  HOTFIX(this);
  Close();
  const TroopPtr& grown = param.NewTroopData;
  // With a last grade of 5, a troop now at 4 goes on to the evolution window and one at 5 goes
  // back to the list.
  if (grown->GradeLevel >= grown->ConfTroops->maxEvolveLevel) return ShowTroopList();
  // The model's troop is preferred, as it may be newer than the one this result was given; that
  // one serves only if the model does not have it.
  const TroopPtr stored = TroopModel::Instance().Find(grown->ID);
  WindowManager::ShowWindow(WindowType::Window_TroopEvolution, TroopParam{stored ? stored : grown});
}

void Window_TroopConvertResult::initUI() {
  HOTFIX(this);
  const TroopData& troop = *param.NewTroopData;
  const std::vector<Ref<Node>> stars = Child("Rect_Stars")->Children();
  // Nodes count from 0, so a Star of 5 lights nodes 0 to 4 and hides any after them.
  for (int n = 0; n < std::ssize(stars); ++n) stars[n]->SetActive(n < troop.Star);
  setAddTroopProperty();
  setTroopSkill();
}

// Every text is set anew, so nothing of an earlier troop stays; a row of nothing is hidden.
void Window_TroopConvertResult::setAddTroopProperty() {
  HOTFIX(this);
  const TroopData& troop = *param.NewTroopData;
  const ConfTroops& kind = *troop.ConfTroops;
  const auto stats = TroopStats(kind, troop.ID, troop.Level, CurrentEvolveRow(troop));
  // Bonuses are named from 1 but stored from 0, hence the `stat - 1` below. A bonus of 0 hides its
  // row.
  for (int stat = 1; stat <= kTroopStats; ++stat) {
    Child(StatText(stat))->SetActive(stats[stat - 1] != 0);
    SetText(StatText(stat) + "/Text", Tr("UI_Window_EditTeamScript_16", stats[stat - 1]));
  }
  for (int row = 1; row <= kTalentRows; ++row) {
    // These columns follow those of the stats in the level's row: with seven stats, rows 1 to 3
    // read columns 8 to 10. Without a level row the value is 0, which hides the row.
    const int value = troop.ConfBuffUp ? BuffColumn(*troop.ConfBuffUp, kTroopStats + row) : 0;
    Child(TalentRow(row))->SetActive(value != 0);
    SetText(TalentRow(row) + "/Text", Tr("UI_Window_EditTeamScript_16", value));
  }
  const auto talent = kind.talentSkill != 0 ? ConfSkill::Get(kind.talentSkill) : nullptr;
  // The talent is read from the impacts on friends, whereas setTroopSkill reads those on enemies.
  const auto impact = talent ? FirstImpact(talent->impactFriend) : nullptr;
  // The row needs both a value of at least 1 and an icon; a value of 0, or an empty icon name,
  // hides it.
  const bool has_talent = impact && impact->data1 >= 1 && !impact->buffIcon.empty();
  const std::string talent_row = TalentRow(kTalentRows + 1);
  Child(talent_row)->SetActive(has_talent);
  if (has_talent) {
    SetText(talent_row + "/Text", Tr("UI_Window_EditTeamScript_16", impact->data1));
    SetIcon(Child<Image>(talent_row + "/Image"), IconType::Buff, impact->buffIcon, &NeedUnload());
  }
  ShowClasses(std::string(kStats) + "Rect_LengendTroopProperty3/Image_Bg", kind);
  ShowClasses("Rect_Talent", kind);
}

void Window_TroopConvertResult::setTroopSkill() {
  HOTFIX(this);
  const TroopData& troop = *param.NewTroopData;
  const ConfTroops& kind = *troop.ConfTroops;
  const auto skill = kind.skillID != 0 ? ConfSkill::Get(kind.skillID) : nullptr;
  const auto impact = skill ? FirstImpact(skill->impactEnemy) : nullptr;
  const int grade = troop.GradeLevel;
  // The grade is the index into the rates, so grade 0 reads the first one. A grade past the end
  // hides the block, and the return below keeps it from being read.
  const bool shown = impact && grade >= 0 && grade < std::ssize(impact->rate);
  const Ref<Node> block = Child("Rect_TroopInfo/Image_Bg/Rect_SkillInfo");
  block->SetActive(shown);
  if (!shown) return;
  const int value = impact->rate[grade];
  SetIcon(Child<Image>("Rect_SkillInfo/Image_SkillIcon"), IconType::Buff, skill->icon,
          &NeedUnload());
  // The skill counts as unlocked from the unlock level itself: if that is 30, a troop at 29 gets
  // the idle colour and one at 30 the raised one.
  const Color tint = troop.Level < kind.unlockLevel ? StatColors::kIdle : StatColors::kRaised;
  const Ref<Label> name = Child<Label>("Rect_SkillInfo/Text_SkillName");
  name->SetText(Tr(skill->name));
  name->SetTint(tint);
  const Ref<Label> info = Child<Label>("Rect_SkillInfo/Text_SkillInfo");
  info->SetText(Tr(skill->des, value, value));
  info->SetTint(tint);
}

void Window_TroopConvertResult::closeUI() {
  HOTFIX(this);
  Close();
  // Unlike the evolution's result, this returns to the list in every case, and in its conversion
  // form.
  WindowManager::ShowWindow(
      WindowType::Window_TroopList,
      TroopListParam{TroopListFromType::Convert, TroopSelection::Instance().list.IsShowConvert});
}

// Going back takes the same way out as the OK button, so the next window opens in either case.
void TroopGrowthResultWindow::OnBack() {
  HOTFIX(this);
  closeUI();
}
