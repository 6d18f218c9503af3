#include "heroes/model/hero_data_model.h"

#include "config/tables/conf_hero.h"
#include "engine/base/log.h"
#include "heroes/model/hero_model.h"
#include "protocol/heroes.pb.h"
#include "protocol/teams.pb.h"

void HeroDataModel::SetSCHeroInit(const msg::SCHeroInit& init) {
  totalHeroData = std::make_shared<msg::SCHeroInit>(init);
}

void HeroDataModel::SetSCTeamUpdate(const msg::SCTeamUpdate& update) {
  teamUpdate = std::make_shared<msg::SCTeamUpdate>(update);
}
