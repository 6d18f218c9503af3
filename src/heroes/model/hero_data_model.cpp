#include "heroes/model/hero_data_model.h"

#include "battle/model/balance_copies.h"
#include "battle/model/edit_team_new_model.h"
#include "config/tables/conf_hero.h"
#include "engine/base/log.h"
#include "heroes/model/hero_model.h"
#include "platform/sdk_constants.h"
#include "platform/sdk_manager.h"
#include "player/model/player_model.h"
#include "protocol/heroes.pb.h"
#include "protocol/teams.pb.h"
#include "script/hot_fix.h"
#include "ui/widgets/badges/red_dot.h"

namespace {

constexpr int kLegendStar = 5;

// Heroes of an unknown kind are logged and left out.
HeroList Build(const auto& records) {
  HeroList heroes;
  for (const msg::DHero& record : records) {
    if (HeroPtr hero = HeroData::From(record); hero->ConfHero) heroes.push_back(hero);
  }
  return heroes;
}

// The hero's copy for balanced fights, made from the record given and kept under its id.
void StoreBalanceCopy(const HeroData& record) {
  auto copy = std::make_shared<HeroData>();
  copy->CreateBalanceHeroData(record);
  BalanceCopies::Instance().BalanceHeroData.Assign(record.ID, copy);
}

}  // namespace

void HeroDataModel::SetSCHeroInit(const msg::SCHeroInit& init) {
  HOTFIX(this, init);
  totalHeroData = std::make_shared<msg::SCHeroInit>(init);
}

void HeroDataModel::SetSCTeamUpdate(const msg::SCTeamUpdate& update) {
  HOTFIX(this, update);
  teamUpdate = std::make_shared<msg::SCTeamUpdate>(update);
}

void HeroDataModel::SetHeroData() {
  HOTFIX(this);
  if (!totalHeroData) return;
  std::vector<int> ids;
  HeroList heroes;
  for (const msg::DHero& record : totalHeroData->getHero()) {
    if (!ConfHero::Get(record.getConfId())) {
      LogError("OnSCHeroInit confId is error id is {}", record.getConfId());
    } else if (record.getConfId() != 0) {
      ids.push_back(record.getId());
      heroes.push_back(HeroData::From(record));
    }
  }
  PlayerModel::Instance().SetFiveStarNum(std::ranges::count(
      heroes, kLegendStar, [](const HeroPtr& hero) { return hero->ConfHero->star; }));
  HeroModel::Instance().Load(ids, heroes);
  RedDotManager::Instance().SetPoint(RedDotType::Hero,
                                     std::ranges::count(heroes, true, &HeroData::IsNew));
  SDKManager::Instance().SubmitData(SDKConstants::EVENT_FIVESTAR_HERO);

  BalanceCopies::Instance().BalanceHeroData.Clear();
  for (const int id : ids) StoreBalanceCopy(*HeroModel::Instance()[id]);
}

void HeroDataModel::SetTeamUpdate() {
  HOTFIX(this);
  if (teamUpdate) EditTeamNewModel::Instance().SCTeamUpdate(*teamUpdate);
}

void HeroDataModel::UpdateHeroDataAndTeam() {
  HOTFIX(this);
  EditTeamNewModel::Instance().Clear();
  SetHeroData();
  SetTeamUpdate();
}

void HeroDataModel::InitHeroData() {
  HOTFIX(this);
  if (!totalHeroData) return LogError("HotHeroDataModel totalHeroData null");
  const HeroModel& roster = HeroModel::Instance();
  if (roster.IsInit() && roster.Length() > 0) return;
  LogError("HotHeroDataModel HeroModel {}", roster.IsInit() ? "value count is 0" : "Is Not Init");
  UpdateHeroDataAndTeam();
}

void HeroDataModel::ApplyUpdate(const msg::SCHeroUpdate& update) {
  HOTFIX(this, update);
  HeroModel& roster = HeroModel::Instance();
  for (const HeroPtr& hero : Build(update.getAdd())) {
    roster.Add(hero->ID, hero);
    StoreBalanceCopy(*roster[hero->ID]);
  }
  for (const int id : update.getDel()) {
    roster.Remove(id);
    BalanceCopies::Instance().BalanceHeroData.Remove(id);
  }
  for (const HeroPtr& hero : Build(update.getMod())) {
    // An id the roster does not hold is not added to it, yet its copy is kept.
    roster.UpdateData(hero->ID, hero);
    StoreBalanceCopy(*hero);
  }
  // Counted, not raised by each new one: a change can make a hero new, and a hero that comes
  // twice or goes away must not leave the badge behind.
  roster.CountNewHeroes();
}
