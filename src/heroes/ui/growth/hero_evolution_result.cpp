/*
 * Compares the hero remembered from before the evolution with the table row of its next grade, and
 * shows the outcome. OnData takes the old hero from HeroModel and the reply from the parameter;
 * initUI then works out stats, bonuses and power from the old hero alone. The reply supplies the
 * avatar and, on closing, the grown hero with which the hero info window is shown again.
 */
#include "heroes/ui/growth/hero_evolution_result.h"

#include "assets/icons/icon_dictionaries.h"
#include "config/tables/conf_hero_evolve.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "heroes/model/hero_model.h"
#include "heroes/ui/growth/growth_colours.h"
#include "protocol/hero_growth.pb.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "ui/framework/tip_manager.h"
#include "util/num_helper.h"

namespace {

constexpr Vec2 kAvatarTipOffset{0, 0.4F};

std::string Bonus(int percent) {
  return percent >= 1 ? FormatShown("<color=#45E34E>(+{0})</color>", ShownPercent(percent, 0)) : "";
}

}  // namespace

void Window_HeroEvolutionResult::OnData() {
  HOTFIX(this);
  // Cleared before the checks, so that when they throw, old_ stays null and OnOpen closes the
  // window instead of drawing a former hero.
  old_ = nullptr;
  const Param& given = DataAs<Param>();
  const HeroPtr& old = HeroModel::Instance().m_RemainOldHeroData;
  if (!given.m_SCHeroGrowUp || !given.m_SCHeroGrowUp->getHero() || !old || !old->ConfHero) {
    throw std::invalid_argument("The evolution result needs the reply and the hero before");
  }
  param = given;
  old_ = old;
}

void Window_HeroEvolutionResult::OnOpen() {
  HOTFIX(this);
  if (!old_) return Close();
  OnClick("GameButton_Extra", &Window_HeroEvolutionResult::OnExtraClick);
  OnClick("GameButton_OK", &Window_HeroEvolutionResult::closeUI);
  initUI();
  WindowManager::HideWindow(WindowType::WINDOW_HEROINFO);
  closeFinish(*old_);
}

void Window_HeroEvolutionResult::initUI() {
  HOTFIX(this);
  const HeroData& old = *old_;
  ClearHolders();
  Child("GameButton_Extra")->SetActive(param.m_SCHeroGrowUp->getHeadPhotoSn() > 0);
  const auto next = old.ConfHeroEvolveNext;
  const auto current = old.ConfHeroEvolve;
  const int grade = old.Dhero->getGrade();
  // The old power is raised by powerUpLvAdd when the next row has a powerUpLv of at least 1;
  // otherwise it is shown unchanged with no bonus.
  const bool adds_power = next && next->powerUpLv >= 1;
  Child<Label>("Text_FN")->SetText(NumHelper::WholeNumber(
      adds_power ? int64_t{old.FightNum} + next->powerUpLvAdd : old.FightNum));
  Child<Label>("Text_AddFN")
      ->SetText(adds_power ? FormatShown("<color=#45E34E>(+{0})</color>", next->powerUpLvAdd) : "");

  // Rows hold the total buff of a grade, so the gain is the difference: 30 in the next row and 20
  // in the current one give 10. At grade 0, or with no current row, the whole 30 counts. Without a
  // next row the gain is 0.
  const auto gain = [&](int(ConfHeroEvolve::* buff)) {
    if (!next) return 0;
    return grade < 1 || !current ? (*next).*buff : (*next).*buff - (*current).*buff;
  };
  buff1 = gain(&ConfHeroEvolve::buff1);
  buff2 = gain(&ConfHeroEvolve::buff2);
  buff3 = gain(&ConfHeroEvolve::buff3);
  buff4 = gain(&ConfHeroEvolve::buff4);
  const HeroStats then = old.PreviewEvolveProperty(grade + 1);
  const int next_hp = next ? next->buff3 : 0;
  const std::tuple<const char*, const char*, int, int, int, bool> rows[] = {
      {"Text_Attack", "Text_AddAtt", old.Attack, then.attack, buff1, grade > 0 || buff1 > 0},
      {"Text_Defence", "Text_AddDef", old.Defence, then.defence, buff2, grade > 0 || buff2 > 0},
      {"Text_Hp", "Text_AddHp", old.Hp, then.hp, buff3, next_hp > 1 || buff3 > 0},
  };
  // A gain below 1 keeps the old value and an empty bonus, yet the value may still be green, since
  // the tint has its own condition per row.
  for (const auto& [value, bonus, now, raised, buff, green] : rows) {
    Child<Label>(value)->SetText(NumHelper::WholeNumber(buff >= 1 ? raised : now));
    Child<Label>(value)->SetTint(green ? kRaisedColour : kPlainColour);
    Child<Label>(bonus)->SetText(Bonus(buff));
  }
  Child("Image_Ms")->SetActive(buff4 >= 1);
  Child<Label>("Text_Ms")->SetText(
      buff4 >= 1 ? FormatShown("<color=#45E34E>+{0}</color>", ShownPercent(buff4, 0)) : "");
  if (next) {
    SetIcon(Child<Image>("Image_EvolutionLevelBg"), IconType::HeroEvolutionIcon,
            next->evolveBgImage, &NeedUnload());
  }
  // The old hero still carries its former grade, so one is added to show the grade just reached.
  Child<Label>("Text_EvolutionLevel")->SetText(NumHelper::WholeNumber(grade + 1));
}

void Window_HeroEvolutionResult::OnExtraClick() {
  HOTFIX(this);
  const msg::SCHeroGrowUp& reply = *param.m_SCHeroGrowUp;
  if (reply.getHeadPhotoSn() < 1) return;
  TipManager::HeadItemTips(reply.getHeadPhotoSn(),
                           Child("GameButton_Extra")->WorldPosition() + kAvatarTipOffset,
                           reply.getHeadEffectSn());
}

void Window_HeroEvolutionResult::closeUI() {
  HOTFIX(this);
  ClearHolders();
  Close();
  // Built from the reply, not from old_, so that the info window opens with the new grade and
  // stats.
  const HeroPtr grown = HeroData::From(*param.m_SCHeroGrowUp->getHero());
  WindowManager::ShowWindow(WindowType::WINDOW_HEROINFO,
                            HeroInfoParam{grown, OpenHeroInfoType::FromHeroList});
}
