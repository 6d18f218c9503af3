/*
 * Shows what a hero gained by an ascension or a break-through, in two windows built on one base.
 * The base checks and keeps the grown hero, paints the values both windows share and handles
 * closing, while each window's initUI paints the rest. No copy of the earlier hero is used: its
 * stats are computed again from the grown one with a lower rank or break count, and setChangeNum
 * shows the difference. Of the earlier state only the skill level is read from the parameters.
 */
#include "heroes/ui/growth/hero_rank_result.h"

#include <stdexcept>

#include "battle/model/battle_utils.h"
#include "config/lookups/hero_rows.h"
#include "config/tables/conf_hero.h"
#include "config/tables/conf_skill.h"
#include "core/guide_facts.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/format.h"
#include "engine/base/numeric.h"
#include "engine/text/label.h"
#include "heroes/model/level_up_preview.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "util/num_helper.h"

namespace {

using enum OpenHeroInfoType;

constexpr int kOkGuideStep = 360005;
constexpr int kHeroListLevel = 1;
constexpr int kFirstLitMark = 4;
// The rise of a skill in these two windows is a shade of its own.
constexpr Color kSkillRisen = Color::FromBytes(178, 255, 50);

// Only rank, level and break count can be set back by the caller. The break level, grade and
// talents are the hero's present ones, so a difference from its current stats comes from the
// rewound values alone.
HeroStats BaseStats(const HeroData& hero, int rank, int level, int break_count) {
  const ConfHero& row = *hero.ConfHero;
  const int break_level = hero.Dhero->getBreakHeroLevel();
  const HeroStats base{
      .attack = BattleUtils::getBaseAtk(row, rank, level, break_count, break_level),
      .defence = BattleUtils::getBaseDef(row, rank, level, break_count, break_level),
      .hp = BattleUtils::getBaseHp(row, rank, level, break_count, break_level),
  };
  return hero.InitTalentPro(hero.Dhero->getGrade(), hero.Talents(), base);
}

}  // namespace

void HeroRankResultWindow::OnData() {
  HOTFIX(this);
  // Reset first, so a hero that is refused leaves none from before, and OnOpen closes the window
  // instead of painting it.
  param = {};
  const Param& given = DataAs<Param>();
  if (!given.NewHeroData || !given.NewHeroData->ConfHero) {
    throw std::invalid_argument("A rank result needs the grown hero with its table row");
  }
  param = given;
}

void HeroRankResultWindow::OnOpen() {
  HOTFIX(this);
  if (!param.NewHeroData) return Close();
  WindowManager::HideWindow(WindowType::Window_HeroAscended);
  WindowManager::HideWindow(WindowType::Window_HeroInheritanceAnim);
  OnClick("GameButton_OK", &HeroRankResultWindow::closeUI);
  initUI();
  GuideFacts::Instance().Add(kOkGuideStep, Child("GameButton_OK"));
  closeFinish(*param.NewHeroData);
}

void HeroRankResultWindow::OnClose() {
  HOTFIX(this);
  GuideFacts::Instance().Remove(kOkGuideStep);
  HeroGrowthResultWindow::OnClose();
}

void HeroRankResultWindow::ShowValues() {
  HOTFIX(this);
  const HeroData& now = *param.NewHeroData;
  Child<Label>("Text_Attack")->SetText(NumHelper::WholeNumber(now.Attack));
  Child<Label>("Text_Defence")->SetText(NumHelper::WholeNumber(now.Defence));
  Child<Label>("Text_Hp")->SetText(NumHelper::WholeNumber(now.Hp));
  // The grown hero also fills the place of the earlier one, so the former skill level is what
  // tells the two states apart.
  ShowSpecialSkill(now, param.OldHeroSkillLevel, now, kSkillRisen, false);
  Child<Label>("Text_TeamCost")->SetText(NumHelper::WholeNumber(now.TeamCost));
}

void HeroRankResultWindow::setChangeNum(HeroStats before) {
  HOTFIX(this, before);
  const HeroData& now = *param.NewHeroData;
  // The subtraction is done in 64 bits, so large stats cannot overflow it.
  SetGain("Text_AddAtt", int64_t{now.Attack} - before.attack);
  SetGain("Text_AddDef", int64_t{now.Defence} - before.defence);
  SetGain("Text_AddHp", int64_t{now.Hp} - before.hp);
}

void HeroRankResultWindow::closeUI() {
  HOTFIX(this);
  // Keeps the hero alive for the details window, whatever ClearHolders and Close do to the
  // window's own state.
  const HeroPtr now = param.NewHeroData;
  ClearHolders();
  Close();
  GuideFacts& guide = GuideFacts::Instance();
  // During a guide the next step takes over, and neither the list nor the details are opened.
  if (guide.IsGuide()) return guide.Next();
  WindowManager::ShowWindow(WindowType::WINDOW_HEROLIST, {}, nullptr, kHeroListLevel);
  WindowManager::ShowWindow(WindowType::WINDOW_HEROINFO, HeroInfoParam{now, FromHeroList});
}

void Window_HeroAscendResultScript::initUI() {
  HOTFIX(this);
  const HeroData& now = *param.NewHeroData;
  const int rank = now.Dhero->getRank();
  ClearHolders();
  ShowValues();
  const std::vector<Ref<Node>> marks = Child("Image_RankBg")->Children();
  for (size_t i = 0; i < marks.size(); ++i) {
    const int index = static_cast<int>(i);
    // The marks are told apart by their position among the children: one per possible rank from
    // index 0, and one per reached rank from index 4. With maxTitle 3 and rank 2, indexes 0, 1, 2,
    // 4 and 5 are switched on. The others keep the state they had, as nothing is hidden here.
    if (index < now.ConfHero->maxTitle || (index >= kFirstLitMark && index < kFirstLitMark + rank))
      marks[i]->SetActive(true);
  }
  // The rank before at its last level; a hero that is still at its first rank gained nothing.
  const auto cap = HeroLevelCap(*now.ConfHero, rank - 1);
  // For a hero now at rank 3 whose rank 2 ended at level 60, the comparison is made at rank 2 and
  // level 60, with the break count unchanged. Without a cap the present stats are compared with
  // themselves, so each gain is 0.
  const HeroStats before =
      cap ? BaseStats(now, rank - 1, *cap, now.Dhero->getBreakCount())
          : HeroStats{.attack = now.Attack, .defence = now.Defence, .hp = now.Hp};
  setChangeNum(before);
  Child("Rect_SpecialInfo")->SetActive(false);
}

void Window_HeroBreakThroughResult::initUI() {
  HOTFIX(this);
  const HeroData& now = *param.NewHeroData;
  const msg::DHero& record = *now.Dhero;
  ClearHolders();
  Child<Label>("Text_Power")->SetText(NumHelper::WholeNumber(now.FightNum));
  // The power is reckoned for the same hero with one break-through fewer and all other inputs as
  // they are now.
  const int before_power =
      BattleUtils::getPower(now, record.getRank(), record.getSkillLevel(), record.getGrade(),
                            record.getBreakCount() - 1, record.getBreakHeroLevel());
  SetGain("Text_AddPower", int64_t{now.FightNum} - before_power);
  const int cap = HeroMaxBreakLevel();
  // The first number is the level together with the break levels that may be added: level 60 and a
  // cap of 20 read as 80 (+20).
  Child<Label>("Text_Level")
      ->SetText(Tr("hero_break_level_cap",
                   FormatShown("<color=#B2FF32>{0}</color> <color=#45E34E>(+{1})</color>",
                               SaturateAdd(now.HeroLevel, cap), cap)));
  ShowValues();
  Child<Label>("Text_PassiveSkillLevel")
      ->SetText(NumHelper::WholeNumber(record.getPassiveSkillLv()));
  // The gain is a fixed 1 for the break-through, not a difference of two records.
  SetGain("Text_AddPassiveSkill", 1);
  // The passive skill that the break-through awakens, by the name its sheet promised.
  const auto passive = ConfSkill::Get(now.ConfHero->passiveSkill);
  const Ref<Label> passive_name = Child<Label>("Text_PassiveSkillName");
  // Without a table row there is no name to show, so the label is hidden rather than left with an
  // old text.
  passive_name->GetNode().SetActive(static_cast<bool>(passive));
  if (passive) passive_name->SetText(Tr("hero_break_passive_awakened", Tr(passive->name)));
  ShowMarks();
  // Rank and level stay as they are and one break-through is taken off, with 0 as the floor, so
  // the stats are not asked for at a negative count.
  setChangeNum(
      BaseStats(now, record.getRank(), now.HeroLevel, std::max(record.getBreakCount() - 1, 0)));
  Child("Rect_SpecialInfo")->SetActive(false);
}

void Window_HeroBreakThroughResult::ShowMarks() {
  HOTFIX(this);
  const HeroData& now = *param.NewHeroData;
  const Ref<Node> holder = Child("Image_RankBg");
  // The loops below only switch marks on, so all of them have to be off first.
  for (const Ref<Node>& mark : holder->Children()) mark->SetActive(false);
  // Ends as the height of the last rank mark, from which the break marks are stacked.
  float y = 0;
  for (int i = 1; i <= now.ConfHero->maxTitle; ++i) {
    holder->Child(Format("Image_Black{0}", i))->SetActive(true);
    const Ref<Node> lit = holder->Child(Format("Image_Yellow{0}", i));
    lit->SetActive(true);
    y = lit->Position().y;
  }
  for (int i = 1; i <= now.Dhero->getBreakCount(); ++i) {
    for (const char* name : {"Image_BreakBg{0}", "Image_Break{0}"}) {
      const Ref<Node> mark = holder->Child(Format(name, i));
      mark->SetActive(true);
      // A height of 0 counts as no base, as when the hero has no ranks, and the marks then keep
      // their own positions. From a base of 40 the first break mark goes to 63 and the second to
      // 86.
      if (y != 0) {
        mark->SetPosition({mark->Position().x, y + RECT_IMAGE_BREAK_BG_POS_INTERSPACE * i});
      }
    }
  }
}
