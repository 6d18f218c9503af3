/*
 * Supplies the shared steps from which growth windows build their two panels. A window binds the
 * tips once, calls TakeHero to set hero_, and then fills the panels; nearly everything here reads
 * hero_ and its table row without testing them, so TakeHero has to succeed first. For an
 * ascension, ShowAscensionNeeds returns the preview that ShowAscension then draws. ShowNewSkill
 * also prepares skill_tip_, which the skill taps on both panels use.
 */
#include "heroes/ui/ascension/hero_comparison_window.h"

#include <stdexcept>

#include "assets/asset_resource_manager.h"
#include "assets/icons/icon_dictionaries.h"
#include "assets/loading/resource_path.h"
#include "common/icon_util.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_relation.h"
#include "config/tables/conf_skill.h"
#include "core/language_manager.h"
#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "engine/controls/slider.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "heroes/model/hero_model.h"
#include "heroes/ui/hero_display.h"
#include "player/model/player_model.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "ui/widgets/buttons/game_button.h"
#include "util/num_helper.h"
#include "util/text_util.h"

namespace {

constexpr Vec2 kOldTeamCostTip{-160, 125};
constexpr Vec2 kNewTeamCostTip{210, 125};
constexpr Vec2 kOldSkillTip{-200, -172};
constexpr Vec2 kNewSkillTip{160, -172};
constexpr Vec2 kFoodTipOffset{0.4F, -0.8F};
constexpr Vec2 kEffectPlace{0, -100};

constexpr char kFoodBar[] = "Rect_Top/Rect_Tok";
// Position among the children of Image_RankBg where the lit marks begin; the slots come before it.
constexpr int kFirstLitMark = 4;

}  // namespace

std::string HeroComparisonWindow::In(std::string_view panel, std::string_view path) {
  HOTFIX_RETURN(nullptr, panel, path);
  // Joins without adding a slash. kOld and kNew end in one, so their paths start without it;
  // kFoodBar has none, so its paths start with it: "Rect_Top/Rect_Tok" and "/Image_Tok" give
  // "Rect_Top/Rect_Tok/Image_Tok".
  return std::string(panel) + std::string(path);
}

// The tap handler keeps the reference itself, so next_skill_level must be a variable that lives as
// long as the handler, such as a member of the window. A temporary would dangle.
void HeroComparisonWindow::BindComparisonTips(const int& next_skill_level) {
  HOTFIX(this, next_skill_level);
  Child<GameButton>(kFoodBar)->IsPlayAnim = false;
  const std::pair<const char*, Vec2> team_costs[] = {{kOld, kOldTeamCostTip},
                                                     {kNew, kNewTeamCostTip}};
  for (const auto& [panel, place] : team_costs) {
    // The place is copied into the handler because team_costs is gone once this method returns.
    OnClick(In(panel, "Image_Bg/Image_TeamCost"), [place] {
      TipManager::ShowBigCommonTip(Tr("ui_tips_title_TeamCost"), Tr("ui_tips_content_TeamCost"),
                                   place);
    });
  }
  OnClick(In(kOld, "Image_Bg/Image_SpecialSkill"),
          [this] { ShowSkillTip(hero_->Dhero->getSkillLevel(), kOldSkillTip); });
  OnClick(In(kNew, "Image_Bg/Image_SpecialSkill"),
          [this, &next_skill_level] { ShowSkillTip(next_skill_level, kNewSkillTip); });
  OnClick(kFoodBar, [this] {
    TipManager::ShowCommonTip(
        Tr("ui_tips_title_Food"),
        Tr("ui_tips_content_Food", NumHelper::ToNumberString(PlayerModel::Instance().Max_Food())),
        Child(kFoodBar)->WorldPosition() + kFoodTipOffset);
  });
}

const HeroData& HeroComparisonWindow::TakeHero() {
  const Param& given = DataAs<Param>();
  // Checked before hero_ is assigned, so a failed call leaves the previous hero in place. Later
  // methods count on ConfHero being there.
  if (!given.HeroData || !given.HeroData->ConfHero) {
    throw std::invalid_argument("A growth window needs a hero that has a table row");
  }
  hero_ = given.HeroData;
  // ShowNewSkill refills this only if the skill has a table row; without the reset the previous
  // hero's impacts would remain.
  skill_tip_ = {};
  return *hero_;
}

void HeroComparisonWindow::ShowFood() {
  HOTFIX(this);
  const PlayerModel& player = PlayerModel::Instance();
  // A store past the range of int reads as its top, not as a wrapped number.
  haveTok = SaturateCast<int>(player.Food());
  Child<Label>(In(kFoodBar, "/Image_TokBg/Text_TokNum"))->SetText(player.GetTokText("Food"));
  SetIcon(Child<Image>(In(kFoodBar, "/Image_Tok")), IconType::Token, "icon_resource_food",
          &NeedUnload());
  const int64_t capacity = player.Max_Food();
  // A capacity of 0 shows an empty bar instead of dividing by zero. Both sides become float first,
  // since 300 of 1200 would give 0 in whole numbers, not 0.25.
  Child<Slider>(In(kFoodBar, "/Image_TokBg/Slider_SliderFood"))
      ->SetValueSilently(capacity > 0 ? static_cast<float>(haveTok) / static_cast<float>(capacity)
                                      : 0);
}

void HeroComparisonWindow::ShowPanel(std::string_view panel) {
  HOTFIX(this, panel);
  const ConfHero& row = *hero_->ConfHero;
  const Ref<HeroDisplayHandle> figure =
      Child<HeroDisplayHandle>(In(panel, "Image_HeroBody/Figure"));
  // The data goes in before the freeze, so that it is this hero's figure that stands still. Both
  // panels use the same row and so show the same figure.
  figure->SetData(hero_->ConfHero);
  figure->SetSkeletonFreeze(true);
  Child<Label>(In(panel, "Rect_HeroInfo/Text_HeroName"))->SetText(Tr(row.name));

  if (const auto skill = ConfSkill::Get(row.specialSkill)) {
    IconUtil::SetHeroSkillIcon(Child<Image>(In(panel, "Image_Bg/Image_SpecialSkill")), skill->icon);
  }
  NeedUnload().AddUnloadSprite(IconType::HeroSkillIcon);
  if (const auto element = ConfRelation::Get(row.relation)) {
    Child<Image>(In(panel, "Image_Bg/Image_SpecialSkill/Image_SkillBg"))
        ->SetTint(TextUtil::GetColorFromHtml(element->troopFrameColor));
  }
  int stars = row.star;
  for (const Ref<Node>& star : Child(In(panel, "Rect_HeroInfo/Rect_Stars"))->Children()) {
    // Tests first and counts down after. With 3 stars and five nodes the values tested are 3, 2,
    // 1, 0 and -1, so the first three light up.
    star->SetActive(stars-- > 0);
  }
}

void HeroComparisonWindow::ShowNewStats(const HeroStats& stats) {
  HOTFIX(this, stats);
  // Each entry holds the value's path, the gain's path, the value after and the value before.
  // Attack rising from 100 to 120 shows 120 and a gain of 20.
  const std::tuple<const char*, const char*, int, int> figures[] = {
      {"Image_Bg/Image_Attack/Text_Attack", "Image_Bg/Image_Attack/Text_AddAtt", stats.attack,
       hero_->Attack},
      {"Image_Bg/Image_Defence/Text_Defence", "Image_Bg/Image_Defence/Text_AddDef", stats.defence,
       hero_->Defence},
      {"Image_Bg/Image_Hp/Text_Hp", "Image_Bg/Image_Hp/Text_AddHp", stats.hp, hero_->Hp},
  };
  for (const auto& [value, gain, after, before] : figures) {
    Child<Label>(In(kNew, value))->SetText(NumHelper::WholeNumber(after));
    Child<Label>(In(kNew, gain))->SetText(Tr("UI_Window_HeroLevelUp_12", after - before));
  }
  // The present values go on the old panel here too, so a caller needs no separate step for them.
  const std::pair<const char*, int> old_figures[] = {
      {"Image_Bg/Image_Attack/Text_Attack", hero_->Attack},
      {"Image_Bg/Image_Defence/Text_Defence", hero_->Defence},
      {"Image_Bg/Image_Hp/Text_Hp", hero_->Hp},
  };
  for (const auto& [path, value] : old_figures) {
    Child<Label>(In(kOld, path))->SetText(NumHelper::WholeNumber(value));
  }
}

void HeroComparisonWindow::ShowNewSkill(int next_skill_level) {
  HOTFIX(this, next_skill_level);
  constexpr char kLevel[] =
      "Image_Bg/Image_SpecialSkill/Image_SpecialSkillBg/Text_SpecialSkillLevel";
  // Writes the level on both panels, the present one on the old and the next one on the new.
  Child<Label>(In(kOld, kLevel))->SetText(NumHelper::WholeNumber(hero_->Dhero->getSkillLevel()));
  Child<Label>(In(kNew, kLevel))->SetText(NumHelper::WholeNumber(next_skill_level));

  const Ref<Node> effect = Child(In(kNew, "Image_Bg/Rect_SkillTexiao"));
  effect->SetActive(next_skill_level > hero_->Dhero->getSkillLevel());
  const Ref<Node> light = Child(In(kNew, "Image_HeroBody/Rect_Effect"));
  // Emptied before new copies are made, or each redraw would add another light on top of the last.
  for (const Ref<Node>& holder : {light, effect}) holder->DestroyChildren();
  const Asset glow = AssetResourceManager::SyncLoadTemplate(
      ResourcePath::GetEffectForUIPath(HeroModel::GetEffectName(hero_->ConfHero->relation)));
  NeedUnload().AddUnloadTemplate(glow);
  // One template gives two copies: this one is shifted to kEffectPlace behind the figure, the
  // other keeps its own place at the skill. The second is made even if the level does not rise,
  // but its holder is inactive then.
  if (const Ref<Node> copy = Instantiate(glow, light)) copy->SetLocalPosition(kEffectPlace);
  Instantiate(glow, effect);

  if (const auto skill = ConfSkill::Get(hero_->ConfHero->specialSkill)) {
    skill_tip_ = GrowthSkillTipOf(*skill);
  }
}

void HeroComparisonWindow::ShowSkillTip(int level, Vec2 position) {
  HOTFIX(this, level, position);
  const auto skill = ConfSkill::Get(hero_->ConfHero->specialSkill);
  if (!skill) return;
  // Both panels share the impacts in skill_tip_; just the level and the place differ between their
  // tips.
  if (skill_tip_.NeedsBigTip()) {
    TipManager::ShowBigSkillTip(Tr(skill->name), skill_tip_.impacts, level, position, false, hero_);
  } else {
    TipManager::ShowSmallSkillTip(Tr(skill->name), skill_tip_.impacts, level, position, hero_);
  }
}

AscensionPreview HeroComparisonWindow::ShowAscensionNeeds() {
  HOTFIX_RETURN(this);
  AscensionPreview preview = PreviewAscension(*hero_);
  // Thrown before anything is drawn. Callers may therefore rely on the returned preview having a
  // row.
  if (!preview.row) {
    throw std::invalid_argument(Format("Hero {0} has no ascension from rank {1}",
                                       hero_->ConfHero->sn, hero_->Dhero->getRank()));
  }
  ShowFood();
  Child<Label>("Text_Info")->SetText(Tr("UI_Window_HeroAscension_05", preview.level_needed));
  return preview;
}

void HeroComparisonWindow::ShowAscension(const AscensionPreview& preview) {
  HOTFIX(this, preview);
  ShowPanel(kOld);
  ShowRankMarks(kOld, hero_->Dhero->getRank());
  Child<Label>(In(kOld, "Rect_HeroInfo/Text_HeroLevel"))
      ->SetText(Tr("UI_Window_HeroAscension_02", hero_->HeroLevel));
  // What the hero costs in a team at its rank now, as its own window says: above rank 1 the
  // table's first cost is no longer it.
  Child<Label>(In(kOld, "Image_Bg/Image_TeamCost/Text_TeamCost"))
      ->SetText(NumHelper::WholeNumber(hero_->TeamCost));

  ShowPanel(kNew);
  // One mark more than on the old panel: a hero of rank 2 shows two lit marks there and three
  // here.
  ShowRankMarks(kNew, hero_->Dhero->getRank() + 1);
  Child<Label>(In(kNew, "Rect_HeroInfo/Text_HeroLevel"))
      ->SetText(Tr("UI_Window_HeroAscension_02", 1));
  ShowNewStats(preview.stats);
  ShowNewSkill(preview.skill_level);
  Child<Label>(In(kNew, "Image_Bg/Image_TeamCost/Text_TeamCost"))
      ->SetText(NumHelper::WholeNumber(preview.team_cost));
}

void HeroComparisonWindow::ShowRankMarks(std::string_view panel, int lit) {
  HOTFIX(this, panel, lit);
  const std::vector<Ref<Node>> marks =
      Child(In(panel, "Rect_HeroInfo/Rect_Rank/Image_RankBg"))->Children();
  for (size_t i = 0; i < marks.size(); ++i) {
    const int index = static_cast<int>(i);
    // Two ranges are switched on: the slots from 0 up to maxTitle, and lit marks from index 4.
    // With maxTitle 3 and lit 2, children 0, 1, 2, 4 and 5 show and child 3 is hidden. The ranges
    // stay apart only while maxTitle is at most 4.
    marks[i]->SetActive(index < hero_->ConfHero->maxTitle ||
                        (index >= kFirstLitMark && index < kFirstLitMark + lit));
  }
}

void HeroComparisonWindow::ClearPanels() {
  HOTFIX(this);
  for (const char* panel : {kOld, kNew}) {
    Child<HeroDisplayHandle>(In(panel, "Image_HeroBody/Figure"))->Dispose();
  }
  // ShowNewSkill puts lights on the new panel alone, so the old one has none to remove.
  Child(In(kNew, "Image_HeroBody/Rect_Effect"))->DestroyChildren();
  Child(In(kNew, "Image_Bg/Rect_SkillTexiao"))->DestroyChildren();
}
