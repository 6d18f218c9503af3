#include "heroes/feature.h"

#include "config/tables/conf_hero.h"
#include "core/session_reset.h"
#include "heroes/model/hero_break_through_model.h"
#include "heroes/model/hero_data_model.h"
#include "heroes/model/hero_model.h"
#include "heroes/model/hero_selection.h"
#include "heroes/model/hero_sort.h"
#include "heroes/model/sc_hero_handler.h"
#include "heroes/params.h"
#include "hotupdate/expose.h"
#include "ui/framework/window_manager.h"

namespace {

template <OnClickHeroType kMode>
void OpenListWithItem(ItemPtr item) {
  WindowManager::ShowWindow(WindowType::WINDOW_HEROLIST, HeroListParam{kMode, std::move(item)});
}

void ExposeToScripts() {
  Expose("Heroes.OpenListToLevelUp", &OpenListWithItem<OnClickHeroType::ShowLevelUpByItem>);
  Expose("Heroes.OpenListToAscend", &OpenListWithItem<OnClickHeroType::ShowAscendedByItem>);
  Expose("HeroModel.GetAllValues", [] { return HeroModel::Instance().GetAllValues(); });
  Expose("HeroModel.GetDataByKey", [](int key) { return HeroModel::Instance().GetDataByKey(key); });
  Expose("HeroModel.HeroBagIsEnough", &HeroModel::HeroBagIsEnough);
  Expose("HeroModel.GetGuideHero", &HeroModel::GetGuideHero);
  Expose("HeroDataModel.InitHeroData", &HeroDataModel::InitHeroData);
  ExposeMethod("ID", &HeroData::ID);
  ExposeMethod("Name", &HeroData::Name);
  ExposeMethod("HeroLevel", &HeroData::HeroLevel);
  ExposeMethod("FightNum", &HeroData::FightNum);
  ExposeMethod("TeamCost", &HeroData::TeamCost);
  ExposeMethod("IsLock", &HeroData::IsLock);
  ExposeMethod("IsNew", &HeroData::IsNew);
  ExposeMethod("ConfHero", &HeroData::ConfHero);
  Expose("EditTeamSortHeroUtil.sortByPower", &EditTeamSortHeroUtil::sortByPower);
  Expose("EditTeamSortHeroUtil.sortByPowerWithoutGuide",
         &EditTeamSortHeroUtil::sortByPowerWithoutGuide);
  Expose("EditTeamSortHeroUtil.sortByGuide", &EditTeamSortHeroUtil::sortByGuide);
  Expose("EditTeamSortHeroUtil.sortByElement", &EditTeamSortHeroUtil::sortByElement);
  Expose("EditTeamSortHeroUtil.sortByName", &EditTeamSortHeroUtil::sortByName);
  Expose("EditTeamSortHeroUtil.SortByTalentClass", &EditTeamSortHeroUtil::SortByTalentClass);
  Expose("EditTeamSortHeroUtil.SortByRadodivTower", &EditTeamSortHeroUtil::SortByRadodivTower);
  Expose("EditTeamSortHeroUtil.sortByClass",
         [](const HeroList& heroes) { return EditTeamSortHeroUtil::sortByClass(heroes); });
}

}  // namespace

void RegisterHeroes() {
  MessageManger::Add<SCHeroHandler>();
  ExposeToScripts();
  SessionReset::Add([] {
    HeroModel::Instance().Reset();
    HeroDataModel::Clear();
    HeroBreakThroughModel::Clear();
    HeroSelection::Clear();
  });
}
