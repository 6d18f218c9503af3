/*
 * Supplies HeroFeedWindow with the rules for break levels through its overrides: how levels are
 * counted, what a step requires, which heroes may be fed and which request is sent. OnData looks
 * up the table row for the next break level, OnOpen builds an item box per material in that row,
 * and ShowMore rescales the boxes to the number of heroes picked. The rescaling also sets
 * isItemEnough, which CanPay() returns. Without a row there are no boxes, the requirement is 0 and
 * the materials count as enough.
 */
#include "heroes/ui/growth/hero_break_level_up_window.h"

#include "config/tables/conf_hero.h"
#include "config/tables/conf_hero_break_level.h"
#include "core/language_manager.h"
#include "core/shown_numbers.h"
#include "engine/base/format.h"
#include "engine/text/label.h"
#include "heroes/model/hero_growth_requests.h"
#include "heroes/model/hero_model.h"
#include "heroes/ui/growth/growth_colours.h"
#include "items/ui/item_box.h"
#include "net/net.h"
#include "protocol/hero_growth.pb.h"
#include "protocol/heroes.pb.h"
#include "script/hot_fix.h"
#include "util/num_helper.h"

namespace {

HeroSelection::Materials& BreakMaterials() { return HeroSelection::Instance().break_level_up; }

}  // namespace

Window_HeroBreakLevelUp::Window_HeroBreakLevelUp()
    : HeroFeedWindow(OpenHeroInfoType::FromHeroBreakLevelUp, &BreakMaterials) {}

void Window_HeroBreakLevelUp::OnData() {
  HOTFIX(this);
  heroMaxBreakLevel = HeroMaxBreakLevel();
  const Param& given = DataAs<Param>();
  if (given.HeroData && given.HeroData->ConfHero) {
    const msg::DHero& hero = *given.HeroData->Dhero;
    confHeroBreakLevel = NextBreakRow(*given.HeroData->ConfHero, hero, hero.getBreakHeroLevel());
  }
  HeroFeedWindow::OnData();
}

void Window_HeroBreakLevelUp::OnOpen() {
  HOTFIX(this);
  // Boxes from an earlier opening are destroyed first, then rebuilt before the base opens, because
  // ShowMore refreshes whatever ItemBoxs holds.
  Child("Rect_ItemBox")->DestroyChildren();
  initItemBox();
  HeroFeedWindow::OnOpen();
}

int Window_HeroBreakLevelUp::LevelsLeft() const {
  HOTFIX_RETURN(this);
  // With a cap of 30, break level 28 leaves 2. A level above the cap gives 0, not a negative
  // count.
  return std::max(0, heroMaxBreakLevel - hero_->Dhero->getBreakHeroLevel());
}

int Window_HeroBreakLevelUp::ShownLevel() const {
  HOTFIX_RETURN(this);
  // Break levels count on top of the ordinary level: level 100 with break level 5 shows as 105.
  return hero_->HeroLevel + hero_->Dhero->getBreakHeroLevel();
}

int Window_HeroBreakLevelUp::Requirement() const {
  HOTFIX_RETURN(this);
  return confHeroBreakLevel ? confHeroBreakLevel->breakupgradeExp : 0;
}

bool Window_HeroBreakLevelUp::IsCandidate(const HeroPtr& hero) const {
  HOTFIX_RETURN(this, hero);
  return !HeroModel::IsTrainerCard(hero);
}

int Window_HeroBreakLevelUp::ExchangeFunc() const {
  HOTFIX_RETURN(this);
  return HeroExchangeFunc::kBreakLevelUp;
}

std::string Window_HeroBreakLevelUp::CostText(int64_t food) const {
  HOTFIX_RETURN(this, food);
  return FormatShown("X{0}", food);
}

void Window_HeroBreakLevelUp::heroUpgrade() {
  HOTFIX(this);
  msg::CSHeroBreakUpgrade request;
  request.setTargetId(hero_->ID);
  for (const HeroPtr& material : Picked()) request.addUseIds(material->ID);
  Net::Send(request, true);
  StopFollowingRoster();
}

void Window_HeroBreakLevelUp::ShowMore(const LevelUpPreview& preview) {
  HOTFIX(this, preview);
  // Runs before the early return below, so isItemEnough follows the present picks in that case
  // too.
  refreshItemBox(static_cast<int>(Picked().size()));
  const int passive = hero_->Dhero->getPassiveSkillLv();
  const Ref<Label> level = Child<Label>("Text_BreakPassiveSkillLevel");
  const Ref<Label> gain = Child<Label>("Text_AddBreakPassiveSkillLevel");
  gain->SetText(Tr("UI_Window_HeroLevelUp_12", preview.passive_gain));
  // With no break levels left but the skill level still below its maximum, the passive level stays
  // at its present value and no gain is shown.
  if (LevelsLeft() == 0 && hero_->Dhero->getSkillLevel() < hero_->ConfHero->skillMaxLv) {
    level->SetText(NumHelper::WholeNumber(passive));
    gain->GetNode().SetActive(false);
    return;
  }
  level->SetText(NumHelper::WholeNumber(passive + preview.levels_gained));
  // Coloured and shown with the stats.
  if (Picked().empty()) {
    level->SetTint(kPlainColour);
    gain->GetNode().SetActive(false);
  } else if (preview.levels_gained > 0) {
    level->SetTint(kRaisedColour);
    gain->GetNode().SetActive(true);
  }
}

void Window_HeroBreakLevelUp::initItemBox() {
  HOTFIX(this);
  isItemEnough = true;
  ItemBoxs.clear();
  if (!confHeroBreakLevel) return;
  // Boxes are added in the order of upMaterial; refreshItemBox relies on that to pair box, item
  // and amount by index.
  for (const int sn : confHeroBreakLevel->upMaterial) {
    const Ref<ItemBoxScript> box = ItemBoxScript::GetItem(Child("Rect_ItemBox"));
    box->Init(ReqBaseData(sn, 0, IconType::Item), ShowTextType::ShowBreakLevelUp);
    box->GetNode().SetActive(true);
    ItemBoxs.push_back(box);
  }
}

void Window_HeroBreakLevelUp::refreshItemBox(int useHeroCount) {
  HOTFIX(this, useHeroCount);
  isItemEnough = true;
  if (!confHeroBreakLevel) return;
  const std::vector<int>& sns = confHeroBreakLevel->upMaterial;
  const std::vector<int>& amounts = confHeroBreakLevel->upMaterialNum;
  for (size_t i = 0; i < ItemBoxs.size() && i < sns.size(); ++i) {
    // The amounts in the row are per hero fed: 3 heroes at 5 apiece need 15, so holding 12 clears
    // isItemEnough. A material without an amount needs 0, as does an empty pick.
    const int need = useHeroCount * (i < amounts.size() ? amounts[i] : 0);
    ItemBoxs[i]->RefreshData(need, ShowTextType::ShowBreakLevelUp);
    if (ReqBaseData(sns[i], need, IconType::Item).getHaveNum(IconType::Item) < need) {
      isItemEnough = false;
    }
  }
}

LevelUpPreview Window_HeroBreakLevelUp::Preview() const {
  HOTFIX_RETURN(this);
  return PreviewBreakLevelUp(*hero_, Picked());
}

bool Window_HeroBreakLevelUp::CanGrow() const {
  HOTFIX_RETURN(this);
  return CanStillBreakGrow(*hero_->ConfHero, *hero_->Dhero);
}
